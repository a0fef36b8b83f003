// The career scene as a player meets it: the windows give the controls back, the cameras show
// the aircraft from where they should, the countdown waits for the player, the windows fit the
// screen, the HUD shows the way and the edge of the world ends the level with a reason.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/career/CareerScene.h"
#include "content/autopilot/HeadlessAutopilotRun.h"
#include "content/career/CheckpointPointer.h"
#include "content/career/EngineTrouble.h"
#include "content/career/FireBlaze.h"
#include "content/career/FireDrop.h"
#include "content/career/ThunderFlash.h"
#include "content/career/FlightWatch.h"
#include "content/career/ShowcaseCamera.h"
#include "content/landscape/LandscapeInfo.h"
#include "content/props/RouteHighlight.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiFind.h"
#include "engine/ui/UiLayout.h"
#include "game/flight/AeroplaneController.h"
#include "game/missions/manager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

struct CareerPlay : ::testing::Test {
    engine::Runtime rt;
    CareerPlay() {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
        content::registerLandscapes(rt.scenes());
        content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
    }
    ~CareerPlay() override { engine::Log::setSink({}); }

    // Opens career level `index` (0-based) with `aircraft` and waits out the loading screen.
    void open(int index, int aircraft = 1) {
        engine::Prefs::setInt("modedb", 0);
        engine::Prefs::setInt("WhichLevel", index);
        engine::Prefs::setInt("currentplane", aircraft);
        rt.scenes().loadScene(content::CareerScene::kSceneNumber);
        rt.advanceSeconds(3.5, 0.02);
    }
    void play() {
        ASSERT_TRUE(engine::UiFind::click("Play"));
        rt.advanceFrames(3, 0.02);
    }
    static GameObject* named(const std::string& name) {
        for (GameObject* g : engine::allGameObjects())
            if (g->name() == name) return g;
        return nullptr;
    }
    // What a press at the middle of the named control would reach.
    static engine::Selectable* pressReaches(const char* name) {
        engine::EventSystem* events = engine::EventSystem::current();
        return events ? events->raycast(engine::UiFind::screenCenter(name)) : nullptr;
    }
    static engine::Rect screenRect(const GameObject& g) { return engine::UiLayout::resolve(g).screenRect(); }
    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.xMax() <= outer.xMax() + 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
    }
    static std::string textOf(const char* name) {
        GameObject* g = named(name);
        auto* t = g ? g->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string();
    }
};

} // namespace

TEST_F(CareerPlay, AfterPauseAndResumeEveryFlyingButtonTakesPressesAgain) {
    open(0);
    play();
    ASSERT_TRUE(engine::UiFind::click("Pausebtn"));
    rt.advanceFrames(2, 0.02);
    EXPECT_TRUE(named("Pause")->activeInHierarchy());
    ASSERT_TRUE(engine::UiFind::click("PResume"));
    rt.advanceFrames(2, 0.02);
    EXPECT_FALSE(named("UICanvas")->activeSelf()); // no dim layer left over the flight
    for (const char* control : {"Pausebtn", "Cambtn", "SpeedUp"}) {
        engine::Selectable* hit = pressReaches(control);
        ASSERT_NE(hit, nullptr) << control;
        EXPECT_EQ(hit->gameObject().name(), control);
    }
}

// The pad's Start pauses and resumes as P and Escape do, once per press however long it is held.
TEST_F(CareerPlay, ThePadsStartPausesAndResumes) {
    open(0);
    play();
    for (bool paused : {true, false}) {
        engine::Input::setGamepadButton(engine::GamepadButton::Start, true);
        rt.advanceFrames(5, 0.02);
        engine::Input::setGamepadButton(engine::GamepadButton::Start, false);
        rt.advanceFrames(2, 0.02);
        EXPECT_EQ(named("Pause")->activeInHierarchy(), paused);
    }
}

TEST_F(CareerPlay, TheCameraButtonShowsTheCockpitLookingAlongTheNose) {
    open(0);
    play();
    ASSERT_TRUE(manager::instance);
    ASSERT_TRUE(manager::instance->CockCamera) << "the manager found the cockpit camera by its tag";
    EXPECT_FALSE(manager::instance->CockCamera->activeSelf());
    ASSERT_TRUE(engine::UiFind::click("Cambtn"));
    rt.advanceFrames(2, 0.02);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr) << "a picture, not black";
    EXPECT_EQ(&cam->gameObject(), manager::instance->CockCamera.get());
    const engine::Transform& plane = GameObject::findWithTag("Player")->transform();
    EXPECT_GT(Vector3::dot(cam->transform().forward(), plane.forward()), 0.99f);
    EXPECT_LT(Vector3::distance(cam->transform().position(), plane.position()), 8.0f);
    ASSERT_TRUE(engine::UiFind::click("Cambtn"));
    rt.advanceFrames(2, 0.02);
    EXPECT_FALSE(manager::instance->CockCamera->activeSelf());
}

// Every object a manager finds by its tag at start is there to be found, and hidden after.
TEST_F(CareerPlay, TheManagersFindTheirNoticesLoadsAndEmitters) {
    open(6); // the water level
    ASSERT_TRUE(manager::instance);
    EXPECT_TRUE(manager::instance->CollectWater);
    EXPECT_TRUE(manager::instance->waterCollected);
    EXPECT_TRUE(manager::instance->waterEmitter);
    EXPECT_FALSE(manager::instance->CollectWater->activeSelf());
    EXPECT_FALSE(manager::instance->waterEmitter->activeSelf());
    open(7); // the goods level
    ASSERT_TRUE(manager::instance->GoodsOBJ);
    EXPECT_FALSE(manager::instance->GoodsOBJ->activeSelf());
}

TEST_F(CareerPlay, TheEndOfLevelCamerasStandOutsideEveryAircraft) {
    for (int aircraft = 1; aircraft <= 9; ++aircraft) {
        SCOPED_TRACE(aircraft);
        open(0, aircraft);
        for (const char* name : {"FinishViewCamera", "AnimCamera", "Gearupanimationcamera4"}) {
            GameObject* cam = named(name);
            ASSERT_NE(cam, nullptr) << name;
            cam->setActive(true);
            rt.advanceFrames(30, 0.02);
            GameObject* plane = GameObject::findWithTag("Player");
            const float gap = Vector3::distance(cam->transform().position(), plane->transform().position());
            // Further from the aircraft's middle than the aircraft is long or wide.
            if (auto* view = cam->getComponent<content::ShowcaseCamera>()) {
                EXPECT_GT(gap, view->sizes[static_cast<size_t>(aircraft)]) << name;
            }
            EXPECT_GT(gap, 8.0f) << name;
            cam->setActive(false);
        }
    }
}

TEST_F(CareerPlay, TheCountdownStartsWhenThePlayerCanFly) {
    open(1); // a level with a countdown
    ASSERT_TRUE(manager::instance && manager::instance->Timer);
    const float full = manager::instance->TimerValue;
    rt.advanceSeconds(5.0, 0.02); // reading the start screen
    EXPECT_FLOAT_EQ(manager::instance->TimerValue, full);
    // Its box shows the time the level gives, not an empty 00:00 that reads as none left.
    int m = 0, s = 0;
    ASSERT_TRUE(manager::instance->TimeText);
    EXPECT_EQ(manager::instance->TimeText->text(), manager::timeText(full, m, s));
    EXPECT_NE(manager::instance->TimeText->text(), "00:00");
    play();
    rt.advanceSeconds(2.0, 0.02);
    EXPECT_LT(manager::instance->TimerValue, full - 1.5f);
}

TEST_F(CareerPlay, UnderTheStartScreenTheFlyingKeysAndTheStageClockWait) {
    open(0);
    GameObject* power = GameObject::findWithTag("Power");
    auto* slider = power ? power->getComponent<engine::Slider>() : nullptr;
    ASSERT_TRUE(slider && AeroplaneController::instance && manager::instance);
    const float sliderBefore = slider->value();
    const Vector3 parked = AeroplaneController::instance->transform().position();
    engine::Input::setKey(engine::KeyCode::LeftShift, true); // full power, with PLAY still up
    rt.advanceSeconds(3.0, 0.02);
    EXPECT_FLOAT_EQ(AeroplaneController::instance->Throttle(), 0.0f);
    EXPECT_LT((AeroplaneController::instance->transform().position() - parked).magnitude(), 0.5f);
    EXPECT_FLOAT_EQ(slider->value(), sliderBefore) << "the power keys leave the slider alone";
    EXPECT_FLOAT_EQ(manager::instance->stagetime, 0.0f);
    EXPECT_EQ(textOf("StageTime"), "00:00");

    play();
    rt.advanceSeconds(2.0, 0.02);
    EXPECT_GT(AeroplaneController::instance->Throttle(), 0.5f) << "after PLAY the held key flies";
    EXPECT_GT(slider->value(), sliderBefore);
    EXPECT_GT(manager::instance->stagetime, 1.5f);
    engine::Input::setKey(engine::KeyCode::LeftShift, false);
}

TEST_F(CareerPlay, FlyingKeysDoNotPressButtonsUnderAFullScreenAd) {
    open(0);
    play();
    auto tap = [this](engine::KeyCode k) {
        engine::Input::setKey(k, true);
        rt.advanceFrames(1, 0.02);
        engine::Input::setKey(k, false);
        rt.advanceFrames(2, 0.02);
    };
    engine::Canvas& ad = engine::UiBuilder::canvas("FullScreenAd", 1000);
    engine::UiBuilder::image(ad.gameObject(), "Creative", engine::UiPlacement::fill(),
                             engine::Color::white());
    rt.advanceFrames(1, 0.02);
    tap(engine::KeyCode::P);
    EXPECT_FALSE(named("Pause")->activeInHierarchy()) << "the pause button is under the ad";

    ad.gameObject().setActive(false);
    tap(engine::KeyCode::P);
    ASSERT_TRUE(named("Pause")->activeInHierarchy());
    ad.gameObject().setActive(true); // the pause's own ad
    tap(engine::KeyCode::Escape);
    EXPECT_TRUE(named("Pause")->activeInHierarchy()) << "resume is under the ad: the flight stays paused";
    ad.gameObject().setActive(false);
    tap(engine::KeyCode::Escape);
    EXPECT_FALSE(named("Pause")->activeInHierarchy());
}

// The aircraft waits on the start screen as the clock does: power keys there do not take it
// off; after PLAY they do.
TEST_F(CareerPlay, TheAircraftWaitsForPlay) {
    open(5);
    for (bool played : {false, true}) {
        if (played) play();
        engine::Input::setKey(engine::KeyCode::LeftShift, true);
        rt.advanceSeconds(6.0, 0.02);
        engine::Input::setKey(engine::KeyCode::LeftShift, false);
        EXPECT_EQ(AeroplaneController::instance->ForwardSpeed() > 20.0f, played);
    }
}

// The start screen shows alone: the landscape's notice card waits for PLAY (however long the
// player reads) and then stays its 8 s; the take-off hint goes once the power is full.
TEST_F(CareerPlay, TheHintsWaitForPlayAndTheTakeOffHintGoesAtFullPower) {
    open(0);
    GameObject* card = named("LifeCard");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->activeInHierarchy());
    rt.advanceSeconds(9.0, 0.02);
    EXPECT_FALSE(card->activeInHierarchy());
    play();
    EXPECT_TRUE(card->activeInHierarchy());
    GameObject* takeOff = named("TutorialObj");
    ASSERT_TRUE(takeOff && takeOff->activeInHierarchy());
    engine::Input::setKey(engine::KeyCode::LeftShift, true);
    rt.advanceSeconds(6.0, 0.02);
    engine::Input::setKey(engine::KeyCode::LeftShift, false);
    EXPECT_FALSE(takeOff->activeInHierarchy());
    EXPECT_TRUE(card->activeInHierarchy());
    rt.advanceSeconds(3.0, 0.02);
    EXPECT_FALSE(card->activeInHierarchy());
}

// The start screen's objective leaves the buttons at the side free on any shape of screen.
TEST_F(CareerPlay, TheObjectiveBoxLeavesTheSideButtonsFree) {
    open(0);
    struct Screen {
        int w, h;
    };
    for (Screen s : {Screen{1280, 720}, Screen{1024, 768}, Screen{1280, 800}, Screen{800, 720}}) {
        engine::Input::setScreenSize(s.w, s.h);
        rt.advanceFrames(2, 0.02);
        const engine::Rect box = screenRect(*named("ObjectiveBox"));
        EXPECT_TRUE(inside(box, engine::Rect{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)}));
        for (const char* b : {"SpeedUp", "Cambtn", "Pausebtn"}) {
            const engine::Rect r = screenRect(*named(b));
            const bool overlaps =
                r.x < box.xMax() && box.x < r.xMax() && r.y < box.yMax() && box.y < r.yMax();
            EXPECT_FALSE(overlaps) << b << " at " << s.w << "x" << s.h;
        }
    }
    engine::Input::setScreenSize(1280, 720);
}

TEST_F(CareerPlay, TheMissionCompleteWindowFitsAFourByThreeScreen) {
    open(24); // the last level: no next one
    engine::Input::setScreenSize(1024, 768);
    manager::instance->MissonComp();
    rt.advanceFrames(2, 0.02);
    GameObject* window = named("MissionComplete");
    ASSERT_TRUE(window && window->activeInHierarchy());
    const engine::Rect screen{0, 0, 1024, 768};
    const engine::Rect panel = screenRect(*window);
    EXPECT_TRUE(inside(panel, screen));
    // What pays double sits inside its button; the level number under the title, captioned.
    GameObject* doubleButton = named("Double");
    EXPECT_TRUE(inside(screenRect(*named("Reward")), screenRect(*doubleButton)));
    EXPECT_TRUE(inside(screenRect(*named("LevelNumber")), panel));
    EXPECT_EQ(textOf("LevelNumber"), "25");
    EXPECT_EQ(textOf("LevelCaption"), "LEVEL");
    for (const char* b : {"CMenu", "CRestart", "CNext", "CSkip"})
        EXPECT_TRUE(inside(screenRect(*named(b)), panel)) << b;
    // The last level's next button: a disabled button that still says what it is.
    GameObject* off = named("NextDisabled");
    ASSERT_TRUE(off->activeInHierarchy());
    ASSERT_NE(off->child("Text"), nullptr);
    EXPECT_EQ(off->child("Text")->getComponent<engine::Text>()->text(), "NEXT");
    engine::Input::setScreenSize(1280, 720);
}

TEST_F(CareerPlay, LeavingTheAreaWarnsThenFailsSayingWhy) {
    open(0);
    play();
    auto* watch = named("FlightWatch")->getComponent<content::FlightWatch>();
    const float half = watch->halfArea();
    ASSERT_GT(half, 1500.0f);
    auto* body = GameObject::findWithTag("Player")->getComponent<engine::Rigidbody>();
    AeroplaneController::instance->GiveRot = false;
    body->setPosition({half - 100.0f, 300.0f, 0.0f});
    rt.advanceFrames(3, 0.02);
    EXPECT_TRUE(named("BoundaryWarning")->activeInHierarchy());
    EXPECT_FALSE(named("Fail")->activeInHierarchy());
    body->setPosition({half + watch->failOutset + 50.0f, 300.0f, 0.0f});
    rt.advanceFrames(3, 0.02);
    EXPECT_TRUE(named("Fail")->activeInHierarchy());
    EXPECT_FALSE(named("BoundaryWarning")->activeInHierarchy());
    EXPECT_EQ(textOf("Reason"), "You left the area");
}

TEST_F(CareerPlay, AnAircraftAtRestAwayFromTheRunwayFails) {
    open(0);
    play();
    auto* body = GameObject::findWithTag("Player")->getComponent<engine::Rigidbody>();
    AeroplaneController::instance->GiveRot = false;
    AeroplaneController::instance->onGround = false;
    // Down in a field, stopped.
    body->setPosition({600.0f, 300.0f, 600.0f});
    body->setIsKinematic(false);
    body->setUseGravity(false);
    body->setVelocity({0, 0, 0});
    rt.advanceSeconds(2.0, 0.02);
    EXPECT_FALSE(named("Fail")->activeInHierarchy());
    rt.advanceSeconds(3.0, 0.02);
    EXPECT_TRUE(named("Fail")->activeInHierarchy());
    EXPECT_EQ(textOf("Reason"), "Your aircraft came to a stop away from the runway");
}

TEST_F(CareerPlay, TimeRunningOutFailsAsOutOfTime) {
    open(1);
    play();
    manager::instance->TimerValue = 0.1f;
    rt.advanceFrames(5, 0.02);
    ASSERT_TRUE(named("rewpanel")->activeInHierarchy());
    ASSERT_TRUE(engine::UiFind::click("NoThanks"));
    rt.advanceFrames(2, 0.02);
    EXPECT_TRUE(named("Fail")->activeInHierarchy());
    EXPECT_EQ(textOf("Reason"), "Out of time");
}

TEST_F(CareerPlay, ThePointerLeadsToTheNextRingAndCountsThem) {
    open(0);
    play();
    rt.advanceFrames(3, 0.02);
    auto* pointer = named("CheckpointPointer")->getComponent<content::CheckpointPointer>();
    ASSERT_TRUE(pointer->shown());
    EXPECT_EQ(pointer->passed(), 0);
    EXPECT_GE(pointer->total(), 4);
    EXPECT_EQ(GameObject::find("CheckpointPointer/RingCount/Value")->getComponent<engine::Text>()->text(),
              "0/" + std::to_string(pointer->total()));
    // Turned away from the ring, the arrow stands at the edge and points back towards it.
    auto* plane = GameObject::findWithTag("Player");
    plane->getComponent<engine::Rigidbody>()->setIsKinematic(true);
    AeroplaneController::instance->GiveRot = false; // flying: no runway heading held
    const Vector3 ring =
        manager::instance->getComponentInChildren<content::RouteHighlight>()->next()->transform().position();
    Vector3 away = plane->transform().position() - ring;
    away.y = 0;
    plane->transform().setPosition(ring + away.normalized() * 600.0f + Vector3{0, 100, 0});
    plane->transform().setRotation(engine::Quaternion::lookRotation(away.normalized(), Vector3::up()));
    rt.advanceSeconds(4.0, 0.02);
    EXPECT_FALSE(pointer->onScreen());
    EXPECT_TRUE(named("Arrow")->activeInHierarchy());
    EXPECT_GT(pointer->where().magnitude(), 200.0f);
}

// The ring's mark and its distance stay clear of the rings read-out, also for a ring high in
// view (as at the start, on the runway, looking up at the first ring).
TEST_F(CareerPlay, TheRingsMarkKeepsClearOfTheReadOuts) {
    open(0);
    play();
    rt.advanceSeconds(1.0, 0.02);
    auto* pointer = named("CheckpointPointer")->getComponent<content::CheckpointPointer>();
    ASSERT_TRUE(pointer->onScreen());
    EXPECT_GT(pointer->where().y, 150.0f); // the ring is high up, level with the read-outs
    const engine::Rect box = screenRect(*GameObject::find("CheckpointPointer/RingCount"));
    for (const char* part : {"CheckpointPointer/Mark", "CheckpointPointer/Distance"}) {
        const engine::Rect r = screenRect(*GameObject::find(part));
        EXPECT_FALSE(r.x < box.xMax() && box.x < r.xMax() && r.y < box.yMax() && box.y < r.yMax()) << part;
    }
}

// The last input used names itself: touch controls only for touch, one line of keys or pad
// buttons otherwise, and the hints in the same words, never two wordings at once.
TEST_F(CareerPlay, TouchControlsShowOnlyForTouchAndHintsNameTheInputInUse) {
    using engine::GamepadAxis;
    using engine::GamepadButton;
    using engine::Input;
    enum class Use { Nothing, Key, PadButton, PadStick, Touch };
    struct Step {
        Use use;
        bool touchControls;
        const char* hintWord;  // in the take-off hint
        const char* otherWord; // in no hint nor line at that point
        const char* lineWord;  // in the bottom line (null: the line is put away)
    };
    const Step steps[] = {
        {Use::Nothing, false, "Shift", "trigger", "WASD"},
        {Use::PadButton, false, "trigger", "Shift", "stick"},
        {Use::Key, false, "Shift", "trigger", "WASD"},
        {Use::Touch, true, "slider", "Shift", nullptr},
        {Use::PadStick, false, "trigger", "slider", "stick"},
        {Use::Touch, true, "slider", "trigger", nullptr},
        {Use::Key, false, "Shift", "slider", "WASD"},
    };
    open(0);
    play();
    GameObject* takeOff = named("TutorialObj");
    auto* hintText = takeOff->child("Text")->getComponent<engine::Text>();
    auto* lineText = named("InputHint")->child("Text")->getComponent<engine::Text>();
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        switch (s.use) {
        case Use::Nothing:
            break;
        case Use::Key:
            Input::setKey(engine::KeyCode::Q, true);
            break;
        case Use::PadButton:
            Input::setGamepadButton(GamepadButton::LeftShoulder, true);
            break;
        case Use::PadStick:
            Input::setGamepadAxis(GamepadAxis::LeftX, 0.8f);
            break;
        case Use::Touch:
            Input::touchBegan(0, {10, 10});
            break;
        }
        rt.advanceFrames(2, 0.02);
        Input::setKey(engine::KeyCode::Q, false);
        Input::setGamepadButton(GamepadButton::LeftShoulder, false);
        Input::setGamepadAxis(GamepadAxis::LeftX, 0.0f);
        if (s.use == Use::Touch) Input::touchEnded(0, {10, 10});
        rt.advanceFrames(2, 0.02);
        EXPECT_EQ(named("TouchControls")->activeSelf(), s.touchControls);
        EXPECT_EQ(named("InputHint")->activeInHierarchy(), s.lineWord != nullptr);
        EXPECT_NE(hintText->text().find(s.hintWord), std::string::npos) << hintText->text();
        EXPECT_EQ(hintText->text().find(s.otherWord), std::string::npos) << hintText->text();
        if (s.lineWord) {
            EXPECT_NE(lineText->text().find(s.lineWord), std::string::npos) << lineText->text();
            EXPECT_EQ(lineText->text().find(s.otherWord), std::string::npos) << lineText->text();
        }
    }
}

// A rain level rains where the player looks, not at the middle of the map.
TEST_F(CareerPlay, RainFallsInFrontOfTheCamera) {
    open(4); // night rain over the desert
    play();
    rt.advanceSeconds(2.0, 0.02);
    GameObject* rain = named("Rain");
    ASSERT_TRUE(rain && rain->activeInHierarchy());
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_LT(Vector3::distance(rain->transform().position(), cam->transform().position()), 60.0f);
    auto* drops = rain->child("Drops")->getComponent<engine::ParticleSystem>();
    EXPECT_TRUE(drops->isPlaying());
    EXPECT_GT(drops->particleCount(), 100);
}

// The fire answers the flight: ahead of it the blaze (flames, sparks, a glow) and the storm
// show, the aircraft sprays as the water leaves it, and the fire goes out, glow and all.
TEST_F(CareerPlay, TheFireBlazesAsTheAircraftComesAndGoesOutAfterTheDrop) {
    open(6); // the water drop on the coast
    content::HeadlessAutopilotRun::attach();
    GameObject* blaze = named("FireBlaze");
    ASSERT_NE(blaze, nullptr);
    auto* fire = named("FlightWatch")->getComponent<content::FireDrop>();
    double t = 0;
    while (!blaze->activeSelf() && t < 240)
        t += 0.5, rt.advanceSeconds(0.5, 0.02);
    ASSERT_TRUE(blaze->activeSelf()) << "the zone ahead of the fire shows the blaze";
    EXPECT_TRUE(named("Thunder")->activeSelf());
    GameObject* site = named("FireSite");
    ASSERT_NE(site, nullptr);
    rt.advanceSeconds(0.5, 0.02);
    EXPECT_LT(Vector3::distance(blaze->transform().position(), site->transform().position()), 1.0f);
    EXPECT_GT(blaze->getComponent<content::FireBlaze>()->glow(), 1.0f);
    GameObject* spray = AeroplaneController::instance->plane1spray.get();
    ASSERT_NE(spray, nullptr);
    bool sprayed = false;
    while (!fire->out() && t < 400) {
        t += 0.1, rt.advanceSeconds(0.1, 0.02);
        sprayed = sprayed || (spray && spray->activeInHierarchy());
    }
    ASSERT_TRUE(fire->out()) << "the drop was made";
    EXPECT_TRUE(sprayed) << "the water left the aircraft as a spray";
    rt.advanceSeconds(3.0, 0.02);
    EXPECT_FALSE(blaze->getComponent<content::FireBlaze>()->burning());
    EXPECT_EQ(blaze->getComponent<content::FireBlaze>()->glow(), 0.0f);
    for (GameObject* flames : {blaze->child("Flames"), site->child("Fire")})
        EXPECT_FALSE(flames->getComponent<engine::ParticleSystem>()->isEmitting());
    EXPECT_FALSE(spray->activeSelf()) << "the tank is empty";
}

// A storm flashes and rumbles from the start; a clear day does not.
TEST_F(CareerPlay, AStormLevelFlashesWithLightning) {
    struct Case {
        int level;
        bool storm;
    };
    for (const Case c : {Case{5, true}, Case{0, false}}) {
        SCOPED_TRACE(c.level);
        open(c.level);
        play();
        GameObject* thunder = named("Thunder");
        ASSERT_NE(thunder, nullptr);
        EXPECT_EQ(thunder->activeSelf(), c.storm);
        rt.advanceSeconds(14.0, 0.02);
        auto* flash = thunder->getComponent<content::ThunderFlash>();
        EXPECT_EQ(flash->flashes() >= 2, c.storm);
    }
    // The veil: two strokes, then clear.
    EXPECT_GT(content::ThunderFlash::veilAlpha(0.01f), 0.5f);
    EXPECT_LT(content::ThunderFlash::veilAlpha(0.11f), 0.2f);
    EXPECT_GT(content::ThunderFlash::veilAlpha(0.15f), 0.3f);
    EXPECT_EQ(content::ThunderFlash::veilAlpha(content::ThunderFlash::kFlashSeconds), 0.0f);
}

// An engine failure is felt: once it has happened the engine gives less and pushes the nose
// (the autopilot still gets every aircraft home, end to end); a sound engine does neither.
TEST_F(CareerPlay, AnEngineFailureTakesPowerAndPushesTheNose) {
    struct Case {
        int level;
        bool fails;
    };
    for (const Case c : {Case{13, true}, Case{0, false}}) {
        SCOPED_TRACE(c.level);
        open(c.level);
        content::HeadlessAutopilotRun::attach();
        double t = 0;
        while (t < 240 && (c.fails ? !manager::instance->startForce : t < 40))
            t += 0.5, rt.advanceSeconds(0.5, 0.02);
        ASSERT_EQ(manager::instance->startForce, c.fails);
        rt.advanceSeconds(10.0, 0.02);
        AeroplaneController& plane = *AeroplaneController::instance;
        if (c.fails) {
            EXPECT_LT(plane.powerShare, 0.85f);
            EXPECT_GT(plane.yawPush, 0.15f);
        } else {
            EXPECT_EQ(plane.powerShare, 1.0f);
            EXPECT_EQ(plane.yawPush, 0.0f);
        }
    }
    // The loss: full power at the failure, settling near the floor, much less in a cough.
    content::EngineTrouble e;
    EXPECT_EQ(e.shareAt(-1.0f), 1.0f);
    EXPECT_NEAR(e.shareAt(0.0f), 1.0f, 1e-4f);
    EXPECT_NEAR(e.shareAt(60.0f), e.floor, 0.01f);
    EXPECT_TRUE(e.coughingAt(1.1f));
    EXPECT_LT(e.shareAt(1.1f), 0.5f);
    EXPECT_GT(e.yawAt(1.1f), e.yawAt(3.0f));
}

// The start screen's cards say what is flown where and when the clock runs, and go at PLAY.
TEST_F(CareerPlay, TheStartScreensCardsNameTheAircraftAndTheFlight) {
    struct Case {
        int level;
        const char* land;
        const char* clock;
    };
    for (const Case c :
         {Case{0, "Coast", "No time limit"}, Case{1, "Coast", "Time 4:20"},
          Case{3, "Island", "No time limit"}, Case{13, "Desert", "2:20 once the engine fails"}}) {
        SCOPED_TRACE(c.level);
        open(c.level, 2);
        for (const char* card : {"StartScreen/Left", "StartScreen/Right", "StartScreen/Mountain"})
            EXPECT_NE(GameObject::find(card), nullptr) << card;
        const std::string facts = textOf("Facts");
        EXPECT_EQ(facts.rfind(c.land, 0), 0u) << facts;
        EXPECT_NE(facts.find(c.clock), std::string::npos) << facts;
        EXPECT_FALSE(textOf("Name").empty());
        play();
        for (const char* card : {"StartScreen/Left", "StartScreen/Right", "StartScreen/Mountain"})
            EXPECT_EQ(GameObject::find(card), nullptr) << card << " is put away";
    }
}
