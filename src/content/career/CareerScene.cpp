#include "content/career/CareerScene.h"
#include "content/landscape/SkyLighting.h"

#include <memory>
#include <string>
#include <vector>

#include "content/aircraft/AircraftBuilder.h"
#include "content/career/CareerCameras.h"
#include "content/career/CareerHud.h"
#include "content/career/CareerLevelSetup.h"
#include "content/career/CheckpointPointer.h"
#include "content/career/DroppedLoad.h"
#include "content/career/EngineFailureTrigger.h"
#include "content/career/FailReason.h"
#include "content/career/FireDrop.h"
#include "content/career/FlightWatch.h"
#include "content/career/HintStack.h"
#include "content/career/HudInputWatch.h"
#include "content/career/WheelContactRelay.h"
#include "content/landscape/LandscapeLibrary.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelTableLoader.h"
#include "content/props/FlatMeshBuilder.h"
#include "content/props/PropRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/PA46.h"
#include "game/missions/LevelController.h"
#include "game/missions/NxtChckENB.h"
#include "game/missions/manager.h"
#include "game/state/Keys.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

engine::AudioSource& sound(const char* name, const char* tag, std::shared_ptr<engine::AudioClip> clip) {
    GameObject& g = GameObject::create(name);
    if (tag) g.setTag(tag);
    auto& s = g.addComponent<engine::AudioSource>();
    s.setClip(std::move(clip));
    s.setPlayOnAwake(false);
    return s;
}

GameObject* makeSmoke(GameObject* parent) {
    GameObject& g = GameObject::create("EngineSmoke", parent);
    auto& ps = g.addComponent<engine::ParticleSystem>();
    ps.setStartColor({0.2f, 0.2f, 0.2f, 0.8f});
    ps.setStartSize(2.5f);
    ps.setStartLifetime(3.0f);
    ps.setEmissionRate(25.0f);
    ps.setLoop(true);
    ps.setPlayOnAwake(true);
    return &g;
}

GameObject* makeExplosion(GameObject* parent) {
    GameObject& g = GameObject::create("Explosion", parent);
    auto& ps = g.addComponent<engine::ParticleSystem>();
    ps.setStartColor({1.0f, 0.55f, 0.1f, 1.0f});
    ps.setStartSize(6.0f);
    ps.setStartLifetime(1.5f);
    ps.setStartSpeed(20.0f);
    ps.setLoop(false);
    ps.setPlayOnAwake(true);
    ps.emit(80);
    return &g;
}

struct Shared {
    CareerHud hud;
    CareerCameras cams;
    std::vector<Ref<GameObject>> planes;
    Ref<GameObject> rain, clouds[4];
    Ref<engine::AudioSource> failureBeep;
    std::vector<std::shared_ptr<engine::Material>> skies;
};

void configureManager(manager& m, const Shared& s) {
    const CareerHud& h = s.hud;
    m.planes = s.planes;
    m.Rain = s.rain;
    m.cloud1 = s.clouds[0];
    m.cloud2 = s.clouds[1];
    m.cloud3 = s.clouds[2];
    m.cloud4 = s.clouds[3];
    m.skyboxlevel1 = engine::Material::sky(engine::SkyKind::Day, "skyboxlevel1");
    m.skyboxlevel2 = engine::Material::sky(engine::SkyKind::Cloudy, "skyboxlevel2");
    m.skyboxlevel3 = engine::Material::sky(engine::SkyKind::Day, "skyboxlevel3");
    m.skyboxlevel6 = engine::Material::sky(engine::SkyKind::Storm, "skyboxlevel6");
    m.skyboxlevel8 = engine::Material::sky(engine::SkyKind::Storm, "skyboxlevel8");
    m.skyboxlevel9 = engine::Material::sky(engine::SkyKind::Dusk, "skyboxlevel9");
    m.skyboxlevel11 = engine::Material::sky(engine::SkyKind::Storm, "skyboxlevel11");
    m.skyboxlevel12 = engine::Material::sky(engine::SkyKind::Dusk, "skyboxlevel12");
    m.skyboxdark = engine::Material::sky(engine::SkyKind::Night, "skyboxdark");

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
    m.Gearupanimationcamera7 = c.Gearupanimationcamera7;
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
    m.Adsbreakss = h.Adsbreakss;
    m.time = h.time;
    m.TimeText = h.TimeText;
    m.stagetimetext = h.stagetimetext;
    m.levelText = h.levelText;
    m.levelTextComp = h.levelTextComp;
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
    m.DropButton = h.DropButton;
    m.NextDisabled = h.NextDisabled;
    m.nextselector = h.nextselector;
    m.gearupobjM1 = h.gearUp;
    m.geardownobjM1 = h.gearDown;
    m.Throtle = h.Throtle;
    m.SpeedUp = h.SpeedUp;
    m.SpeedDown = h.SpeedDown;
    m.Smoke = makeSmoke;
    m.FailureIns = h.FailureIns;
    m.FailureBeep = s.failureBeep;
    m.Landhere = h.Landhere;
    m.TutorialObj = h.TutorialObj;
    m.upanimturtl = h.upanimturtl;
    m.steady = h.steady;
    m.lftright = h.lftright;
    m.updowntag = h.updowntag;
    m.waterKit = h.waterKit;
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

// The water let go over a fire: a curtain of spray that falls with the load.
GameObject& waterLoad() {
    GameObject& water = GameObject::create("WaterLoad");
    water.setTag("Water");
    GameObject& spray = GameObject::create("Spray", &water);
    spray.transform().setLocalRotation(engine::Quaternion::euler(90, 0, 0));
    auto& ps = spray.addComponent<engine::ParticleSystem>();
    ps.setStartColor({0.75f, 0.85f, 1.0f, 0.8f});
    ps.setStartSize(3.0f);
    ps.setStartLifetime(1.4f);
    ps.setStartSpeed(6.0f);
    ps.setEmissionRate(160.0f);
    ps.setShape(engine::ParticleShape::Cone);
    ps.setShapeAngle(25.0f);
    ps.setShapeRadius(3.0f);
    ps.setGravityModifier(1.0f);
    ps.setSimulationSpace(engine::ParticleSimulationSpace::World);
    ps.setLoop(true);
    ps.setPlayOnAwake(true);
    water.addComponent<DroppedLoad>().below = 4.0f;
    // Shown while the manager starts, so that it finds the emitter by its tag; the fire's
    // watch puts it away in its first frame.
    return water;
}

// The HUD's helpers: the input watch and its wordings, the hints' stack, the pointer, the
// edge of the world, and the loads a level lets go.
void wireHud(const CareerHud& h) {
    auto& input = h.NormanlCanvas->addComponent<HudInputWatch>();
    input.touchControls = h.touchControls;
    input.inputHint = h.inputHint;
    input.coins = h.hudCoins;
    input.touchOnly = {h.tuto, h.tuto1, h.tuto2};
    input.wordings = {
        {h.TutorialObj, "Hold Shift (or R) for full power and take off", "Push the power slider up to take off"},
        {h.steady, "Let go of the keys: the aircraft flies level", "Let go of the stick: the aircraft flies level"},
        {h.lftright, "Left and right (A, D) bank the aircraft into a turn",
         "Left and right bank the aircraft into a turn"},
        {h.updowntag, "Down (S) lifts the nose, up (W) lowers it", "Pull to lift the nose, push to lower it"},
        {h.upanimturtl, "Press G to lower the gear, Ctrl to throttle back and land",
         "Lower the gear and throttle back to land"},
    };
    h.hints->addComponent<HintStack>();
    h.pointer->addComponent<CheckpointPointer>();
    GameObject& watch = GameObject::create("FlightWatch");
    watch.addComponent<FlightWatch>().warning = h.boundary;
    watch.addComponent<FireDrop>().water = waterLoad().ref();
}

GameObject& goodsLoad() {
    GameObject& goods = GameObject::create("Goods");
    goods.setTag("Goods");
    FlatMeshBuilder crate;
    crate.setColor({0.62f, 0.44f, 0.22f});
    crate.box({0, 0.9f, 0}, {2.4f, 1.8f, 2.4f}, true);
    crate.setColor({0.85f, 0.2f, 0.15f});
    crate.box({0, 2.3f, 0}, {0.3f, 1.2f, 0.3f});
    PropRenderer::attach(goods, crate.take());
    goods.addComponent<DroppedLoad>();
    return goods;
}

} // namespace

std::string CareerScene::defaultCareerTable() {
    return std::string(SKYHOP_DATA_DIR) + "/career.json";
}

void CareerScene::registerScenes(engine::SceneManager& scenes, std::string careerTable) {
    scenes.registerScene(1, "mainmenu", [](engine::Scene&) { buildMenu(); });
    scenes.registerScene(kSceneNumber, kSceneName,
                         [table = std::move(careerTable)](engine::Scene&) { build(table); });
}

void CareerScene::writeFirstRunValues() {
    if (Keys::FT() != 0) return;
    Keys::setcurrentplane(1);
    Keys::setTotalScore(500);
    Keys::setSound(1);
    Keys::setVib(1);
    Keys::setFT(1);
}

void CareerScene::buildMenu() {
    writeFirstRunValues();
    GameObject& cam = GameObject::create("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>();
    GameObject& root = engine::UiBuilder::canvas("Menu").gameObject();
    engine::UiBuilder::image(root, "Background", engine::UiPlacement::fill(), {0.12f, 0.3f, 0.5f});
    engine::UiBuilder::text(root, "Title", engine::UiPlacement::centered({0, 160}, {900, 140}), "SKYHOP", 96);
    engine::UiBuilder::button(root, "Career", engine::UiPlacement::centered({0, -60}, {360, 110}), "CAREER",
                              [] {
                                  Keys::setmodedb(0);
                                  if (Keys::currentplane() < 1 || Keys::currentplane() > 9)
                                      Keys::setcurrentplane(1);
                                  engine::Runtime::current().scenes().loadScene(kSceneNumber);
                              },
                              {0.3f, 0.8f, 0.3f});
}

void CareerScene::build(const std::string& careerTable) {
    LevelTableResult loaded = loadLevelTable(careerTable);
    if (!loaded.ok()) engine::Log::error(loaded.error.text());

    FailReason::clear();
    Shared s;
    s.hud = CareerHud::build();
    wireHud(s.hud);

    // The nine aircraft (entry 0 unused), each wired to the screens.
    s.planes.resize(10);
    std::vector<CareerCameras::Aircraft> cameraInfo(10);
    auto& boom = sound("ExplosionSound", nullptr, engine::AudioClip::explosion());
    for (int a = 1; a <= 9; ++a) {
        BuiltAircraft parts = AircraftBuilder::build(a);
        parts.root->setActive(false);
        parts.root->addComponent<WheelContactRelay>();
        auto& start = parts.root->addComponent<engine::Animator>();
        start.enabled = false;
        configureAircraft(*parts.root, s.hud, Ref<engine::AudioSource>(&boom));
        s.planes[static_cast<size_t>(a)] = parts.root->ref();
        cameraInfo[static_cast<size_t>(a)] = {parts.cameraAnchor, parts.size, parts.seat};
    }
    s.cams = CareerCameras::build(cameraInfo);

    sound("CheckpointSound", "CPS", engine::AudioClip::chime());
    sound("NotificationSound", "Noti", engine::AudioClip::beep());
    sound("TouchdownSound", "LandingSound", engine::AudioClip::tone("touchdown", 120.0f, 0.4f));
    s.failureBeep =
        Ref<engine::AudioSource>(&sound("FailureBeep", nullptr, engine::AudioClip::beep(660.0f, 0.6f)));

    GameObject::create("Sky Lighting").addComponent<SkyLighting>();
    goodsLoad();
    GameObject& rain = GameObject::create("Rain");
    auto& drops = rain.addComponent<engine::ParticleSystem>();
    drops.setStartColor({0.7f, 0.75f, 0.9f, 0.6f});
    drops.setStartSize(0.3f);
    drops.setStartSpeed(40.0f);
    drops.setEmissionRate(300.0f);
    drops.setLoop(true);
    rain.setActive(false);
    s.rain = rain.ref();
    for (int i = 0; i < 4; ++i) {
        GameObject& cloud = GameObject::create("cloud" + std::to_string(i + 1));
        cloud.setActive(false);
        s.clouds[i] = cloud.ref();
    }

    // The level objects, one per career level; only the stored level's becomes active.
    GameObject& controllerObj = GameObject::create("LevelController");
    auto& controller = controllerObj.addComponent<LevelController>();
    controller.talk = Ref<engine::AudioSource>(&sound("Briefing", nullptr, nullptr));
    controller.victory =
        Ref<engine::AudioSource>(&sound("Victory", nullptr, engine::AudioClip::victoryJingle()));
    controller.PauseTxt = s.hud.PauseTxt;
    controller.FailTxt = s.hud.FailTxt;
    controller.ComTxt = s.hud.ComTxt;
    controller.CRTEXT = s.hud.CRTEXT;
    controller.NoAdsAvailableMsgBox = s.hud.NoAdsAvailableMsgBox;

    const auto quietBriefing = engine::AudioClip::silence("briefing", 0.1f);
    const int storedLevel = Keys::WhichLevel();
    std::vector<std::string> names(kLevels);
    std::vector<Ref<GameObject>> sp1(kLevels), sp2(kLevels), sp34(kLevels), sp48(kLevels);
    std::vector<manager*> managers;
    for (int i = 0; i < kLevels; ++i) {
        const LevelEntry* entry = loaded.ok() ? loaded.table->find(i) : nullptr;
        GameObject& level = GameObject::create("Level" + std::to_string(i + 1));
        level.setActive(false);
        controller.LevelIns.push_back(level.ref());
        controller.Level.push_back(level.ref());
        // Only the stored level's briefing can play in this load of the scene (the next level
        // loads the scene again), so only that one is voiced.
        controller.conver.push_back(i == storedLevel
                                        ? engine::AudioClip::briefingVoice(3.0f + static_cast<float>(i % 4),
                                                                           11u + static_cast<uint32_t>(i))
                                        : quietBriefing);
        manager& m = level.addComponent<manager>();
        managers.push_back(&m);
        if (!entry) {
            engine::Log::error(engine::Log::cat("career: no level ", i, " in ", careerTable));
            continue;
        }
        names[static_cast<size_t>(i)] = entry->landscape;
        m.Timer = entry->flags.Timer;
        m.TimerValue = entry->flags.TimerValue;
        m.FireFightee = entry->flags.FireFightee;
        m.Goods = entry->flags.Goods;
        m.SpotLanding = entry->flags.SpotLanding;
        m.landinglvl = entry->flags.landinglvl;
        m.racebool = entry->flags.racebool;
        // A career goods level arms its own drop: the contact handler only does it in the
        // other modes.
        if (m.Goods || (m.FireFightee && level.name() != "Level7")) m.DropArea = true;

        std::shared_ptr<const LandscapeLayout> layout = LandscapeLibrary::layout(entry->landscape);
        if (!layout) {
            engine::Log::error(
                engine::Log::cat("career: level ", i, ": no landscape named \"", entry->landscape, "\""));
            continue;
        }
        BuiltLevel built = LevelBuilder::build(*entry, *layout, &level);
        sp1[static_cast<size_t>(i)] = built.spawnpointplane1;
        sp2[static_cast<size_t>(i)] = built.spawnpointplane2;
        sp34[static_cast<size_t>(i)] = built.spawnpointplane3and4;
        sp48[static_cast<size_t>(i)] = built.spawnpointplane4and5and6and7and8;
        for (auto& zone : built.zones)
            if (zone && zone->name() == "EngineFailure") zone->addComponent<EngineFailureTrigger>();
        // A zone that starts hidden appears when the checkpoint before it is passed (the drop
        // only once the water is on board).
        GameObject* lastRing = nullptr;
        for (size_t z = 0; z < built.zones.size() && z < entry->zones.size(); ++z) {
            GameObject* zone = built.zones[z].get();
            if (!zone) continue;
            if (!entry->zones[z].active && lastRing)
                if (auto* chain = lastRing->getComponent<NxtChckENB>(); !chain)
                    lastRing->addComponent<NxtChckENB>().NextCheckpointObjjj = zone->ref();
            if (entry->zones[z].kind == "checkpoint") lastRing = zone;
        }
        auto& setup = level.addComponent<CareerLevelSetup>();
        setup.entry = *entry;
        setup.layout = layout;
        setup.startScreen = s.hud.startScreen;
        setup.windowsLayer = s.hud.UICanvas;
        setup.objective = s.hud.objective;
    }
    // Aircraft 9 is not placed by the manager: it waits on the stored level's runway.
    if (storedLevel >= 0 && storedLevel < kLevels && sp1[static_cast<size_t>(storedLevel)] && s.planes[9]) {
        const engine::Transform& at = sp1[static_cast<size_t>(storedLevel)]->transform();
        s.planes[9]->transform().setPosition(at.position());
        s.planes[9]->transform().setRotation(at.rotation());
    }
    for (manager* m : managers) {
        configureManager(*m, s);
        m->LevelNames = names;
        m->Lvlspawnpointplane1 = sp1;
        m->Lvlspawnpointplane2 = sp2;
        m->Lvlspawnpointplane3and4 = sp34;
        m->Lvlspawnpointplane4and5and6and7and8 = sp48;
    }
    if (!managers.empty()) controller.managerscript = Ref<manager>(managers.front());
}

} // namespace content
