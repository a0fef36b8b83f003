/*
 * Builds a whole career scene in memory for a test and hands out handles to its objects. SetUp
 * registers the scenes; loadCareer stores the mode, level and aircraft in Keys and loads scene 2,
 * whose callback runs build(). That refills `s` and, through CareerLevelWiring, gives the same
 * objects to the manager of each level, so tests and managers look at one set. `configure` and
 * `withAds` are read inside build() and must be set before loadCareer. Each load replaces the
 * contents of `s`, so a handle needed across two loads has to be copied first.
 */
#pragma once
// A small career level scene (scene number 2) built the way the career scene builder is
// expected to build it: the level controller, one level object per career level, the windows,
// canvases, cameras, buttons and aircraft the level manager looks up; plus one landscape scene
// per level and an empty menu scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsCallerManager.h"
#include "game/missions/CareerLevelWiring.h"
#include "game/missions/GamePlayingtutorial.h"
#include "game/missions/Level.h"
#include "game/missions/LevelController.h"
#include "game/missions/manager.h"
#include "game/state/Keys.h"

namespace career_test {

using engine::GameObject;
using engine::Ref;

// Stored level indices run from 0 to 24; from 25 up there is no level object, landscape or spawn
// point.
inline constexpr int kLevels = 25;
// Sticker indices run from 0 to 15, so 16 is the first value that names none.
inline constexpr int kStickers = 16;
inline constexpr double kFrame = 1.0 / 64.0; // exact in binary, so clocks add up exactly

// Used both to register the landscape scenes and to fill LevelNames, so the name a manager asks
// for matches a registered scene.
inline std::string landscapeName(int level) {
    return "Landscape" + std::to_string(level);
}

// Spawn points sit at distinct places per level and per family so a test can tell them apart.
inline engine::Vector3 spawnAt(int family, int level) {
    // Family 3 at level 11 gives (11, 300, 0). As y is at least 100, no spawn point coincides with
    // the origin, where the aircraft are first created.
    return {static_cast<float>(level), 100.0f * static_cast<float>(family), 0.0f};
}

// The handles a test needs after a load. Tables in the tests point to its members, so a case can
// name a field before the scene is built.
struct CareerObjects {
    Ref<GameObject> controllerObject;
    Ref<LevelController> controller;
    std::vector<Ref<GameObject>> levels;
    std::vector<Ref<GameObject>> planes; // by aircraft number, 0 unused
    Ref<GameObject> uiCanvas, normalCanvas, loadingscreen, rewpanel, timeDisplay;
    Ref<GameObject> completeWindow, failWindow, pauseWindow, nextselector, nextDisabled;
    Ref<GameObject> speedUp, speedDown, throttle, hd;
    Ref<GameObject> mainCamera, twoFanCamera, boeingCamera, cockCamera, finishCamera, animCamera;
    Ref<GameObject> gearCamera1, gearCamera2, gearCamera3, gearCamera4, gearCamera7;
    Ref<GameObject> seFoker, seTwoFan, seBoeing, rain, cloud1, cloud2, cloud3, cloud4;
    Ref<GameObject> animAircraft, animCamera2;
    Ref<GameObject> left, right, mountain, tutorialObj, upanimturtl, lookat, levelcomplete;
    Ref<GameObject> collectWater, waterCollected, goods, waterKit, failureIns, landhere, smokeParent,
        smokePoint;
    Ref<engine::Text> timeText, stageText, levelText, levelTextComp, pauseCoins, failCoins, completeCoins,
        crText;
    Ref<engine::Button> cRestart, cMenu, cNext, cSkip, pRestart, pMenu, pResume, fRestart, fMenu, pauseButton,
        dropButton, cameraButton;
    Ref<engine::Slider> throttleSlider;
    std::vector<Ref<engine::Animator>> startAnimations; // by aircraft number, 0 unused
    Ref<engine::Animator> camTarget;
    Ref<engine::AudioSource> checkpointSound, victory;
    // Skies are materials and not scene objects, so they are held by shared pointer instead of by
    // Ref.
    std::shared_ptr<engine::Material> sky1, sky2, sky3, sky6, sky8, sky9, sky11, sky12, dark;
    // Empty when `withAds` is false, and also once this scene's copy has given way to a manager
    // that came over from an earlier load.
    Ref<AdsCallerManager> ads;
};

// Holds the runtime, the scene builder and the helpers that drive them. Nothing is loaded until a
// test calls loadCareer, which leaves room to set keys and options first.
class CareerSceneTest : public ::testing::Test {
  protected:
    // Set before loadCareer to change the level objects' configuration.
    std::function<void(manager&, int level)> configure;
    bool withAds = true;
    // Counts calls of the Smoke factory. build() does not reset it, so it adds up over all loads
    // of one test.
    int smokeMade = 0;
    CareerObjects s;

    void SetUp() override {
        rt.scenes().registerScene(1, "mainmenu", [](engine::Scene&) { GameObject::create("MenuRoot"); });
        // The callback runs on each load of scene 2, so each loadCareer gets newly made objects
        // and no state from the level before.
        rt.scenes().registerScene(2, "career", [this](engine::Scene&) { build(); });
        // Landscape scenes take numbers 100 to 124, clear of the menu (1) and the career scene
        // (2), so a test can tell from the build index which scene is active.
        for (int i = 0; i < kLevels; ++i)
            rt.scenes().registerScene(100 + i, landscapeName(i), [i](engine::Scene&) {
                // `i` is captured by value because the callback runs at load time, long after the
                // loop has ended. Landscape 7 thus contains "Terrain7".
                auto& land = GameObject::create("Terrain" + std::to_string(i));
                land.addComponent<Level>();
            });
    }

    // Loads the career scene as the menu would, then runs the first frame (starts).
    void loadCareer(int level, int aircraft) {
        // The keys are the only way the choice reaches the level start, so they must be written
        // before the scene loads.
        Keys::setmodedb(0);
        Keys::setWhichLevel(level);
        Keys::setcurrentplane(aircraft);
        rt.scenes().loadScene(2);
        frame();
    }

    void frame(int n = 1) { rt.advanceFrames(n, kFrame); }

    // Presses a button inside the next frame, as the event system does. A button whose handler
    // loads a scene needs this: between frames the load would replace the button mid-click.
    bool pressDuringFrame(const Ref<engine::Button>& button) {
        // A one-shot component that clicks its target in its first update and then clears it, so
        // later frames do not click again.
        struct Presser : engine::Behaviour {
            Ref<engine::Button> target;
            // Shared with the caller because the click may load another scene and destroy this
            // component. A plain member could no longer be read by then.
            std::shared_ptr<bool> fired;
            void onUpdate() override {
                if (target) *fired = target->click();
                target = nullptr;
            }
        };
        auto fired = std::make_shared<bool>(false);
        auto& p = GameObject::create("Presser").addComponent<Presser>();
        // The fields are filled between frames, before the first update can run, so the click
        // falls inside the frame stepped below.
        p.target = button;
        p.fired = fired;
        frame();
        // False means that the click returned false or that the handle was empty, as an empty
        // target is skipped.
        return *fired;
    }
    void seconds(double t) { rt.advanceSeconds(t, kFrame); }

    // Reads the static instance anew on each call, so after a reload it gives the manager of the
    // new level. A reference kept from before the load must not be used.
    manager& running() {
        EXPECT_TRUE(manager::instance);
        return *manager::instance;
    }
    // Looks at the object's own flag and ignores its parents. An empty handle counts as inactive,
    // so a false result alone does not prove that the object exists.
    bool active(const Ref<GameObject>& g) const { return g && g->activeSelf(); }
    float timeScale() const { return engine::Time::timeScale(); }

    // Declared after `s`, `configure` and `smokeMade`, so it is destroyed before them. Its scene
    // callbacks hold `this` and use those members.
    engine::Runtime rt;

  private:
    template <class T> Ref<T> add(GameObject& g) { return Ref<T>(&g.addComponent<T>()); }
    // With no parent the object is a root of the scene, and with an empty tag it keeps the default
    // one. Tags matter where game code looks objects up by them.
    Ref<GameObject> object(const std::string& name, GameObject* parent = nullptr,
                           const std::string& tag = {}) {
        auto& g = GameObject::create(name, parent);
        if (!tag.empty()) g.setTag(tag);
        return g.ref();
    }
    Ref<engine::Text> text(const std::string& name, GameObject* parent) {
        return add<engine::Text>(*object(name, parent));
    }
    Ref<engine::Button> button(const std::string& name, GameObject* parent, const std::string& tag = {}) {
        return add<engine::Button>(*object(name, parent, tag));
    }
    // The new camera object starts active; build() switches off the ones that must not be on at
    // the start.
    Ref<GameObject> camera(const std::string& name, const std::string& tag = {}) {
        auto g = object(name, nullptr, tag);
        g->addComponent<engine::Camera>();
        return g;
    }
    Ref<engine::AudioSource> sound(const std::string& name, const std::string& tag) {
        return add<engine::AudioSource>(*object(name, nullptr, tag));
    }

    void build();
};

// Makes the objects first, then the wiring that refers to them, then the level objects that
// receive the wiring, and at the end the controller that receives the levels. The order matters
// because the wiring and the controller take handles that must already be filled.
inline void CareerSceneTest::build() {
    // The level list grows by push_back, so without this reset a second load would leave 50
    // entries, the first 25 of them from the old scene.
    s = CareerObjects{};
    if (withAds) {
        auto ads = object("AdsCallerManager");
        s.ads = add<AdsCallerManager>(*ads);
    }

    // Flying controls.
    s.normalCanvas = object("NormanlCanvas", nullptr, "NCanvas");
    s.normalCanvas->addComponent<engine::Canvas>();
    GameObject* nc = s.normalCanvas.get();
    s.pauseButton = button("Pausebtn", nc);
    s.cameraButton = button("CameraButton", nc, "Cambtn");
    s.dropButton = button("DropButton", nc);
    s.speedUp = object("SpeedUp", nc);
    s.speedDown = object("SpeedDown", nc);
    s.throttle = object("Throtle", nc, "Power");
    // The slider sits on the tagged throttle object itself, so the tag and `throttleSlider` lead
    // to the same place.
    s.throttleSlider = add<engine::Slider>(*s.throttle);
    s.timeDisplay = object("time", nc);
    s.timeText = text("TimeText", s.timeDisplay.get());
    s.stageText = text("stagetimetext", nc);

    s.hd = object("HD", nullptr, "hd");
    s.hd->addComponent<engine::Canvas>();

    // Windows; they start shown and the manager hides them.
    s.uiCanvas = object("UICanvas");
    GameObject* ui = s.uiCanvas.get();
    s.completeWindow = object("MissionComplete", ui, "MC");
    s.cRestart = button("CRestart", s.completeWindow.get());
    s.cMenu = button("CMenu", s.completeWindow.get());
    s.cNext = button("CNext", s.completeWindow.get());
    s.cSkip = button("CSkip", s.completeWindow.get());
    s.nextselector = object("nextselector", s.completeWindow.get());
    s.nextDisabled = object("NextDisabled", s.completeWindow.get());
    s.nextDisabled->setActive(false);
    s.completeCoins = text("ComTxt", s.completeWindow.get());
    s.crText = text("CRTEXT", s.completeWindow.get());
    s.levelTextComp = text("levelTextComp", s.completeWindow.get());
    s.failWindow = object("FailWindow", ui, "Fail");
    s.fRestart = button("FRestart", s.failWindow.get());
    s.fMenu = button("FMenu", s.failWindow.get());
    s.failCoins = text("FailTxt", s.failWindow.get());
    s.pauseWindow = object("PauseWindow", ui, "Pause");
    s.pRestart = button("PRestart", s.pauseWindow.get());
    s.pMenu = button("PMenu", s.pauseWindow.get());
    s.pResume = button("PResume", s.pauseWindow.get());
    s.pauseCoins = text("PauseTxt", s.pauseWindow.get());
    s.rewpanel = object("rewpanel", ui);
    s.rewpanel->setActive(false);
    s.levelText = text("levelText", ui);
    s.loadingscreen = object("loadingscreen");
    s.loadingscreen->setActive(false);

    // Cameras.
    s.mainCamera = camera("MainCamera", "MainCamera");
    s.twoFanCamera = camera("MainCameratwofan");
    s.boeingCamera = camera("MainCameraboeing");
    s.cockCamera = camera("CockCamera", "CockCamera");
    s.finishCamera = camera("finishviewcamera");
    s.animCamera = camera("AnimCamera");
    // CockCamera is not in this list and stays on, so the tests can see that the level start
    // switches it off. The list holds pointers to the handles, which avoids copying them.
    for (auto* g : {&s.mainCamera, &s.twoFanCamera, &s.boeingCamera, &s.finishCamera, &s.animCamera})
        (*g)->setActive(false);
    s.gearCamera1 = camera("Gearupanimationcamera1");
    s.gearCamera2 = camera("Gearupanimationcamera2");
    s.gearCamera3 = camera("Gearupanimationcamera3");
    s.gearCamera4 = camera("Gearupanimationcamera4");
    s.gearCamera7 = camera("Gearupanimationcamera7");
    // All off, so a gear camera that is on later was switched on by the gear-up sequence.
    for (auto* g : {&s.gearCamera1, &s.gearCamera2, &s.gearCamera3, &s.gearCamera4, &s.gearCamera7})
        (*g)->setActive(false);

    // Sounds and task objects found by tag.
    s.checkpointSound = sound("CheckpointSound", "CPS");
    // No handle is kept for this sound or the next, as both can be found by tag.
    sound("NotificationSound", "Noti");
    sound("TouchdownSound", "LandingSound");
    // Carries no tag of its own; the controller gets it through its `victory` field below.
    s.victory = sound("Victory", "Untagged");
    // Starts on, so a test can see that the level start hides it.
    s.collectWater = object("CollectWater", nullptr, "CWater");
    s.waterCollected = object("WaterCollected", nullptr, "WaterC");
    s.goods = object("GoodsLoad", nullptr, "Goods");
    s.waterKit = object("waterKit");
    s.waterKit->setActive(false);

    // Fast-forward effects, weather.
    s.seFoker = object("SEFoker");
    s.seTwoFan = object("SETwoFan");
    s.seBoeing = object("SEBoeing");
    // Rain and the clouds start on, so a dry level passes only if its start really switches the
    // rain off.
    s.rain = object("Rain");
    s.cloud1 = object("cloud1");
    s.cloud2 = object("cloud2");
    s.cloud3 = object("cloud3");
    s.cloud4 = object("cloud4");
    for (auto* g : {&s.seFoker, &s.seTwoFan, &s.seBoeing})
        (*g)->setActive(false);

    // Start screen, tutorial and the landing-choice volumes.
    s.left = object("Left");
    s.right = object("Right");
    s.mountain = object("Mountain");
    s.tutorialObj = object("TutorialObj");
    s.upanimturtl = object("upanimturtl");
    s.upanimturtl->setActive(false);
    s.lookat = object("LookAtZone", nullptr, "lookat");
    // This volume starts enabled and the level-complete volume below starts disabled, so either
    // landing choice makes a change that a test can see.
    s.lookat->addComponent<engine::BoxCollider>().setIsTrigger(true);
    s.levelcomplete = object("LevelCompleteZone", nullptr, "levelcomplete");
    s.levelcomplete->addComponent<engine::BoxCollider>().setIsTrigger(true);
    s.levelcomplete->getComponent<engine::BoxCollider>()->enabled = false;

    // Engine problem.
    s.failureIns = object("FailureIns");
    s.failureIns->setActive(false);
    s.landhere = object("Landhere");
    s.landhere->setActive(false);
    s.smokeParent = object("SmokeParent");
    s.smokePoint = object("SmokePoint");
    // Three different values, so a swapped axis or a position that was never copied shows in the
    // smoke test.
    s.smokePoint->transform().setLocalPosition({1, 2, 3});

    // Aircraft 1..9 with three sticker holders of 16 stickers each, and their start animations.
    s.planes.resize(10);
    // Ten entries let the aircraft number serve as the index. Slot 0 stays an empty handle, which
    // is what a stored aircraft number of 0 finds.
    s.startAnimations.resize(10);
    for (int a = 1; a <= 9; ++a) {
        auto plane = object("Plane" + std::to_string(a), nullptr, "Player");
        plane->addComponent<engine::Rigidbody>().setUseGravity(false); // stays where it was put
        plane->addComponent<engine::TweenAnimation>().enabled = false;
        // The order fixes the child positions 0, 1 and 2 by which the sticker test finds the
        // holders, so a new holder must go at the end.
        for (const char* holder : {"LeftWing", "RightWing", "Tail"}) {
            auto h = object(holder, plane.get());
            // Stickers are added in order, so the child position equals the sticker number. All
            // start off, and one that is on was applied by the level start.
            for (int k = 0; k < kStickers; ++k)
                object("Sticker" + std::to_string(k), h.get())->setActive(false);
        }
        if (a == 9) plane->addComponent<GamePlayingtutorial>(); // the tutorial aircraft
        // All nine aircraft start off, so the one found on after loading was chosen by the level
        // start.
        plane->setActive(false);
        s.planes[a] = plane;
        auto anim = object("StartAnimation" + std::to_string(a));
        s.startAnimations[a] = add<engine::Animator>(*anim);
        // Off until letsplay, so a test can tell which aircraft's animation was started.
        s.startAnimations[a]->enabled = false;
    }
    s.animAircraft = object("AnimAircraft");
    s.animCamera2 = object("Animcamera");
    s.camTarget = add<engine::Animator>(*object("CamTarget_1"));
    s.camTarget->enabled = false;

    // The first entry spells out std::pair so that the element type can be deduced; the entries in
    // bare braces then take that type.
    for (auto [sky, name] : {std::pair{&s.sky1, "sky1"},
                             {&s.sky2, "sky2"},
                             {&s.sky3, "sky3"},
                             {&s.sky6, "sky6"},
                             {&s.sky8, "sky8"},
                             {&s.sky9, "sky9"},
                             {&s.sky11, "sky11"},
                             {&s.sky12, "sky12"},
                             {&s.dark, "dark"}})
        *sky = engine::Material::create(name);

    // Per-level spawn points, one family after another.
    std::vector<std::vector<Ref<GameObject>>> spawns(4);
    // `f` counts from 0 and families from 1. For f = 1 and l = 11 this makes "Spawn2_11" at (11,
    // 200, 0), turned 20 degrees about y.
    for (int f = 0; f < 4; ++f)
        for (int l = 0; l < kLevels; ++l) {
            auto p = object("Spawn" + std::to_string(f + 1) + "_" + std::to_string(l));
            p->transform().setPosition(spawnAt(f + 1, l));
            p->transform().setRotation(engine::Quaternion::euler(0, 10.0f * static_cast<float>(f + 1), 0));
            // Levels are added in ascending order, so the position within a family's list is the
            // level index.
            spawns[static_cast<size_t>(f)].push_back(p);
        }

    // What every level object's manager is wired to, as the career scene builder wires it.
    CareerLevelWiring w;
    // Added in level order, so entry 7 is "Landscape7", the scene name that level 7 needs.
    for (int i = 0; i < kLevels; ++i)
        w.LevelNames.push_back(landscapeName(i));
    // `spawns[f]` holds family f + 1, whatever aircraft numbers the field names suggest. The spawn
    // test expects aircraft 1 and 4 at family 1, 5 at family 2, 6 and 7 at family 3 and 8 at
    // family 4.
    w.Lvlspawnpointplane1 = spawns[0];
    w.Lvlspawnpointplane2 = spawns[1];
    w.Lvlspawnpointplane3and4 = spawns[2];
    w.Lvlspawnpointplane4and5and6and7and8 = spawns[3];
    // Takes over the empty slot 0 as well, so managers index by aircraft number just as the tests
    // do.
    w.planes = s.planes;
    w.startAnimations = s.startAnimations;
    w.AnimAircraft = s.animAircraft;
    w.Animcamera = s.animCamera2;
    w.skyboxlevel1 = s.sky1;
    w.skyboxlevel2 = s.sky2;
    w.skyboxlevel3 = s.sky3;
    w.skyboxlevel6 = s.sky6;
    w.skyboxlevel8 = s.sky8;
    w.skyboxlevel9 = s.sky9;
    w.skyboxlevel11 = s.sky11;
    w.skyboxlevel12 = s.sky12;
    w.skyboxdark = s.dark;
    w.Rain = s.rain;
    w.cloud1 = s.cloud1;
    w.cloud2 = s.cloud2;
    w.cloud3 = s.cloud3;
    w.cloud4 = s.cloud4;
    w.MainCamera = s.mainCamera;
    w.MainCameratwofan = s.twoFanCamera;
    w.MainCameraboeing = s.boeingCamera;
    w.finishviewcamera = s.finishCamera;
    w.AnimCamera = s.animCamera;
    w.Gearupanimationcamera1 = s.gearCamera1;
    w.Gearupanimationcamera2 = s.gearCamera2;
    w.Gearupanimationcamera3 = s.gearCamera3;
    w.Gearupanimationcamera4 = s.gearCamera4;
    w.Gearupanimationcamera7 = s.gearCamera7;
    w.CamTarget_1 = s.camTarget;
    w.loadingscreen = s.loadingscreen;
    w.NormanlCanvas = s.normalCanvas;
    w.UICanvas = s.uiCanvas;
    w.rewpanel = s.rewpanel;
    w.time = s.timeDisplay;
    w.TimeText = s.timeText;
    w.stagetimetext = s.stageText;
    w.levelText = s.levelText;
    w.levelTextComp = s.levelTextComp;
    w.CRestart = s.cRestart;
    w.CMenu = s.cMenu;
    w.CNext = s.cNext;
    w.CSkip = s.cSkip;
    w.PRestart = s.pRestart;
    w.PMenu = s.pMenu;
    w.PResume = s.pResume;
    w.FRestart = s.fRestart;
    w.FMenu = s.fMenu;
    w.Pausebtn = s.pauseButton;
    w.DropButton = s.dropButton;
    w.NextDisabled = s.nextDisabled;
    w.nextselector = s.nextselector;
    w.Throtle = s.throttle;
    w.SpeedUp = s.speedUp;
    w.SpeedDown = s.speedDown;
    w.SEFoker = s.seFoker;
    w.SETwoFan = s.seTwoFan;
    w.SEBoeing = s.seBoeing;
    w.waterKit = s.waterKit;
    w.Left = s.left;
    w.Right = s.right;
    w.Mountain = s.mountain;
    w.TutorialObj = s.tutorialObj;
    w.upanimturtl = s.upanimturtl;
    w.FailureIns = s.failureIns;
    w.Landhere = s.landhere;
    w.ParentOBj = s.smokeParent;
    w.SmokePoint = s.smokePoint;
    // Stands in for a smoke prefab: it counts each call and creates the object under the parent it
    // is given, so a test can check both how often and where smoke appears.
    w.Smoke = [this](GameObject* parent) {
        ++smokeMade;
        return &GameObject::create("Smoke", parent);
    };

    // The level objects, inactive until the controller picks one.
    for (int l = 0; l < kLevels; ++l) {
        auto lvl = object("Level" + std::to_string(l));
        auto& m = lvl->addComponent<manager>();
        // The common wiring goes in first and `configure` runs after it, so a test's own settings
        // win over the defaults.
        w.apply(m);
        if (configure) configure(m, l);
        // Switched off while the scene is still being built, so the level that is on afterwards is
        // the one the controller picked.
        lvl->setActive(false);
        // Pushed in order, so the position in `levels` is the stored level index.
        s.levels.push_back(lvl);
    }

    // The level controller last, as the scene's own loader.
    s.controllerObject = object("LevelController");
    auto& c = s.controllerObject->addComponent<LevelController>();
    // Both lists get the same handles, so an index means the same level in either.
    c.LevelIns = s.levels;
    c.Level = s.levels;
    // Set to level 0's manager at first. The first test loads level 7 and expects the controller
    // to have replaced it with that level's manager.
    c.managerscript = s.levels[0]->getComponent<manager>();
    c.PauseTxt = s.pauseCoins;
    c.FailTxt = s.failCoins;
    c.ComTxt = s.completeCoins;
    c.CRTEXT = s.crText;
    c.victory = s.victory;
    s.controller = Ref<LevelController>(&c);
}

} // namespace career_test
