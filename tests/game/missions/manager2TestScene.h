/*
 * Gives the race tests a fixture that can load a race and reach its objects. loadRace() stores the
 * chosen race and aircraft, loads scene 3, whose registered callback runs build(), and then lets
 * time pass until the race's manager is awake. From there running() gives the manager to act on,
 * and s the objects to check. Each load replaces the contents of s, so copies taken from it before
 * a load refer to the former scene.
 */
#pragma once
// A small race level scene (scene number 3): the level controller and one level object per
// race with its manager, wired the way the race scene builder wires them, each race with one
// opponent waiting on the grid; plus an empty landscape scene per race and an empty menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsCallerManager.h"
#include "game/missions/LevelController.h"
#include "game/missions/manager2.h"
#include "game/state/Keys.h"
#include "game/traffic/TrafficController.h"

namespace race_test {

using engine::GameObject;
using engine::Ref;

// Together with kFirst this spans races 25 to 35; entry i of a per-race list belongs to race
// kFirst + i.
inline constexpr int kRaces = 11;
inline constexpr int kFirst = 25;
inline constexpr double kFrame = 1.0 / 64.0; // exact in binary, so clocks add up exactly

// References to what the latest build() created. levels, groups and opponents are indexed by race
// number minus kFirst, while planes is indexed by aircraft number, with entry 0 left unset.
struct RaceObjects {
    Ref<LevelController> controller;
    std::vector<Ref<GameObject>> levels, groups;
    std::vector<Ref<TrafficController>> opponents; // one per race
    std::vector<Ref<GameObject>> planes;
    Ref<GameObject> normalCanvas, uiCanvas, completeWindow, failWindow, pauseWindow, loadingscreen;
    Ref<GameObject> speedUp, speedDown, throttle, startcounting, throttlepoint, tutorialObj, rain;
    Ref<GameObject> nextselector, nextDisabled, mainCamera, finishCamera, wingCamera, rateUs;
    Ref<engine::Slider> throttleSlider;
    Ref<engine::Text> startCountText;
    Ref<engine::Button> ncNext, ncSkip, ncRestart, ncMenu, pauseButton, npResume;
    std::shared_ptr<engine::Material> sb, sbb, sbbb, cloudy, skyboxcloud;
};

// Base fixture for the race tests. Set withAds before loading, since build() reads it; the frame
// helpers step the runtime in units of kFrame.
class RaceSceneTest : public ::testing::Test {
  protected:
    // Declared before rt and therefore destroyed after it, so the references still exist while the
    // runtime shuts down.
    RaceObjects s;
    engine::Runtime rt;
    bool withAds = false; // the advertising manager in the scene, as the real race scene has it

    void SetUp() override {
        rt.scenes().registerScene(1, "mainmenu", [](engine::Scene&) { GameObject::create("MenuRoot"); });
        // The callback runs on each load of scene 3, so every race begins with newly created
        // objects. It captures this, which is fine as long as the runtime lives inside the
        // fixture.
        rt.scenes().registerScene(3, "race", [this](engine::Scene&) { build(); });
        // One landscape per race, numbered 200 to 210. The names have to match the list that
        // build() hands to the managers as LevelNamesRace.
        for (int i = 0; i < kRaces; ++i)
            rt.scenes().registerScene(200 + i, "RaceLand" + std::to_string(i),
                                      [](engine::Scene&) { GameObject::create("Terrain"); });
    }

    // Loads the race scene as the menu would; the level object wakes 3 s later.
    void loadRace(int R, int aircraft = 1) {
        // The keys must be stored before the load, because the scene takes its race and aircraft
        // from them while it starts.
        Keys::setmodedb(1);
        Keys::setRWhichLevel(R);
        Keys::setcurrentplane(aircraft);
        engine::Time::setTimeScale(1.0f); // a window left open in the last race froze time
        rt.scenes().loadScene(3);
        // The extra 0.1 s puts the caller safely behind the 3 s wake-up, so running() has a
        // manager to return.
        seconds(3.1);
    }
    void frame(int n = 1) { rt.advanceFrames(n, kFrame); }
    void seconds(double t) { rt.advanceSeconds(t, kFrame); }
    // Valid after loadRace() has finished; before that, the level object is still inactive and its
    // manager asleep.
    manager2& running() {
        EXPECT_TRUE(manager2::instance);
        return *manager2::instance;
    }
    // Treats an unset reference as inactive. It looks at the object's own flag, so a window can
    // count as active while its parent canvas is off.
    static bool active(const Ref<GameObject>& g) { return g && g->activeSelf(); }
    static float timeScale() { return engine::Time::timeScale(); }

  private:
    // Creates an object and tags it if a tag is given; an empty tag leaves it untagged.
    Ref<GameObject> object(const std::string& name, GameObject* parent = nullptr,
                           const std::string& tag = {}) {
        auto& g = GameObject::create(name, parent);
        if (!tag.empty()) g.setTag(tag);
        return g.ref();
    }
    template <class T> Ref<T> add(const Ref<GameObject>& g) { return Ref<T>(&g->addComponent<T>()); }
    Ref<engine::Button> button(const std::string& name, GameObject* parent) {
        return add<engine::Button>(object(name, parent));
    }

    void build() {
        // Drops the references to the former scene first; without this the push_back calls below
        // would append to the old lists and shift their indices.
        s = RaceObjects{};
        if (withAds) GameObject::create("AdsCallerManager").addComponent<AdsCallerManager>();
        s.normalCanvas = object("NormanlCanvas", nullptr, "NCanvas");
        s.normalCanvas->addComponent<engine::Canvas>();
        GameObject* nc = s.normalCanvas.get();
        s.pauseButton = button("Pausebtn", nc);
        // Starts hidden because the countdown test expects the button to appear with GO.
        s.pauseButton->gameObject().setActive(false);
        s.speedUp = object("SpeedUp", nc);
        s.speedDown = object("SpeedDown", nc);
        s.throttle = object("Throtle", nc, "Power");
        s.throttleSlider = add<engine::Slider>(s.throttle);
        s.tutorialObj = object("TutorialObj", nc);
        s.tutorialObj->setActive(false);
        s.throttlepoint = object("ThrottlePointer", nc);
        s.throttlepoint->setActive(false);
        s.startcounting = object("StartCounting");
        s.startCountText = add<engine::Text>(object("StartCountText", s.startcounting.get()));
        s.startcounting->setActive(false);
        object("HD", nullptr, "hd")->addComponent<engine::Canvas>();

        s.uiCanvas = object("UICanvas");
        GameObject* ui = s.uiCanvas.get();
        // The complete and fail windows are left active here, yet the tests find them closed once
        // a race runs, so closing them is the job of the code being tested.
        s.completeWindow = object("MissionComplete", ui, "MC");
        s.ncRestart = button("NCRestart", s.completeWindow.get());
        s.ncMenu = button("NCMenu", s.completeWindow.get());
        s.ncNext = button("NCNext", s.completeWindow.get());
        s.ncSkip = button("NCSkip", s.completeWindow.get());
        s.nextselector = object("nextselector", s.completeWindow.get());
        s.nextDisabled = object("NextDisabled", s.completeWindow.get());
        s.nextDisabled->setActive(false);
        s.failWindow = object("FailWindow", ui, "Fail");
        s.pauseWindow = object("PauseWindow", ui);
        s.npResume = button("NPResume", s.pauseWindow.get());
        s.rateUs = object("RateUs_Panel", ui);
        s.loadingscreen = object("loadingscreen");
        s.loadingscreen->setActive(false);
        // Left on, so a dry race has to switch it off: race 25 ends without rain, race 28 keeps
        // it.
        s.rain = object("Rain");

        s.mainCamera = object("MainCamera", nullptr, "MainCamera");
        s.mainCamera->addComponent<engine::Camera>();
        // Both the main and the finish camera start off, so the cameras seen in the tests were
        // switched by the game code.
        s.mainCamera->setActive(false);
        s.finishCamera = object("finishviewcamera");
        s.finishCamera->setActive(false);
        s.wingCamera = object("WingCamera", nullptr, "WingCamera");

        // Ten entries let aircraft numbers 1 to 9 serve directly as indices.
        s.planes.resize(10);
        for (int a = 1; a <= 9; ++a) {
            s.planes[a] = object("Plane" + std::to_string(a), nullptr, "Player");
            // Without gravity an aircraft that nobody flies does not sink during the seconds the
            // tests run.
            s.planes[a]->addComponent<engine::Rigidbody>().setUseGravity(false);
            s.planes[a]->addComponent<engine::TweenAnimation>().enabled = false;
            s.planes[a]->setActive(false);
        }
        // The sky test compares these names. cloudy and skyboxcloud share one sky kind, so the
        // name is what tells them apart.
        s.sb = engine::Material::sky(engine::SkyKind::Day, "sb");
        s.sbb = engine::Material::sky(engine::SkyKind::Dusk, "sbb");
        s.sbbb = engine::Material::sky(engine::SkyKind::Storm, "sbbb");
        s.cloudy = engine::Material::sky(engine::SkyKind::Cloudy, "cloudy");
        s.skyboxcloud = engine::Material::sky(engine::SkyKind::Cloudy, "skyboxcloud");

        auto controllerObject = object("LevelController");
        s.controller = add<LevelController>(controllerObject);
        std::vector<std::string> names;
        std::vector<Ref<GameObject>> spawns;
        for (int i = 0; i < kRaces; ++i) {
            names.push_back("RaceLand" + std::to_string(i));
            auto p = object("Spawn" + std::to_string(i));
            // Spawn points differ in x by race: 0 for race 25, 10 for race 35.
            p->transform().setPosition({static_cast<float>(i), 0, 0});
            spawns.push_back(p);
        }
        std::vector<manager2*> managers;
        for (int i = 0; i < kRaces; ++i) {
            auto level = object("Level" + std::to_string(i + 1));
            // The level must be off before its manager is added. The manager then wakes only when
            // the level is switched on, by which time the second loop has filled its fields.
            level->setActive(false);
            s.levels.push_back(level);
            s.controller->LevelIns.push_back(level);
            s.controller->Level.push_back(level);
            auto& m = level->addComponent<manager2>();
            managers.push_back(&m);
            // One opponent on the grid, its follower off until "GO".
            auto group = object("Opponents", level.get());
            // The opponents wait hidden; the countdown test sees the group appear on play and the
            // follower start at GO.
            group->setActive(false);
            auto path = object("Path", level.get());
            // A single path point far ahead: the opponent drives off along z and is still on its
            // way when its movement is checked.
            object("W0", path.get())->transform().setPosition({0, 0, 5000});
            auto opponent = object("Opponent", group.get(), "traffic");
            auto follower = add<TrafficController>(opponent);
            follower->enabled = false;
            follower->PathGroup = path;
            follower->carSpeed = 50.0f;
            s.groups.push_back(group);
            s.opponents.push_back(follower);
            m.AI = {follower};
        }
        // A second loop is needed because s.groups is complete only after the first. Assigned
        // there, the first manager would get a list with one entry instead of eleven.
        for (manager2* m : managers) {
            m->LevelNamesRace = names;
            // The three spawn tables share the same points, so in this scene the start position
            // depends on the race and not on the aircraft.
            m->Lvlspawnpointplane1 = spawns;
            m->Lvlspawnpointplane2 = spawns;
            m->Lvlspawnpointplane3and4 = spawns;
            m->planes = s.planes;
            m->AIplanes = s.groups;
            m->Rain = s.rain;
            m->sb = s.sb;
            m->sbb = s.sbb;
            m->sbbb = s.sbbb;
            m->cloudy = s.cloudy;
            m->skyboxcloud = s.skyboxcloud;
            m->MainCamera = s.mainCamera;
            m->finishviewcamera = s.finishCamera;
            m->loadingscreen = s.loadingscreen;
            m->NormanlCanvas = s.normalCanvas;
            m->UICanvas = s.uiCanvas;
            m->PauseWindow = s.pauseWindow;
            m->RateUs_Panel = s.rateUs;
            m->NCNext = s.ncNext;
            m->NCSkip = s.ncSkip;
            m->NCRestart = s.ncRestart;
            m->NCMenu = s.ncMenu;
            m->NPResume = s.npResume;
            m->Pausebtn = s.pauseButton;
            // The manager holds the pause button twice, as a component in Pausebtn and as its game
            // object here; both must refer to the same button.
            m->pausebutton = s.pauseButton->gameObject().ref();
            m->nextselector = s.nextselector;
            m->NextDisabled = s.nextDisabled;
            m->Throtle = s.throttle;
            m->SpeedUp = s.speedUp;
            m->SpeedDown = s.speedDown;
            m->TutorialObj = s.tutorialObj;
            m->startcounting = s.startcounting;
            m->StartCountText = s.startCountText;
            m->throttlepoint = s.throttlepoint;
        }
        s.controller->manager2script = Ref<manager2>(managers.front());
    }
};

} // namespace race_test
