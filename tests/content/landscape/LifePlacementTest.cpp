// Where a player meets each piece of the living world: every landscape (and so every level
// of the three modes, which fly over them) carries its airfield, creature, bird and crash-site
// pieces; every aircraft its gear-light preview; the flying screen shared by the modes its
// notices; the developer's workbench the keyboard test spawners.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/aircraft/AircraftBuilder.h"
#include "content/aircraft/AircraftTuning.h"
#include "content/career/CareerHud.h"
#include "content/landscape/LandscapeCatalog.h"
#include "content/landscape/LandscapeLibrary.h"
#include "content/landscape/LandscapeLifeDevTools.h"
#include "content/landscape/LandscapeLifeNotices.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "game/scenery/Example.h"
#include "game/scenery/GearLight.h"
#include "game/scenery/ImageOff.h"
#include "game/scenery/ObjectOff.h"
#include "game/scenery/Test.h"
#include "game/scenery/axisscrip.h"
#include "game/scenery/control.h"
#include "game/scenery/destroyafter.h"
#include "game/scenery/disableafter.h"
#include "game/scenery/enableon.h"
#include "game/scenery/enabnewww.h"
#include "game/state/Keys.h"
#include "game/traffic/newai.h"
#include "game/traffic/newmain.h"
#include "game/traffic/newnew.h"
#include "game/traffic/onenablenew.h"
#include "game/traffic/random.h"
#include "game/traffic/spawn_random_trajet.h"

namespace content {
namespace {

using engine::GameObject;

// Objects carrying a T, switched on or not.
template <class T> int placed() {
    int n = 0;
    // Adds one for each object, not each component, so an object carrying two of the same type
    // counts once.
    for (GameObject* g : engine::allGameObjects())
        n += g->getComponent<T>() != nullptr;
    return n;
}

// Counts exact name matches, so a duplicate shows up as a number that is too high.
int named(const std::string& name) {
    int n = 0;
    for (GameObject* g : engine::allGameObjects())
        n += g->name() == name;
    return n;
}

// Puts together in one world what a player meets in different places: the landscape, the flying
// screen and all nine aircraft. One table can then count every piece.
class LifePlacement : public ::testing::TestWithParam<std::string> {
  protected:
    engine::Runtime rt;
    void SetUp() override {
        engine::Log::setQuiet(true);
        engine::Prefs::setInt("WhichLevel", 0);
        registerLandscapes(rt.scenes());
        // The suffix selects the landscape's variant that includes the developer's workbench,
        // where the three keyboard spawners in the last rows are found.
        rt.scenes().loadScene(GetParam() + LandscapeLifeDevTools::kSceneSuffix);
        CareerHud::build();
        // Built after the load so that they join the loaded scene. They are switched off at once,
        // which doesn't affect the counts, because inactive objects are counted too.
        for (int a = 1; a <= 9; ++a)
            AircraftBuilder::build(a).root->setActive(false);
        // The parked aircraft are placed by their spawners, so frames have to run before they are
        // counted.
        rt.advanceFrames(2);
    }
};

TEST_P(LifePlacement, EveryPieceStandsWhereAPlayerMeetsIt) {
    // The library knows the layout by the plain name, without the workbench suffix.
    const LandscapeLayout& L = *LandscapeLibrary::layout(GetParam());
    const int runways = static_cast<int>(L.runways.size());
    const bool night = L.look.sky == SkyKind::Night;
    int openCloseGear = 0;
    for (int a = 1; a <= 9; ++a) {
        // Only these two gear kinds have the open/close preview, so the expected number is worked
        // out from the aircraft table and follows any change to it.
        const GearKind k = AircraftTable::find(a)->gear;
        openCloseGear += k == GearKind::TwoFan || k == GearKind::Boieng;
    }
    // The count is held as a function and runs when its row is checked, so a template instance and
    // a lambda fit the same table.
    struct Row {
        const char* what;
        std::function<int()> count;
        int expected;
    };
    // Expected numbers depend on the landscape where they must: two runways mean two spawners, and
    // night swaps one eagle for the other. ObjectOff sits on the tilt picture as well as the crash
    // flames, so the pictures are subtracted: 2 - 1 leaves the flames.
    const Row rows[] = {
        // The landscape's own.
        {"parked aircraft spawners, one per runway", placed<newai>, runways},
        {"parked aircraft they placed", [] { return named("Parked"); }, runways},
        {"club banner and its owner check", placed<newmain>, 1},
        {"banner texture that stays put", placed<Example>, 1},
        {"eagle kept on by day", placed<enableon>, night ? 0 : 1},
        {"eagle kept off at night", placed<enabnewww>, night ? 1 : 0},
        {"deer that fall when hit", placed<newnew>, 3},
        {"creature walking axes", placed<axisscrip>, 1},
        {"crash fireball", placed<onenablenew>, 1},
        {"crash flames that burn out",
         [] { return placed<ObjectOff>() - named(LandscapeLifeNotices::kTiltImage); }, 1},
        {"crash wreckage removed", placed<destroyafter>, 1},
        // Every aircraft.
        {"landing-light preview", placed<GearLight>, 9},
        {"open/close gear preview", placed<control>, openCloseGear},
        // The flying screen of the three modes.
        {"tilt picture", [] { return named(LandscapeLifeNotices::kTiltImage); }, 1},
        {"pull-up notice", placed<disableafter>, 1},
        {"start card", placed<ImageOff>, 1},
        // The developer's workbench.
        {"I spawner", placed<traffic::random>, 1},
        {"Q spawner", placed<spawn_random_trajet>, 1},
        {"Space spawner", placed<::Test>, 1},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong row by its
    // description.
    for (const Row& r : rows)
        EXPECT_EQ(r.count(), r.expected) << r.what;
}

// Each catalogue name doubles as the test's suffix, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, LifePlacement, ::testing::ValuesIn(LandscapeCatalog::names()),
                         [](const auto& p) { return p.param; });

} // namespace
} // namespace content
