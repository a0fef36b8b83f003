/*
 * Assembles the career scene entirely in code when the scene manager runs the registered builder.
 * build() reads the level table, then creates the screens, their helpers, the aircraft and the
 * effects, collecting references to them in one CareerLevelWiring. Each level index gets a level
 * object with its own manager, but only the stored level gets a route, a landscape and the
 * components that run the flight. The wiring is still being filled while the levels are created,
 * so it is applied to the managers after that loop. Translation comes last, when the labels made
 * here already exist.
 */
#include "content/career/CareerScene.h"
#include "content/props/SceneEffects.h"
#include "content/text/PhraseBook.h"
#include "content/landscape/SkyLighting.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ads/AdsCallerSetup.h"
#include "content/career/CareerCameras.h"
#include "content/career/CareerHud.h"
#include "content/career/CareerLevelSetup.h"
#include "content/career/EngineTrouble.h"
#include "content/career/FireEffects.h"
#include "content/career/CheckpointPointer.h"
#include "content/career/DroppedLoad.h"
#include "content/career/FailReason.h"
#include "content/career/FirstFlightCoach.h"
#include "content/career/FireDrop.h"
#include "content/career/FlightWatch.h"
#include "content/career/FlyingKeys.h"
#include "content/career/HintStack.h"
#include "content/career/HudInputWatch.h"
#include "content/career/LevelSceneParts.h"
#include "content/career/RainCurtain.h"
#include "content/props/WeatherSprites.h"
#include "content/landscape/LandscapeLibrary.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelTableFolder.h"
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
#include "game/missions/CareerLevelWiring.h"
#include "game/missions/EngineFailureTrigger.h"
#include "game/missions/LevelController.h"
#include "game/missions/NxtChckENB.h"
#include "game/missions/totoani.h"
#include "game/missions/GamePlayingtutorial.h"
#include "game/missions/manager.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

// Each call makes a new emitter under the given parent. At 25 particles a second, each living 3 s,
// a plume settles at about 75 particles.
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

// The career scene's own objects for the level managers: its screens, cameras, aircraft and
// skies, in the one wiring the tests' career scene uses too.
CareerLevelWiring wiringOf(const CareerHud& h, const CareerCameras& c,
                           const std::vector<Ref<GameObject>>& planes) {
    // Covers what the HUD, the cameras and the aircraft can supply. build() still has to add the
    // failure beep, the rain, the clouds, the level names and the spawn points before the wiring
    // is applied.
    CareerLevelWiring w;
    w.planes = planes;
    // Same length as `planes`, so index `a` means the same aircraft in both lists; an empty
    // aircraft slot leaves its animation slot empty too.
    w.startAnimations.resize(planes.size());
    for (size_t a = 0; a < planes.size(); ++a)
        if (planes[a]) w.startAnimations[a] = planes[a]->getComponent<engine::Animator>();
    // Nine materials drawn from five sky kinds: some slots share a kind (three are Storm, two Day,
    // two Dusk), but each has its own material and name.
    w.skyboxlevel1 = engine::Material::sky(engine::SkyKind::Day, "skyboxlevel1");
    w.skyboxlevel2 = engine::Material::sky(engine::SkyKind::Cloudy, "skyboxlevel2");
    w.skyboxlevel3 = engine::Material::sky(engine::SkyKind::Day, "skyboxlevel3");
    w.skyboxlevel6 = engine::Material::sky(engine::SkyKind::Storm, "skyboxlevel6");
    w.skyboxlevel8 = engine::Material::sky(engine::SkyKind::Storm, "skyboxlevel8");
    w.skyboxlevel9 = engine::Material::sky(engine::SkyKind::Dusk, "skyboxlevel9");
    w.skyboxlevel11 = engine::Material::sky(engine::SkyKind::Storm, "skyboxlevel11");
    w.skyboxlevel12 = engine::Material::sky(engine::SkyKind::Dusk, "skyboxlevel12");
    w.skyboxdark = engine::Material::sky(engine::SkyKind::Night, "skyboxdark");

    w.MainCamera = c.MainCamera;
    w.MainCameratwofan = c.MainCameratwofan;
    w.MainCameraboeing = c.MainCameraboeing;
    w.finishviewcamera = c.finishviewcamera;
    w.AnimCamera = c.AnimCamera;
    w.Gearupanimationcamera1 = c.Gearupanimationcamera1;
    w.Gearupanimationcamera2 = c.Gearupanimationcamera2;
    w.Gearupanimationcamera3 = c.Gearupanimationcamera3;
    w.Gearupanimationcamera4 = c.Gearupanimationcamera4;
    w.Gearupanimationcamera7 = c.Gearupanimationcamera7;
    w.CamTarget_1 = c.CamTarget_1;

    w.loadingscreen = h.loadingscreen;
    w.NormanlCanvas = h.NormanlCanvas;
    w.UICanvas = h.UICanvas;
    w.rewpanel = h.rewpanel;
    w.Adsbreakss = h.Adsbreakss;
    w.time = h.time;
    w.TimeText = h.TimeText;
    w.stagetimetext = h.stagetimetext;
    w.levelText = h.levelText;
    w.levelTextComp = h.levelTextComp;
    w.Left = h.Left;
    w.Right = h.Right;
    w.Mountain = h.Mountain;
    w.CRestart = h.CRestart;
    w.CMenu = h.CMenu;
    w.CNext = h.CNext;
    w.CSkip = h.CSkip;
    w.PRestart = h.PRestart;
    w.PMenu = h.PMenu;
    w.PResume = h.PResume;
    w.FRestart = h.FRestart;
    w.FMenu = h.FMenu;
    w.Pausebtn = h.Pausebtn;
    w.DropButton = h.DropButton;
    w.NextDisabled = h.NextDisabled;
    w.nextselector = h.nextselector;
    // The two gear objects go by different names in the HUD and in the wiring; the other HUD
    // fields keep one name on both sides.
    w.gearupobjM1 = h.gearUp;
    w.geardownobjM1 = h.gearDown;
    w.Throtle = h.Throtle;
    w.SpeedUp = h.SpeedUp;
    w.SpeedDown = h.SpeedDown;
    // The function itself is stored, not a finished object, so smoke exists only once somebody
    // calls it with a parent.
    w.Smoke = makeSmoke;
    w.FailureIns = h.FailureIns;
    w.Landhere = h.Landhere;
    w.TutorialObj = h.TutorialObj;
    w.upanimturtl = h.upanimturtl;
    w.steady = h.steady;
    w.lftright = h.lftright;
    w.updowntag = h.updowntag;
    w.waterKit = h.waterKit;
    return w;
}

// The water let go over a fire: a curtain of spray that falls with the load.
GameObject& waterLoad() {
    GameObject& water = GameObject::create("WaterLoad");
    water.setTag(tags::Water);
    GameObject& spray = GameObject::create("Spray", &water);
    // The quarter turn about x tips the cone's axis from level to vertical, so the spray follows
    // the fall.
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
    // In world space, drops already let go stay behind as the load moves on, which draws the
    // curtain out. 160 a second living 1.4 s gives about 224 in the air.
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
FireDrop& wireHud(const CareerHud& h) {
    // Each entry is a HUD object followed by its wordings in a fixed order: the first names
    // keyboard keys, the third gamepad sticks and buttons, and the middle one neither. Keep that
    // order when adding a hint.
    LevelSceneParts::watchInput(
        h, {
               LevelSceneParts::takeOffWording(h),
               {h.steady, "Let go of the keys: the aircraft flies level",
                "Let go of the stick: the aircraft flies level",
                "Let go of the stick: the aircraft flies level"},
               {h.lftright, "Left and right (A, D) bank the aircraft into a turn",
                "Left and right bank the aircraft into a turn",
                "Push the left stick left or right to bank into a turn"},
               {h.updowntag, "Down (S) lifts the nose, up (W) lowers it",
                "Pull to lift the nose, push to lower it",
                "Pull the left stick back to lift the nose, push it to lower it"},
               {h.upanimturtl, "Press G to lower the gear, Ctrl to throttle back and land",
                "Lower the gear and throttle back to land",
                "Press Y to lower the gear, LT to throttle back and land"},
           });
    h.hints->addComponent<HintStack>();
    h.pointer->addComponent<CheckpointPointer>();
    // One object carries the flight-long watchers. The FireDrop on it is returned by reference
    // because build() hands it on to the fire effects; the object owns it.
    GameObject& watch = GameObject::create("FlightWatch");
    watch.addComponent<FlightWatch>().warning = h.boundary;
    auto& fire = watch.addComponent<FireDrop>();
    fire.water = waterLoad().ref();
    fire.notice = h.fireNotice;
    watch.addComponent<FlyingKeys>();
    return fire;
}

// The crate's centre is at 0.9 with a height of 1.8, so its base rests on the object's origin. The
// red post is centred at 2.3 with a height of 1.2, reaching from 1.7 to 2.9, so it sinks 0.1 into
// the lid and leaves no gap.
GameObject& goodsLoad() {
    GameObject& goods = GameObject::create("Goods");
    goods.setTag(tags::Goods);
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
    return LevelTableFolder::table("career.json");
}

void CareerScene::registerScenes(engine::SceneManager& scenes, std::string careerTable) {
    // The path is moved into the callback, which then owns it, so the caller's string need not
    // outlive registration. The table is read again whenever the callback runs.
    scenes.registerScene(kSceneNumber, kSceneName,
                         [table = std::move(careerTable)](engine::Scene&) { build(table); });
}

// The order follows the data: the HUD comes before the helpers and the fleet that use it, and the
// effects need both the flown aircraft and the FireDrop from wireHud().
void CareerScene::build(const std::string& careerTable) {
    LevelTableResult loaded = loadLevelTable(careerTable);
    // A failed load is logged but does not stop the build: the screens and aircraft still appear,
    // and each level index then takes the no-entry path below.
    if (!loaded.ok()) engine::Log::error(loaded.error.text());

    // First, so the level managers find it when they are created.
    AdsCallerSetup::build();
    // This state is not tied to a scene object, so a reason left from an earlier flight would
    // otherwise carry over into this one.
    FailReason::clear();
    const CareerHud hud = CareerHud::build();
    FireDrop& fireDrop = wireHud(hud);
    LevelFleet fleet = LevelSceneParts::buildFleet(hud);
    const FireEffects effects =
        FireEffects::build(hud, fleet.planes[static_cast<size_t>(fleet.flown)].get(), fireDrop);
    // `fleet.flown` must be a valid index into `fleet.planes`, as the indexing is unchecked; the
    // slot itself may be empty, hence the test.
    if (GameObject* plane = fleet.planes[static_cast<size_t>(fleet.flown)].get()) {
        // The "fireon" volume ahead of a fire shows the notice.
        plane->getComponent<AeroplaneController>()->fireonnotification = hud.fireNotice;
        if (fleet.flown == state::kLastAircraft) {
            // The tutorial aircraft carries its own hints and landing notice.
            auto& tutorial = plane->addComponent<GamePlayingtutorial>();
            // The HUD has a single hint for left and right, so both fields point to the same
            // object.
            tutorial.LeftImage = hud.lftright;
            tutorial.RightImage = hud.lftright;
            tutorial.AeroplaneSlider = hud.Throtle;
            tutorial.landhereuitext = hud.Landhere;
        }
    }
    CareerLevelWiring wiring = wiringOf(hud, fleet.cams, fleet.planes);

    LevelSceneParts::levelSounds();
    wiring.FailureBeep =
        Ref<engine::AudioSource>(&sceneSound("FailureBeep", nullptr, engine::AudioClip::beep(660.0f, 0.6f)));

    GameObject::create("Sky Lighting").addComponent<SkyLighting>();
    goodsLoad();
    // Denser than the other modes' rain: streaks through a smaller box (RainCurtain keeps it over
    // the camera).
    LevelSceneParts::RainLook rain;
    // At speed 55 for 1.4 s a streak travels 77 units, nearly the whole 80-unit box. A rate of
    // 1000 keeps about 1400 streaks alive.
    rain.box = 80.0f;
    rain.color = {0.78f, 0.82f, 0.95f, 0.75f};
    rain.speed = 55.0f;
    rain.lifetime = 1.4f;
    rain.rate = 1000.0f;
    wiring.Rain = LevelSceneParts::simpleRain(rain);
    // The pairs hold addresses of the wiring's own fields, so the assignment through `cloud` fills
    // the wiring itself and not a copy.
    for (auto [cloud, name] : {std::pair{&wiring.cloud1, "cloud1"},
                               {&wiring.cloud2, "cloud2"},
                               {&wiring.cloud3, "cloud3"},
                               {&wiring.cloud4, "cloud4"}}) {
        GameObject& g = GameObject::create(name);
        g.setActive(false);
        *cloud = g.ref();
    }

    // The level objects, one per career level; only the stored level's becomes active, and
    // only that one is built into the world (the next level loads the scene again).
    LevelController& controller = LevelSceneParts::levelController(hud);
    // Counted from 0, while object names count from 1: a stored value of 6 selects \"Level7\".
    const int storedLevel = Keys::WhichLevel();
    // The per-level lists get their full length up front because the loop writes by index; levels
    // that are not built keep empty spawn points.
    wiring.LevelNames.resize(kLevels);
    auto& sp1 = wiring.Lvlspawnpointplane1;
    auto& sp2 = wiring.Lvlspawnpointplane2;
    auto& sp34 = wiring.Lvlspawnpointplane3and4;
    auto& sp48 = wiring.Lvlspawnpointplane4and5and6and7and8;
    for (auto* list : {&sp1, &sp2, &sp34, &sp48})
        list->resize(kLevels);
    std::vector<manager*> managers;
    for (int i = 0; i < kLevels; ++i) {
        const LevelEntry* entry = loaded.ok() ? loaded.table->find(i) : nullptr;
        GameObject& level = GameObject::create("Level" + std::to_string(i + 1));
        // Switched off before any component is added. The manager gets its wiring only after this
        // loop, so a level activated sooner would start without it.
        level.setActive(false);
        controller.LevelIns.push_back(level.ref());
        controller.Level.push_back(level.ref());
        // These three lists are filled before any `continue`, which keeps their indices in step
        // with the level number. The numeric arguments vary by level: index 5 gives 4.0 and 16.
        controller.conver.push_back(LevelSceneParts::briefing(
            i == storedLevel, 3.0f + static_cast<float>(i % 4), 11u + static_cast<uint32_t>(i)));
        manager& m = level.addComponent<manager>();
        // Recorded before the entry check, so a level without data is still wired.
        managers.push_back(&m);
        if (!entry) {
            engine::Log::error(engine::Log::cat("career: no level ", i, " in ", careerTable));
            continue;
        }
        // Set ahead of the stored-level test, so the names cover each level with an entry, not
        // just the one being built.
        wiring.LevelNames[static_cast<size_t>(i)] = entry->landscape;
        LevelSceneParts::takeFlags(m, *entry);
        m.racebool = entry->flags.racebool;
        // A career goods or water level arms its own drop: the contact handler only does it in
        // the other modes (and on "Level7" through its automatic water drop).
        if (m.Goods || (m.FireFightee && level.name() != objectnames::Level7)) m.DropArea = true;
        // From here on the work is for the stored level only; the flags above are needed on the
        // others too.
        if (i != storedLevel) continue;

        // Ownership is shared: CareerLevelSetup keeps its own pointer, because it still needs the
        // layout after build() has returned, when the landscape finishes loading.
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
            if (zone && zone->name() == objectnames::EngineFailure)
                zone->addComponent<EngineFailureTrigger>();
        // A zone that starts hidden appears when the checkpoint before it is passed (the drop
        // only once the water is on board).
        GameObject* lastRing = nullptr;
        // Built zones and table zones are matched by index. With ring 0 visible and rings 1 and 2
        // hidden, ring 0 gets a link to ring 1, and ring 1 a link to ring 2. A ring holds one
        // link, to the first hidden zone after it.
        for (size_t z = 0; z < built.zones.size() && z < entry->zones.size(); ++z) {
            GameObject* zone = built.zones[z].get();
            if (!zone) continue;
            if (!entry->zones[z].active && lastRing && !lastRing->getComponent<NxtChckENB>())
                lastRing->addComponent<NxtChckENB>().NextCheckpointObjjj = zone->ref();
            // Updated after the link test, so a hidden ring is tied to the ring before it and
            // never to itself.
            if (entry->zones[z].kind == "checkpoint") lastRing = zone;
        }
        level.addComponent<EngineTrouble>();
        // Must sit on the same object as the manager, which it looks up with getComponent. Its
        // onAwake reads the fields below, so they have to be set while the level is inactive.
        auto& setup = level.addComponent<CareerLevelSetup>();
        // Copied by value, since the loaded table is local to build() and gone when it returns.
        setup.entry = *entry;
        setup.layout = layout;
        setup.startScreen = hud.startScreen;
        setup.lifeCard = hud.lifeCard;
        // The same object the managers receive as their UICanvas, so both sides switch one layer.
        setup.windowsLayer = hud.UICanvas;
        setup.objective = hud.objective;
        setup.thunder = effects.thunder;
        setup.aircraftName = hud.aircraftName;
        setup.levelFacts = hud.levelFacts;
        // Reached only when the first level is also the stored one; other flights get neither
        // helper.
        if (i == 0) {
            // The first flight teaches: hints stay until done, a finger shows the power slider.
            auto& coach = level.addComponent<FirstFlightCoach>();
            coach.startScreen = hud.startScreen;
            coach.gearDownArrow = hud.Pointer2;
            level.addComponent<totoani>().tutofinger = hud.powerFinger;
        }
        // Aircraft 9 is not placed by the manager: it waits on the stored level's runway.
        LevelSceneParts::waitOn(fleet, {9}, built.spawnpointplane1);
    }
    // Runs after the loop because the names and spawn points are complete only now; applying the
    // wiring inside it would give the earlier managers half-filled lists.
    for (manager* m : managers)
        wiring.apply(*m);
    if (!managers.empty()) controller.managerscript = Ref<manager>(managers.front());
    // Every fixed label of the level screens reads in the player's language.
    PhraseBook::translateScene();
}

} // namespace content
