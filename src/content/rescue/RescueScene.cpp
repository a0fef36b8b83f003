#include "content/rescue/RescueScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/props/SceneEffects.h"
#include "content/ads/AdsCallerSetup.h"
#include "content/aircraft/AircraftBuilder.h"
#include "content/career/CareerCameras.h"
#include "content/career/FlyingKeys.h"
#include "content/career/HintStack.h"
#include "content/career/HudInputWatch.h"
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
#include "game/cameras/CameraFarScript.h"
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

struct Shared {
    RescueHud hud;
    CareerCameras cams;
    std::vector<Ref<GameObject>> planes;
    Ref<GameObject> rain;
    std::vector<Ref<GameObject>> landingAnimations;
};

engine::SkyKind skyOf(const LevelEntry* e) {
    return e && e->weather.sky ? *e->weather.sky : engine::SkyKind::Day;
}

void configureManager(manager3& m, const Shared& s, const LevelEntry* e) {
    const CareerHud& h = s.hud.base;
    m.planes = s.planes;
    m.Rain = s.rain;
    // A rescue flies under one sky, the level's own.
    m.sb = engine::Material::sky(skyOf(e), "sb");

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
    m.Adsbreakrescue = h.Adsbreakss;
    m.levelText = h.levelText;
    m.levelTextComp = h.levelTextComp;
    m.TimeTxt = h.TimeText;
    m.Left = h.Left;
    m.Right = h.Right;
    m.Mountain = h.Mountain;
    m.CRestart = h.CRestart;
    m.CMenu = h.CMenu;
    m.CNext = h.CNext;
    m.CSkip = h.CSkip;
    m.PRestart = h.PRestart;
    m.PMenu = h.PMenu;
    m.PResume = h.PResume;
    m.FRestart = h.FRestart;
    m.FMenu = h.FMenu;
    m.Pausebtn = h.Pausebtn;
    m.NextDisabled = h.NextDisabled;
    m.nextselector = h.nextselector;
    m.gearupobjM3 = h.gearUp;
    m.geardownobjM3 = h.gearDown;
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
    // The pick-up notices are looked up only on goods levels; a water level is given them.
    if (e && e->flags.FireFightee) {
        m.CollectWater = h.CollectWater;
        m.waterCollected = h.waterCollected;
    }
    m.LandingAnimations = s.landingAnimations;
    auto controllerOf = [&s](int a) {
        const Ref<GameObject>& p = s.planes[static_cast<size_t>(a)];
        return Ref<AeroplaneController>(p ? p->getComponent<AeroplaneController>() : nullptr);
    };
    m.obj12 = controllerOf(1);
    m.obj12a = controllerOf(2);
    m.obj12b = controllerOf(3);
    m.obj12c = controllerOf(4);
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

// The two landing animations of the landing finales: each carries an aircraft handed to it
// down onto the runway's threshold.
std::vector<Ref<GameObject>> buildLandingAnimations() {
    std::vector<Ref<GameObject>> out;
    for (int i = 0; i < 2; ++i) {
        GameObject& g = GameObject::create("LandingAnimation" + std::to_string(i + 1));
        auto clip = std::make_shared<engine::AnimationClip>("Land");
        clip->setPositionKeys("", {{0.0f, {0, 30, -400}}, {6.0f, {0, 2, 0}}, {9.0f, {0, 0, 150}}});
        auto controller = std::make_shared<engine::AnimatorController>("Land");
        controller->addState("Land", clip);
        controller->setDefaultState("Land");
        auto& a = g.addComponent<engine::Animator>();
        a.setController(controller);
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
        shower.SHOWER.resize(10);
        for (int a = state::kFirstAircraft; a <= state::kLastAircraft; ++a)
            if (const Ref<GameObject>& plane = s.planes[static_cast<size_t>(a)]) {
                shower.SHOWER[static_cast<size_t>(a)] = RescueProps::waterShower(*plane).ref();
                // The fire zone brings out the truck and the fire notice.
                if (auto* ctl = plane->getComponent<AeroplaneController>()) {
                    ctl->fireon = truck.ref();
                    ctl->fireonnotification = s.hud.fireNotice;
                }
            }
        setup.shower = Ref<WATERSHOWER>(&shower);
    } else if (entry.flags.Goods) {
        RescueProps::reliefCrate(level);
    }
    setup.cutScene =
        RescueProps::landingCutScene(level, layout, state::isAircraftNumber(aircraft) ? aircraft : 1);
    m.currentPLANE = setup.cutScene.copy;
}

} // namespace

std::string RescueScene::defaultRescueTable() {
    return LevelTableFolder::table("rescue.json");
}

void RescueScene::registerScenes(engine::SceneManager& scenes, std::string rescueTable) {
    scenes.registerScene(kSceneNumber, kSceneName,
                         [table = std::move(rescueTable)](engine::Scene&) { build(table); });
}

void RescueScene::build(const std::string& rescueTable) {
    LevelTableResult loaded = loadLevelTable(rescueTable);
    if (!loaded.ok()) engine::Log::error(loaded.error.text());

    // First, so the level managers find it when they are created.
    AdsCallerSetup::build();
    Shared s;
    s.hud = RescueHud::build();
    const CareerHud& h = s.hud.base;
    // The flying screen follows the input in use, the hints take turns and the keys press the
    // on-screen buttons, as on a career level.
    auto& input = h.NormanlCanvas->addComponent<HudInputWatch>();
    input.touchControls = h.touchControls;
    input.inputHint = h.inputHint;
    input.coins = h.hudCoins;
    input.touchOnly = {h.tuto, h.tuto1, h.tuto2};
    if (h.hints) h.hints->addComponent<HintStack>();
    GameObject::create("FlyingKeys").addComponent<FlyingKeys>();

    s.planes.resize(state::kLastAircraft + 1);
    std::vector<CareerCameras::Aircraft> cameraInfo(s.planes.size());
    auto& boom = sceneSound("ExplosionSound", nullptr, engine::AudioClip::explosion());
    for (int a = state::kFirstAircraft; a <= state::kLastAircraft; ++a) {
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
    for (const auto* cam : {&s.cams.MainCamera, &s.cams.MainCameratwofan, &s.cams.MainCameraboeing,
                            &s.cams.CockCamera, &s.cams.finishviewcamera})
        if (*cam) (*cam)->addComponent<CameraFarScript>();
    s.landingAnimations = buildLandingAnimations();

    sceneSound("CheckpointSound", tags::CPS, engine::AudioClip::chime());
    sceneSound("NotificationSound", tags::Noti, engine::AudioClip::beep());
    sceneSound("TouchdownSound", tags::LandingSound, engine::AudioClip::tone("touchdown", 120.0f, 0.4f));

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
    const int storedSlot = Keys::RescueLevels() - kFirstLevel;
    std::vector<std::string> names(kLevels);
    std::vector<Ref<GameObject>> sp1(kLevels), sp2(kLevels), sp34(kLevels);
    std::vector<std::pair<manager3*, const LevelEntry*>> managers;
    for (int slot = 0; slot < kLevels; ++slot) {
        const int index = kFirstLevel + slot;
        const LevelEntry* entry = loaded.ok() ? loaded.table->find(index) : nullptr;
        GameObject& level = GameObject::create(entry ? entry->name : "Level" + std::to_string(slot + 1));
        level.setActive(false);
        controller.LevelIns.push_back(level.ref());
        controller.Level.push_back(level.ref());
        // Only the stored level's briefing can play in this load of the scene.
        controller.conver.push_back(
            slot == storedSlot ? engine::AudioClip::briefingVoice(2.8f + static_cast<float>(slot % 3),
                                                                  71u + static_cast<uint32_t>(slot))
                               : quietBriefing);
        manager3& m = level.addComponent<manager3>();
        managers.emplace_back(&m, entry);
        if (!entry) {
            engine::Log::error(engine::Log::cat("rescue: no level ", index, " in ", rescueTable));
            continue;
        }
        names[static_cast<size_t>(slot)] = entry->landscape;
        m.Timer = entry->flags.Timer;
        m.TimerValue = entry->flags.TimerValue;
        m.FireFightee = entry->flags.FireFightee;
        m.Goods = entry->flags.Goods;
        m.SpotLanding = entry->flags.SpotLanding;
        m.landinglvl = entry->flags.landinglvl;

        std::shared_ptr<const LandscapeLayout> layout = LandscapeLibrary::layout(entry->landscape);
        if (!layout) {
            engine::Log::error(
                engine::Log::cat("rescue: level ", index, ": no landscape named \"", entry->landscape, "\""));
            continue;
        }
        BuiltLevel built = LevelBuilder::build(*entry, *layout, &level);
        sp1[static_cast<size_t>(slot)] = built.spawnpointplane1;
        sp2[static_cast<size_t>(slot)] = built.spawnpointplane2;
        sp34[static_cast<size_t>(slot)] = built.spawnpointplane3and4;

        auto& setup = level.addComponent<RescueLevelSetup>();
        setup.entry = *entry;
        setup.layout = layout;
        setup.objective = h.objective;
        setup.dropButton = h.DropButton;
        setup.fireNotice = s.hud.fireNotice;
        if (slot == storedSlot) buildChosenLevel(level, *entry, *layout, m, setup, s);
    }
    // Aircraft 9 is not placed by the rescue manager: it waits on the stored level's runway.
    if (storedSlot >= 0 && storedSlot < kLevels && sp1[static_cast<size_t>(storedSlot)] && s.planes[9]) {
        const engine::Transform& at = sp1[static_cast<size_t>(storedSlot)]->transform();
        s.planes[9]->transform().setPosition(at.position());
        s.planes[9]->transform().setRotation(at.rotation());
    }
    for (auto& [m, entry] : managers) {
        configureManager(*m, s, entry);
        m->LevelNamesRescue = names;
        m->Lvlspawnpointplane1 = sp1;
        m->Lvlspawnpointplane2 = sp2;
        m->Lvlspawnpointplane3and4 = sp34;
    }
    if (!managers.empty()) controller.manager3script = Ref<manager3>(managers.front().first);
    // Every fixed label of the rescue screens reads in the player's language.
    PhraseBook::translateScene();
}

} // namespace content
