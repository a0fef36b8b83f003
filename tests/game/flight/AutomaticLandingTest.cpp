/*
 * Follows a landing from the controller's calls to the slowed cut scene. One test checks that
 * starting the automatic landing twice has the effect of starting it once, another which mode and
 * level switch on the scene and its animation, and the last what the scene does at the moment it
 * is enabled. Choices come from stored preferences, so these are written before the call that
 * reads them. Manager instance and time scale are global and are put back for whatever runs next.
 */
#include <gtest/gtest.h>

#include "FlightRig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SplineFollower.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/flight/automaticlanding.h"
#include "game/missions/manager.h"

using namespace engine;

namespace {

// Name and tag are the same string, and the tag is what lets the code under test find the canvas
// without being given a reference.
Canvas& taggedCanvas(const char* tag, bool enabled) {
    auto& g = GameObject::create(tag);
    g.setTag(tag);
    auto& c = g.addComponent<Canvas>();
    c.enabled = enabled;
    return c;
}

} // namespace

TEST(AutomaticLandingTest, AutomaticLandingsAddsOneFollowerOnlyAndSwitchesTheCanvases) {
    FlightRig r;
    Prefs::setInt("currentplane", 2);
    // The career manager of the level, held inactive so that only its aircraft list matters here.
    auto& levelObject = GameObject::create("Level1");
    levelObject.setActive(false);
    auto& career = levelObject.addComponent<manager>();
    auto& levelPlane = GameObject::create("TwoFanOBJ");
    // The stored aircraft number 2 is used directly as the index. The null entries before it mean
    // that an index off by one would not reach the aircraft.
    career.planes = {nullptr, nullptr, &levelPlane};
    manager::instance = &career;
    auto& levelCanvas = taggedCanvas("NCanvas", true);
    auto& landingCanvas = taggedCanvas("hd", false);
    auto& hint = GameObject::create("LandingHint");
    hint.setActive(false);
    r.ctl->imageanim = &hint;
    r.step(); // start clears `once`

    r.ctl->automaticlandings();
    // The second call must not add another follower; the static `once`, set by then, marks that
    // the landing has begun.
    r.ctl->automaticlandings();
    EXPECT_EQ(levelPlane.getComponents<SplineFollower>().size(), 1u);
    EXPECT_TRUE(AeroplaneController::once);
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_FALSE(levelCanvas.enabled);
    EXPECT_TRUE(landingCanvas.enabled);
    // The instance is static and points to an object of this test, so it is cleared before it can
    // be left dangling.
    manager::instance = nullptr;
}

TEST(AutomaticLandingTest, RescueFinishEnablesTheCutSceneAndItsAnimationOnlyPastLevel39) {
    struct Case {
        int mode, level;
        bool animating, landing;
    };
    // The landing scene depends on the mode alone: on for 37 to 40 in mode 2, off in mode 0. The
    // animation also needs the level, with 39 and 40 on either side of the limit.
    for (Case c : {Case{2, 37, false, true}, Case{2, 38, false, true}, Case{2, 39, false, true},
                   Case{2, 40, true, true}, Case{0, 40, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.level);
        FlightRig r;
        Prefs::setInt("modedb", c.mode);
        Prefs::setInt("RescueLevels", c.level);
        Prefs::setInt("currentplane", 4);
        auto& cut = GameObject::create("CutScene");
        cut.setTag("activeanim");
        auto& cutAnim = cut.addComponent<Animator>();
        cutAnim.enabled = false;
        auto& scene = GameObject::create("LandingScene");
        scene.setTag("activeplane");
        // Its list of copies stays empty although aircraft 4 is stored, so the scene is switched
        // on with no copy to show.
        auto& landing = scene.addComponent<automaticlanding>();
        landing.enabled = false;
        r.step();
        r.ctl->newit();
        EXPECT_EQ(bool(cutAnim.enabled), c.animating);
        EXPECT_EQ(bool(landing.enabled), c.landing);
        // Enabling the landing scene slows the global time scale, which would otherwise carry over
        // into the next row.
        Time::setTimeScale(1.0f);
    }
}

TEST(AutomaticLandingTest, TheCutSceneSlowsTimeAndShowsItsCopyOfTheCurrentAircraft) {
    struct Case {
        int aircraft, mode, level;
        bool secondChild;
    };
    // Only the first row, aircraft 1 at level 37 in mode 2, shows the second child. Aircraft 0 has
    // an entry in the list but shows nothing, and 12 lies past the ten entries.
    for (Case c : {Case{1, 2, 37, true}, Case{2, 2, 38, false}, Case{2, 0, 37, false}, Case{7, 2, 37, false},
                   Case{0, 2, 37, false}, Case{12, 2, 37, false}}) {
        SCOPED_TRACE(c.aircraft);
        Runtime rt;
        Prefs::setInt("currentplane", c.aircraft);
        Prefs::setInt("modedb", c.mode);
        Prefs::setInt("RescueLevels", c.level);
        auto& levelCanvas = taggedCanvas("NCanvas", true);
        auto& scene = GameObject::create("LandingScene");
        auto& landing = scene.addComponent<automaticlanding>();
        // Kept off until the list is filled, because the scene picks its copy at the moment it is
        // enabled.
        landing.enabled = false;
        for (int i = 0; i <= 9; ++i) {
            auto& copy = GameObject::create("Copy" + std::to_string(i));
            GameObject::create("Body", &copy);
            GameObject::create("Crew", &copy).setActive(false);
            copy.setActive(false);
            landing.planes.push_back(&copy);
        }
        landing.enabled = true;
        // No frame has run since enabling, so the slowdown, canvas and copy must all be handled
        // within the assignment itself.
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
        EXPECT_FALSE(levelCanvas.enabled);
        for (int i = 0; i <= 9; ++i)
            EXPECT_EQ(landing.planes[i]->activeSelf(), i == c.aircraft && c.aircraft >= 1) << i;
        if (c.aircraft >= 1 && c.aircraft <= 9) {
            // Index 1 is the child created second, which starts inactive. The check reads its own
            // flag, and the guard keeps the index inside the list.
            EXPECT_EQ(landing.planes[c.aircraft]->children()[1]->activeSelf(), c.secondChild);
        }
        Time::setTimeScale(1.0f);
    }
}
