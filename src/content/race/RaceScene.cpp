#include "content/race/RaceScene.h"
#include "content/props/SceneEffects.h"
#include "content/text/PhraseBook.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ads/AdsCallerSetup.h"
#include "content/aircraft/AircraftBuilder.h"
#include "content/career/CareerCameras.h"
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
#include "game/cameras/CameraFarScript.h"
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
    CareerCameras cams;
    std::vector<Ref<GameObject>> planes;
    Ref<GameObject> rain;
};

engine::SkyKind skyOf(const LevelEntry* e, engine::SkyKind fallback) {
    return e && e->weather.sky ? *e->weather.sky : fallback;
}

void configureManager(manager2& m, const Shared& s, const LevelEntry* e) {
    const CareerHud& h = s.hud.base;
    m.planes = s.planes;
    m.Rain = s.rain;
    // The five skies of a race level; `sb`, the one most races fly under, is the level's own.
    m.sb = engine::Material::sky(skyOf(e, engine::SkyKind::Day), "sb");
    m.sbb = engine::Material::sky(engine::SkyKind::Dusk, "sbb");
    m.sbbb = engine::Material::sky(engine::SkyKind::Storm, "sbbb");
    m.cloudy = engine::Material::sky(engine::SkyKind::Cloudy, "cloudy");
    m.skyboxcloud = engine::Material::sky(engine::SkyKind::Cloudy, "skyboxcloud");

    const CareerCameras& c = s.cams;
    m.MainCamera = c.MainCamera;
    m.MainCameratwofan = c.MainCameratwofan;
    m.MainCameraboeing = c.MainCameraboeing;
    m.finishviewcamera = c.finishviewcamera;
    m.AnimCamera = c.AnimCamera;
    m.Gearupanimationcamera1 = c.Gearupanimationcamera1;
    m.Gearupanimationcamera2 = c.Gearupanimationcamera2;
    m.Gearupanimationcamera3 = c.Gearupanimationcamera3;
    m.Gearupanimationcamera4 = c.Gearupanimationcamera4;
    m.CamTarget_1 = c.CamTarget_1;
    Ref<engine::Animator>* starts[8] = {&m.roatationcameraplane1, &m.roatationcameraplane2,
                                        &m.roatationcameraplane3, &m.roatationcameraplane4,
                                        &m.roatationcameraplane5, &m.roatationcameraplane6,
                                        &m.roatationcameraplane7, &m.roatationcameraplane8};
    for (int a = 1; a <= 8; ++a)
        if (s.planes[static_cast<size_t>(a)])
            *starts[a - 1] = s.planes[static_cast<size_t>(a)]->getComponent<engine::Animator>();

    m.loadingscreen = h.loadingscreen;
    m.NormanlCanvas = h.NormanlCanvas;
    m.UICanvas = h.UICanvas;
    m.rewpanel = h.rewpanel;
    m.Adsbreakssrace = h.Adsbreakss;
    m.levelText = h.levelText;
    m.levelTextComp = h.levelTextComp;
    m.Left = h.Left;
    m.Right = h.Right;
    m.Mountain = h.Mountain;
    m.NCRestart = h.CRestart;
    m.NCMenu = h.CMenu;
    m.NCNext = h.CNext;
    m.NCSkip = h.CSkip;
    m.NPRestart = h.PRestart;
    m.NPMenu = h.PMenu;
    m.NPResume = h.PResume;
    m.NFRestart = h.FRestart;
    m.NFMenu = h.FMenu;
    m.Pausebtn = h.Pausebtn;
    m.PauseWindow = h.PauseWindow;
    m.pausebutton = h.Pausebtn ? h.Pausebtn->gameObject().ref() : Ref<GameObject>();
    m.DropButton = h.DropButton;
    m.NextDisabled = h.NextDisabled;
    m.nextselector = h.nextselector;
    m.gearupobjM2 = h.gearUp;
    m.geardownobjM2 = h.gearDown;
    m.Throtle = h.Throtle;
    m.SpeedUp = h.SpeedUp;
    m.SpeedDown = h.SpeedDown;
    m.TutorialObj = h.TutorialObj;
    m.upanimturtl = h.upanimturtl;
    m.steady = h.steady;
    m.lftright = h.lftright;
    m.updowntag = h.updowntag;
    m.waterKit = h.waterKit;
    m.RateUs_Panel = s.hud.RateUs_Panel;
    m.startcounting = s.hud.startcounting;
    m.StartCountText = s.hud.StartCountText;
    m.throttlepoint = s.hud.throttlepoint;
}

void configureAircraft(GameObject& plane, const CareerHud& h, const Ref<engine::AudioSource>& boom) {
    auto* ctl = plane.getComponent<AeroplaneController>();
    ctl->Buttonimage = h.Buttonimage;
    ctl->imageanim = h.imageanim;
    ctl->skipbotn = h.FailSkip->gameObject().ref();
    ctl->skipbotninternal = h.skipbotninternal;
    ctl->stars = h.stars;
    ctl->startxt = h.startxt;
    ctl->Pointer1 = h.Pointer1;
    ctl->Pointer2 = h.Pointer2;
    ctl->tutofingeranimation = h.tutofingeranimation;
    ctl->Explosion = makeExplosion;
    ctl->Explosionsound = boom;
    auto* gear = plane.getComponent<PA46>();
    gear->gearUp = h.gearUp;
    gear->gearDown = h.gearDown;
}

} // namespace

std::string RaceScene::defaultRaceTable() {
    return LevelTableFolder::table("race.json");
}

void RaceScene::registerScenes(engine::SceneManager& scenes, std::string raceTable) {
    scenes.registerScene(kSceneNumber, kSceneName,
                         [table = std::move(raceTable)](engine::Scene&) { build(table); });
}

void RaceScene::build(const std::string& raceTable) {
    LevelTableResult loaded = loadLevelTable(raceTable);
    if (!loaded.ok()) engine::Log::error(loaded.error.text());

    // First, so the level managers find it when they are created.
    AdsCallerSetup::build();
    Shared s;
    s.hud = RaceHud::build();
    const CareerHud& h = s.hud.base;

    s.planes.resize(10);
    std::vector<CareerCameras::Aircraft> cameraInfo(10);
    auto& boom = sceneSound("ExplosionSound", nullptr, engine::AudioClip::explosion());
    for (int a = 1; a <= 9; ++a) {
        BuiltAircraft parts = AircraftBuilder::build(a);
        parts.root->setActive(false);
        parts.root->addComponent<WheelContactRelay>();
        auto& start = parts.root->addComponent<engine::Animator>();
        start.enabled = false;
        configureAircraft(*parts.root, h, Ref<engine::AudioSource>(&boom));
        s.planes[static_cast<size_t>(a)] = parts.root->ref();
        cameraInfo[static_cast<size_t>(a)] = {parts.cameraAnchor, parts.size, parts.seat};
    }
    s.cams = CareerCameras::build(cameraInfo);
    // The race's finish view watches the aircraft cross the line from behind and above.
    if (s.cams.finishviewcamera) {
        GameObject& finish = GameObject::create("RaceFinishCamera");
        auto& cam = finish.addComponent<engine::Camera>();
        cam.setFieldOfView(55.0f);
        auto& follow = finish.addComponent<CameraFollow>();
        follow.offset = {0.0f, 14.0f, -40.0f};
        follow.smoothSpeed = 0.08f;
        finish.setActive(false);
        s.cams.finishviewcamera = finish.ref();
    }
    // How far a race camera sees depends on the race.
    for (const auto* cam : {&s.cams.MainCamera, &s.cams.MainCameratwofan, &s.cams.MainCameraboeing,
                            &s.cams.CockCamera, &s.cams.finishviewcamera})
        if (*cam) (*cam)->addComponent<CameraFarScript>();
    // The celebration plays over the finish view when the race is won.
    if (s.cams.finishviewcamera) {
        auto& party = s.cams.finishviewcamera->addComponent<celebrationstopfail>();
        party.celbrationeffect = s.hud.celebration;
    }

    sceneSound("CheckpointSound", "CPS", engine::AudioClip::chime());
    sceneSound("NotificationSound", "Noti", engine::AudioClip::beep());
    sceneSound("TouchdownSound", "LandingSound", engine::AudioClip::tone("touchdown", 120.0f, 0.4f));

    GameObject::create("Sky Lighting").addComponent<SkyLighting>();
    GameObject& rain = GameObject::create("Rain");
    auto& drops = rain.addComponent<engine::ParticleSystem>();
    drops.setStartColor({0.7f, 0.75f, 0.9f, 0.6f});
    drops.setStartSize(0.3f);
    drops.setStartSpeed(40.0f);
    drops.setEmissionRate(300.0f);
    drops.setLoop(true);
    rain.setActive(false);
    s.rain = rain.ref();

    GameObject& controllerObj = GameObject::create("LevelController");
    auto& controller = controllerObj.addComponent<LevelController>();
    controller.talk = Ref<engine::AudioSource>(&sceneSound("Briefing", nullptr, nullptr));
    controller.victory =
        Ref<engine::AudioSource>(&sceneSound("Victory", nullptr, engine::AudioClip::victoryJingle()));
    controller.PauseTxt = h.PauseTxt;
    controller.FailTxt = h.FailTxt;
    controller.ComTxt = h.ComTxt;
    controller.CRTEXT = h.CRTEXT;
    controller.NoAdsAvailableMsgBox = h.NoAdsAvailableMsgBox;

    const auto quietBriefing = engine::AudioClip::silence("briefing", 0.1f);
    const int storedSlot = Keys::RWhichLevel() - kFirstLevel;
    std::vector<std::string> names(kLevels);
    std::vector<Ref<GameObject>> sp1(kLevels), sp2(kLevels), sp34(kLevels), groups(kLevels), pacers(kLevels);
    std::vector<std::pair<manager2*, const LevelEntry*>> managers;
    for (int slot = 0; slot < kLevels; ++slot) {
        const int index = kFirstLevel + slot;
        const LevelEntry* entry = loaded.ok() ? loaded.table->find(index) : nullptr;
        GameObject& level = GameObject::create(entry ? entry->name : "Level" + std::to_string(slot + 1));
        level.setActive(false);
        controller.LevelIns.push_back(level.ref());
        controller.Level.push_back(level.ref());
        controller.conver.push_back(
            slot == storedSlot ? engine::AudioClip::briefingVoice(2.5f + static_cast<float>(slot % 3),
                                                                  41u + static_cast<uint32_t>(slot))
                               : quietBriefing);
        manager2& m = level.addComponent<manager2>();
        managers.emplace_back(&m, entry);
        if (!entry) {
            engine::Log::error(engine::Log::cat("race: no level ", index, " in ", raceTable));
            continue;
        }
        names[static_cast<size_t>(slot)] = entry->landscape;
        m.Timer = entry->flags.Timer;
        m.TimerValue = entry->flags.TimerValue;
        m.FireFightee = entry->flags.FireFightee;
        m.Goods = entry->flags.Goods;
        m.SpotLanding = entry->flags.SpotLanding;
        m.landinglvl = entry->flags.landinglvl;
        m.racebool1 = entry->flags.racebool;

        std::shared_ptr<const LandscapeLayout> layout = LandscapeLibrary::layout(entry->landscape);
        if (!layout) {
            engine::Log::error(
                engine::Log::cat("race: level ", index, ": no landscape named \"", entry->landscape, "\""));
            continue;
        }
        BuiltLevel built = LevelBuilder::build(*entry, *layout, &level);
        sp1[static_cast<size_t>(slot)] = built.spawnpointplane1;
        sp2[static_cast<size_t>(slot)] = built.spawnpointplane2;
        sp34[static_cast<size_t>(slot)] = built.spawnpointplane3and4;
        // Only the stored race can start in this load of the scene (the next race loads it
        // again), so only its opponents are built; the other races get an empty grid.
        LevelEntry grid = *entry;
        if (slot != storedSlot) grid.opponents.clear();
        BuiltOpponents opponents = RaceOpponents::build(grid, built.opponentPaths, &m, level, s.hud.speed3x);
        groups[static_cast<size_t>(slot)] = opponents.group;
        pacers[static_cast<size_t>(slot)] = opponents.pacers;
        m.AI = opponents.followers;

        auto& setup = level.addComponent<RaceLevelSetup>();
        setup.entry = *entry;
        setup.layout = layout;
        setup.position = s.hud.position;
        setup.finishedAhead = s.hud.finishedAhead;
    }
    // Aircraft 8 and 9 are not placed by the race manager: they wait on the stored race's grid.
    if (storedSlot >= 0 && storedSlot < kLevels && sp1[static_cast<size_t>(storedSlot)])
        for (int a : {8, 9})
            if (s.planes[static_cast<size_t>(a)]) {
                const engine::Transform& at = sp1[static_cast<size_t>(storedSlot)]->transform();
                s.planes[static_cast<size_t>(a)]->transform().setPosition(at.position());
                s.planes[static_cast<size_t>(a)]->transform().setRotation(at.rotation());
            }
    for (auto& [m, entry] : managers) {
        configureManager(*m, s, entry);
        m->LevelNamesRace = names;
        m->Lvlspawnpointplane1 = sp1;
        m->Lvlspawnpointplane2 = sp2;
        m->Lvlspawnpointplane3and4 = sp34;
        m->AIplanes = groups;
    }
    // The aircraft bring in a race's pacers when they pass its "checkforAi" zone.
    for (int a = 1; a <= 9; ++a)
        if (s.planes[static_cast<size_t>(a)])
            if (auto* ctl = s.planes[static_cast<size_t>(a)]->getComponent<AeroplaneController>())
                ctl->AIplanesnew = pacers;
    if (!managers.empty()) controller.manager2script = Ref<manager2>(managers.front().first);
    // Every fixed label of the race screens reads in the player's language.
    PhraseBook::translateScene();
}

} // namespace content
