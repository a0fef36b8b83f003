/*
 * Builds the race scene in one pass from a level table: screens first, then aircraft and cameras,
 * then the levels, and last the wiring between them. The hud, fleet and rain are gathered in one
 * struct from which the managers are filled. Callbacks handed to the level builder add the
 * managers and give the stored level its opponents and setup, collecting both in local lists. The
 * managers are configured after that, because the level names, spawn points and filled lists are
 * known only then.
 */
#include "content/race/RaceScene.h"
#include "content/props/SceneEffects.h"
#include "content/text/PhraseBook.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ads/AdsCallerSetup.h"
#include "content/aircraft/AircraftBuilder.h"
#include "content/career/LevelSceneParts.h"
#include "game/flight/WheelContactRelay.h"
#include "content/landscape/LandscapeLibrary.h"
#include "content/landscape/SkyLighting.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelTableFolder.h"
#include "content/levels/LevelTableLoader.h"
#include "content/race/RaceHud.h"
#include "content/race/RaceLevelSetup.h"
#include "content/race/RaceOpponents.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/cameras/CameraFollow.h"
#include "engine/render/Camera.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/PA46.h"
#include "game/missions/LevelController.h"
#include "game/missions/celebrationstopfail.h"
#include "game/missions/manager2.h"
#include "game/state/Keys.h"
#include "game/traffic/TrafficController.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

struct Shared {
    RaceHud hud;
    LevelFleet fleet;
    Ref<GameObject> rain;
};

// The entry may be null or name no sky of its own; both cases give the fallback.
engine::SkyKind skyOf(const LevelEntry* e, engine::SkyKind fallback) {
    return e && e->weather.sky ? *e->weather.sky : fallback;
}

// Copies references out of the shared parts, so the hud, fleet and rain must be built before it
// runs. The entry may be null, which makes sb the day sky.
void configureManager(manager2& m, const Shared& s, const LevelEntry* e) {
    const CareerHud& h = s.hud.base;
    LevelSceneParts::wireShared(m, h, s.fleet);
    m.Rain = s.rain;
    // The five skies of a race level; `sb`, the one most races fly under, is the level's own.
    m.sb = engine::Material::sky(skyOf(e, engine::SkyKind::Day), "sb");
    m.sbb = engine::Material::sky(engine::SkyKind::Dusk, "sbb");
    m.sbbb = engine::Material::sky(engine::SkyKind::Storm, "sbbb");
    m.cloudy = engine::Material::sky(engine::SkyKind::Cloudy, "cloudy");
    m.skyboxcloud = engine::Material::sky(engine::SkyKind::Cloudy, "skyboxcloud");

    m.Adsbreakssrace = h.Adsbreakss;
    m.NCRestart = h.CRestart;
    m.NCMenu = h.CMenu;
    m.NCNext = h.CNext;
    m.NCSkip = h.CSkip;
    m.NPRestart = h.PRestart;
    m.NPMenu = h.PMenu;
    m.NPResume = h.PResume;
    m.NFRestart = h.FRestart;
    m.NFMenu = h.FMenu;
    m.PauseWindow = h.PauseWindow;
    // The hud holds the button component while the manager takes its object; an absent button
    // gives an empty reference.
    m.pausebutton = h.Pausebtn ? h.Pausebtn->gameObject().ref() : Ref<GameObject>();
    m.DropButton = h.DropButton;
    m.gearupobjM2 = h.gearUp;
    m.geardownobjM2 = h.gearDown;
    m.RateUs_Panel = s.hud.RateUs_Panel;
    m.startcounting = s.hud.startcounting;
    m.StartCountText = s.hud.StartCountText;
    m.throttlepoint = s.hud.throttlepoint;
}

} // namespace

std::string RaceScene::defaultRaceTable() {
    return LevelTableFolder::table("race.json");
}

void RaceScene::registerScenes(engine::SceneManager& scenes, std::string raceTable) {
    // The lambda keeps its own copy of the table path, since the scene is built after this call
    // has returned.
    scenes.registerScene(kSceneNumber, kSceneName,
                         [table = std::move(raceTable)](engine::Scene&) { build(table); });
}

void RaceScene::build(const std::string& raceTable) {
    LevelTableResult loaded = loadLevelTable(raceTable);
    // A failed load is logged and the build goes on, so the screens and the fleet are still made.
    if (!loaded.ok()) engine::Log::error(loaded.error.text());

    // First, so the level managers find it when they are created.
    AdsCallerSetup::build();
    // The references h and cams and the callbacks below point into this object, so it has to stay
    // in place until the build ends.
    Shared s;
    s.hud = RaceHud::build();
    const CareerHud& h = s.hud.base;
    // As on a career level, with the take-off hint in the words of the input in use.
    LevelSceneParts::wireInput(h, {LevelSceneParts::takeOffWording(h)});
    s.fleet = LevelSceneParts::buildFleet(h);
    CareerCameras& cams = s.fleet.cams;
    // The race's finish view watches the aircraft cross the line from behind and above.
    if (cams.finishviewcamera) {
        GameObject& finish = GameObject::create("RaceFinishCamera");
        auto& cam = finish.addComponent<engine::Camera>();
        cam.setFieldOfView(55.0f);
        auto& follow = finish.addComponent<CameraFollow>();
        follow.offset = {0.0f, 14.0f, -40.0f};
        follow.smoothSpeed = 0.08f;
        finish.setActive(false);
        // Replaced before the far clip distances and the celebration are set up, so that both go
        // to the race's camera and not to the one the fleet came with.
        cams.finishviewcamera = finish.ref();
    }
    // How far a race camera sees depends on the race.
    LevelSceneParts::farClipCameras(cams);
    // The celebration plays over the finish view when the race is won.
    if (cams.finishviewcamera) {
        auto& party = cams.finishviewcamera->addComponent<celebrationstopfail>();
        party.celbrationeffect = s.hud.celebration;
    }

    LevelSceneParts::levelSounds();

    GameObject::create("Sky Lighting").addComponent<SkyLighting>();
    s.rain = LevelSceneParts::simpleRain();

    LevelController& controller = LevelSceneParts::levelController(h);

    // One place per level slot. Only the stored level's slot is filled; the empty references keep
    // the other indices lined up with the levels.
    std::vector<Ref<GameObject>> groups(kLevels), pacers(kLevels);
    std::vector<std::pair<manager2*, const LevelEntry*>> managers;
    // Slots count from 0: a stored number equal to kFirstLevel is slot 0. buildStored indexes the
    // lists with it, so that callback may run only when the slot is from 0 to kLevels - 1.
    const int storedSlot = Keys::RWhichLevel() - kFirstLevel;
    // Notes each manager with its table row, which may be null, and leaves the configuring to the
    // loop after the levels are built.
    auto addManager = [&managers](GameObject& level, const LevelEntry* entry) -> LevelRun& {
        manager2& m = level.addComponent<manager2>();
        managers.emplace_back(&m, entry);
        return m;
    };
    auto takeRow = [](LevelRun& m, const LevelEntry& entry) {
        static_cast<manager2&>(m).racebool1 = entry.flags.racebool;
    };
    auto buildStored = [&](GameObject& level, LevelRun& run, const LevelEntry& entry,
                           const std::shared_ptr<const LandscapeLayout>& layout, const BuiltLevel& built) {
        auto& m = static_cast<manager2&>(run);
        const auto slot = static_cast<size_t>(storedSlot);
        BuiltOpponents opponents = RaceOpponents::build(entry, built.opponentPaths, &m, level, s.hud.speed3x);
        groups[slot] = opponents.group;
        pacers[slot] = opponents.pacers;
        // Pacers are not among these; the aircraft get them through the pacers list.
        m.AI = opponents.followers;

        // Goes on the manager's own object, because that is where RaceLevelSetup looks for its
        // manager2.
        auto& setup = level.addComponent<RaceLevelSetup>();
        setup.entry = entry;
        setup.layout = layout;
        setup.position = s.hud.position;
        setup.objective = h.objective;
        setup.aircraftName = h.aircraftName;
        setup.levelFacts = h.levelFacts;
        setup.startScreen = h.startScreen;
        setup.lifeCard = h.lifeCard;
        setup.finishedAhead = s.hud.finishedAhead;
        // Aircraft 8 and 9 are not placed by the race manager: they wait on the race's grid.
        LevelSceneParts::waitOn(s.fleet, {8, 9}, built.spawnpointplane1);
    };
    const ModeLevels levels{"race", kFirstLevel, kLevels, storedSlot, 2.5f,
                            41u,    addManager,  takeRow, buildStored};
    const ModeLevelSlots slots = LevelSceneParts::buildModeLevels(controller, loaded, raceTable, levels);
    for (auto& [m, entry] : managers) {
        configureManager(*m, s, entry);
        m->LevelNamesRace = slots.names;
        m->Lvlspawnpointplane1 = slots.sp1;
        m->Lvlspawnpointplane2 = slots.sp2;
        m->Lvlspawnpointplane3and4 = slots.sp34;
        m->AIplanes = groups;
    }
    // The aircraft bring in a race's pacers when they pass its "checkforAi" zone.
    for (const Ref<GameObject>& plane : s.fleet.planes)
        if (plane)
            if (auto* ctl = plane->getComponent<AeroplaneController>()) ctl->AIplanesnew = pacers;
    // front() needs a non-empty list, so without managers the controller's link is left alone;
    // otherwise it gets the first one added.
    if (!managers.empty()) controller.manager2script = Ref<manager2>(managers.front().first);
    // Every fixed label of the race screens reads in the player's language.
    PhraseBook::translateScene();
}

} // namespace content
