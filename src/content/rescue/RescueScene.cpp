/*
 * Assembles the rescue scene from a level table. Screens, cameras, aircraft and sounds are built
 * first, then the shared career code creates the level objects and calls back here to add a
 * manager to a level and to fill in a level that has its landscape. The managers are collected on
 * the way and wired up at the end, once the screens, fleet and start points they refer to all
 * exist. Translation comes last, so that it meets every label.
 */
#include "content/rescue/RescueScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/props/SceneEffects.h"
#include "content/ads/AdsCallerSetup.h"
#include "content/aircraft/AircraftBuilder.h"
#include "content/career/LevelSceneParts.h"
#include "content/landscape/LandscapeLibrary.h"
#include "content/landscape/SkyLighting.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelTableFolder.h"
#include "content/levels/LevelTableLoader.h"
#include "content/rescue/RescueHud.h"
#include "content/rescue/RescueLevelSetup.h"
#include "content/rescue/RescueProps.h"
#include "content/text/PhraseBook.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/PA46.h"
#include "game/flight/WheelContactRelay.h"
#include "game/missions/LevelController.h"
#include "game/missions/WATERSHOWER.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

// Carries what is built once for the scene to the helpers that wire it into the managers and the
// chosen level. It lives only as long as the build call, so anything needed later must be copied
// out of it.
struct Shared {
    RescueHud hud;
    LevelFleet fleet;
    Ref<GameObject> rain;
    std::vector<Ref<GameObject>> landingAnimations;
};

// A level with no table entry, or with an entry that names no sky, gets the day sky.
engine::SkyKind skyOf(const LevelEntry* e) {
    return e && e->weather.sky ? *e->weather.sky : engine::SkyKind::Day;
}

// Accepts a null entry, since a level object can have a manager without stored data; such a level
// gets the common wiring and no water notices.
void configureManager(manager3& m, const Shared& s, const LevelEntry* e) {
    const CareerHud& h = s.hud.base;
    LevelSceneParts::wireShared(m, h, s.fleet);
    m.Rain = s.rain;
    // A rescue flies under one sky, the level's own.
    m.sb = engine::Material::sky(skyOf(e), "sb");

    m.Adsbreakrescue = h.Adsbreakss;
    m.TimeTxt = h.TimeText;
    m.CRestart = h.CRestart;
    m.CMenu = h.CMenu;
    m.CNext = h.CNext;
    m.CSkip = h.CSkip;
    m.PRestart = h.PRestart;
    m.PMenu = h.PMenu;
    m.PResume = h.PResume;
    m.FRestart = h.FRestart;
    m.FMenu = h.FMenu;
    m.gearupobjM3 = h.gearUp;
    m.geardownobjM3 = h.gearDown;
    m.RateUs_Panel = s.hud.RateUs_Panel;
    // The pick-up notices are looked up only on goods levels; a water level is given them.
    if (e && e->flags.FireFightee) {
        m.CollectWater = h.CollectWater;
        m.waterCollected = h.waterCollected;
    }
    m.LandingAnimations = s.landingAnimations;
    // Gives an empty reference when the aircraft is missing from the fleet or has no controller,
    // so the fields below may be empty.
    auto controllerOf = [&s](int a) {
        const Ref<GameObject>& p = s.fleet.planes[static_cast<size_t>(a)];
        return Ref<AeroplaneController>(p ? p->getComponent<AeroplaneController>() : nullptr);
    };
    m.obj12 = controllerOf(1);
    m.obj12a = controllerOf(2);
    m.obj12b = controllerOf(3);
    m.obj12c = controllerOf(4);
}

// The two landing animations of the landing finales: each carries an aircraft handed to it
// down onto the runway's threshold.
std::vector<Ref<GameObject>> buildLandingAnimations() {
    std::vector<Ref<GameObject>> out;
    for (int i = 0; i < 2; ++i) {
        GameObject& g = GameObject::create("LandingAnimation" + std::to_string(i + 1));
        auto clip = std::make_shared<engine::AnimationClip>("Land");
        // The carrier comes from 400 before its origin and 30 up, is 2 above the origin after 6
        // seconds, and settles to the ground over the next 150 by second 9.
        clip->setPositionKeys("", {{0.0f, {0, 30, -400}}, {6.0f, {0, 2, 0}}, {9.0f, {0, 0, 150}}});
        auto controller = std::make_shared<engine::AnimatorController>("Land");
        controller->addState("Land", clip);
        controller->setDefaultState("Land");
        auto& a = g.addComponent<engine::Animator>();
        a.setController(controller);
        // Switched off so that the descent does not run as soon as the scene loads; whoever uses
        // the animation has to enable it.
        a.enabled = false;
        out.push_back(g.ref());
    }
    return out;
}

// What only the chosen level needs: its truck, crate, curtains and cut-scene.
void buildChosenLevel(GameObject& level, const LevelEntry& entry, const LandscapeLayout& layout, manager3& m,
                      RescueLevelSetup& setup, const Shared& s) {
    const int aircraft = Keys::currentplane();
    if (entry.flags.FireFightee) {
        GameObject& truck = RescueProps::fireTruck(level, layout);
        auto& shower = level.addComponent<WATERSHOWER>();
        // Slots are indexed by aircraft number, with slot 0 unused. Every aircraft in the fleet
        // gets a curtain, not just the chosen one, and a missing aircraft leaves its slot empty.
        shower.SHOWER.resize(10);
        for (int a = state::kFirstAircraft; a <= state::kLastAircraft; ++a)
            if (const Ref<GameObject>& plane = s.fleet.planes[static_cast<size_t>(a)]) {
                shower.SHOWER[static_cast<size_t>(a)] = RescueProps::waterShower(*plane).ref();
                // The fire zone brings out the truck and the fire notice.
                if (auto* ctl = plane->getComponent<AeroplaneController>()) {
                    ctl->fireon = truck.ref();
                    ctl->fireonnotification = s.hud.fireNotice;
                }
            }
        // RescueLevelSetup starts the water through this reference; on other levels it stays empty
        // and is skipped.
        setup.shower = Ref<WATERSHOWER>(&shower);
    } else if (entry.flags.Goods) {
        // Reached only when the level is not a fire level: with both flags set the water drop
        // wins, the same order in which RescueLevelSetup decides whether to bind the goods button.
        RescueProps::reliefCrate(level);
    }
    // A stored aircraft number outside the valid range falls back to aircraft 1, so there is
    // always a copy to land.
    setup.cutScene =
        RescueProps::landingCutScene(level, layout, state::isAircraftNumber(aircraft) ? aircraft : 1);
    // The manager is given the cut-scene's copy here, not the aircraft the player flies.
    m.currentPLANE = setup.cutScene.copy;
}

} // namespace

std::string RescueScene::defaultRescueTable() {
    return LevelTableFolder::table("rescue.json");
}

// The callback owns the table text, so the scene can be loaded again and is rebuilt from the same
// text each time.
void RescueScene::registerScenes(engine::SceneManager& scenes, std::string rescueTable) {
    scenes.registerScene(kSceneNumber, kSceneName,
                         [table = std::move(rescueTable)](engine::Scene&) { build(table); });
}

void RescueScene::build(const std::string& rescueTable) {
    LevelTableResult loaded = loadLevelTable(rescueTable);
    // A table that fails to load is logged and the build goes on; the failed result is still
    // handed to buildModeLevels below.
    if (!loaded.ok()) engine::Log::error(loaded.error.text());

    // First, so the level managers find it when they are created.
    AdsCallerSetup::build();
    Shared s;
    s.hud = RescueHud::build();
    const CareerHud& h = s.hud.base;
    // As on a career level.
    LevelSceneParts::wireInput(h, {});
    s.fleet = LevelSceneParts::buildFleet(h);
    CareerCameras& cams = s.fleet.cams;
    LevelSceneParts::farClipCameras(cams);
    s.landingAnimations = buildLandingAnimations();

    LevelSceneParts::levelSounds();

    GameObject::create("Sky Lighting").addComponent<SkyLighting>();
    s.rain = LevelSceneParts::simpleRain();

    LevelController& controller = LevelSceneParts::levelController(h);

    // Pairs each manager with its entry, which may be null, until the wiring loop below. The plain
    // pointers are used only within this call.
    std::vector<std::pair<manager3*, const LevelEntry*>> managers;
    auto addManager = [&managers](GameObject& level, const LevelEntry* entry) -> LevelRun& {
        manager3& m = level.addComponent<manager3>();
        managers.emplace_back(&m, entry);
        return m;
    };
    // The cast to manager3 in here holds because every run in this mode is made by addManager,
    // which creates nothing else. Changing the manager type there means changing it here too.
    auto buildStored = [&](GameObject& level, LevelRun& run, const LevelEntry& entry,
                           const std::shared_ptr<const LandscapeLayout>& layout, const BuiltLevel& built) {
        auto& setup = level.addComponent<RescueLevelSetup>();
        setup.entry = entry;
        setup.layout = layout;
        setup.objective = h.objective;
        setup.aircraftName = h.aircraftName;
        setup.levelFacts = h.levelFacts;
        setup.startScreen = h.startScreen;
        setup.lifeCard = h.lifeCard;
        setup.dropButton = h.DropButton;
        setup.fireNotice = s.hud.fireNotice;
        buildChosenLevel(level, entry, *layout, static_cast<manager3&>(run), setup, s);
        // Aircraft 9 is not placed by the rescue manager: it waits on the level's runway.
        LevelSceneParts::waitOn(s.fleet, {9}, built.spawnpointplane1);
    };
    // Stored level numbers start at 37, so the chosen level is turned into an index from zero: 37
    // becomes 0 and 46, the last of the ten, becomes 9.
    const ModeLevels levels{"rescue",   kFirstLevel, kLevels,    Keys::RescueLevels() - kFirstLevel,
                            2.8f,       71u,         addManager, nullptr,
                            buildStored};
    const ModeLevelSlots slots = LevelSceneParts::buildModeLevels(controller, loaded, rescueTable, levels);
    // This has to follow buildModeLevels, which both fills the manager list and returns the names
    // and start points handed out here.
    for (auto& [m, entry] : managers) {
        configureManager(*m, s, entry);
        m->LevelNamesRescue = slots.names;
        m->Lvlspawnpointplane1 = slots.sp1;
        m->Lvlspawnpointplane2 = slots.sp2;
        m->Lvlspawnpointplane3and4 = slots.sp34;
    }
    // The controller holds a single manager, the first one added; with no levels built the
    // reference is left as it was.
    if (!managers.empty()) controller.manager3script = Ref<manager3>(managers.front().first);
    // Every fixed label of the rescue screens reads in the player's language.
    PhraseBook::translateScene();
}

} // namespace content
