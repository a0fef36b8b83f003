/*
 * Drives an Animator through whole frames of a Runtime and checks its current state, its
 * parameters, its clip events and the poses it writes to child objects. Clips go into the states
 * of an AnimatorController, the controller goes to the Animator, and parameters are then changed
 * between frames. A changed parameter shows in the state name only once a frame has run, so the
 * tests step a frame before they look. The gear rig tests share a fixture; the others create a
 * Runtime of their own before any object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A gear rig in the shape the aircraft use: a bool "Gear" between two states, triggers
// "open"/"close" from any state, and a leg child the clips swing.
std::shared_ptr<AnimatorController> gearController() {
    auto down = std::make_shared<AnimationClip>("down");
    down->setEulerKeys("Leg", {{0.0f, {0, 0, 0}}, {1.0f, {90, 0, 0}}});
    auto up = std::make_shared<AnimationClip>("up");
    up->setEulerKeys("Leg", {{0.0f, {90, 0, 0}}, {1.0f, {0, 0, 0}}});
    auto c = std::make_shared<AnimatorController>("gear");
    c->addBool("Gear").addTrigger("open").addTrigger("close").addFloat("Speed").addInt("Mode");
    // Idle is added first and has no clip. The tests expect the Animator to be here after its
    // first frame, and again after a reset.
    c->addState("Idle");
    c->addState("Down", down);
    c->addState("Up", up);
    c->addTransition("Idle", "Down").when("Gear");
    c->addTransition("Down", "Up").whenNot("Gear");
    c->addTransition("Up", "Down").when("Gear");
    // A trigger leaves Gear as it was. After "open" with Gear still false, the condition of the
    // Down to Up transition already holds.
    c->addAnyStateTransition("Down").when("open");
    c->addAnyStateTransition("Up").when("close");
    return c;
}

class AnimatorTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so the Runtime has to stay above the
    // objects and the component created with it running.
    Runtime rt;
    GameObject& rig = GameObject::create("Rig");
    GameObject& leg = GameObject::create("Leg", &rig);
    Animator& anim = rig.addComponent<Animator>();

    void SetUp() override { anim.setController(gearController()); }
};

} // namespace

TEST_F(AnimatorTest, BoolTransitionHoldsWhileTheBoolStays) {
    rt.runFrame(kFrame);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    anim.setBool("Gear", true);
    rt.runFrame(kFrame);
    EXPECT_EQ(anim.currentStateName(), "Down");
    // Two seconds is twice the clip's length, so this also covers the time after its end. A
    // transition that fired again each frame would keep stateTime near zero.
    rt.advanceSeconds(2.0, kFrame);
    EXPECT_EQ(anim.currentStateName(), "Down") << "no bounce back while Gear stays true";
    EXPECT_GT(anim.stateTime(), 1.9f) << "and no restart either";
    EXPECT_NEAR(leg.transform().localEulerAngles().x, 90.0f, 0.01f) << "the clip holds its last pose";
    anim.setBool("Gear", false);
    rt.runFrame(kFrame);
    EXPECT_EQ(anim.currentStateName(), "Up");
    // Halfway through the one-second clip from 90 to 0 the leg is at 45 degrees. It turns 90 / 60
    // = 1.5 degrees a frame, so the tolerance of 1.6 forgives being one frame off.
    rt.advanceSeconds(0.5, kFrame);
    EXPECT_NEAR(leg.transform().localEulerAngles().x, 45.0f, 1.6f);
}

TEST_F(AnimatorTest, TriggerFiresOnceAndIsUsedUp) {
    // Doors: "open" from any state (even from Open itself), "close" only from Open.
    auto opening = std::make_shared<AnimationClip>("opening");
    opening->addEvent(0.0f, "opened");
    // The clip has an event but no keys, so its length is given by hand.
    opening->setLength(0.5f);
    auto doors = std::make_shared<AnimatorController>("doors");
    doors->addTrigger("open").addTrigger("close");
    doors->addState("Closed");
    doors->addState("Open", opening);
    // Allowing Open to enter itself is what exposes a trigger that is not used up: each new entry
    // would raise "opened" at time 0 again and push the count past 1.
    doors->addAnyStateTransition("Open").when("open").allowTransitionToSelf();
    doors->addTransition("Open", "Closed").when("close");
    anim.setController(doors);
    int opens = 0;
    anim.onEvent("opened", [&] { ++opens; });

    rt.runFrame(kFrame);
    anim.setTrigger("open");
    EXPECT_TRUE(anim.getBool("open"));
    rt.advanceFrames(10, kFrame);
    EXPECT_EQ(anim.currentStateName(), "Open");
    EXPECT_EQ(opens, 1) << "a trigger left set would re-enter Open every frame";
    EXPECT_FALSE(anim.getBool("open")) << "consumed by the transition";
    EXPECT_GT(anim.stateTime(), 0.1f);

    // A trigger no transition can take now stays set until one can.
    anim.setTrigger("close");
    rt.runFrame(kFrame);
    EXPECT_EQ(anim.currentStateName(), "Closed");
    anim.setTrigger("close");
    rt.advanceFrames(5, kFrame);
    EXPECT_TRUE(anim.getBool("close"));
    // Now both triggers are set. The first frame takes "open" from Closed, and the next takes the
    // "close" that has been waiting, since that transition leaves only from Open.
    anim.setTrigger("open");
    rt.runFrame(kFrame);
    EXPECT_EQ(anim.currentStateName(), "Open");
    rt.runFrame(kFrame);
    EXPECT_EQ(anim.currentStateName(), "Closed") << "the waiting trigger fires as soon as it can";
    EXPECT_FALSE(anim.getBool("close"));
    // The transition into Open has already used this trigger, so the reset acts on one that is
    // clear and the count stays at 2.
    anim.resetTrigger("open");
    EXPECT_EQ(opens, 2);
}

TEST(AnimatorEventTest, ClipEventCallsItsHandlerAtItsTimeUnderTheTimeScale) {
    struct Case {
        float timeScale;
        // The event sits at 0.5 s of clip time, so at a scale of 1.7 it is due after 0.5 / 1.7 =
        // 0.294 s of real time. At scale 0 clip time stands still and it never comes.
        double callsAt; // seconds of real frame time; < 0: never
    } cases[] = {{1.0f, 0.5}, {1.7f, 0.5 / 1.7}, {0.0f, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        Runtime rt;
        auto clip = std::make_shared<AnimationClip>("hand-over");
        clip->addEvent(0.5f, "FlyFunc");
        clip->setLength(2.0f);
        auto ctl = std::make_shared<AnimatorController>();
        ctl->addState("Play", clip);
        auto& anim = GameObject::create("Cut").addComponent<Animator>();
        anim.setController(ctl);
        double calledAt = -1.0;
        int calls = 0;
        anim.onEvent("FlyFunc", [&] {
            ++calls;
            // Unscaled time is recorded because callsAt is in real seconds. The comparison also
            // needs that clock to begin at zero for each new Runtime.
            calledAt = Time::unscaledTime();
        });
        Time::setTimeScale(c.timeScale);
        rt.advanceSeconds(3.0, kFrame);
        if (c.callsAt < 0) {
            EXPECT_EQ(calls, 0);
            EXPECT_EQ(anim.stateTime(), 0.0f);
            continue;
        }
        EXPECT_EQ(calls, 1);
        EXPECT_GE(calledAt, c.callsAt - 1e-6);
        // Events are raised while a frame runs, so the call can come up to one frame after the
        // exact time, but not before it.
        EXPECT_LT(calledAt, c.callsAt + kFrame + 1e-6);
    }
}

TEST(AnimatorEventTest, LoopingClipFiresEachCycleAndHandlersMayJumpAway) {
    Runtime rt;
    auto spin = std::make_shared<AnimationClip>("spin");
    spin->addEvent(0.25f, "tick");
    spin->setLength(0.5f);
    auto ctl = std::make_shared<AnimatorController>();
    // The last argument makes the state loop. Without it the clip would pass 0.25 s once and tick
    // a single time.
    ctl->addState("Spin", spin, 1.0f, true);
    ctl->addState("Rest");
    auto& anim = GameObject::create("Prop").addComponent<Animator>();
    anim.setController(ctl);
    int ticks = 0;
    anim.onEvent("tick", [&] {
        if (++ticks == 4) anim.play("Rest");
    });
    rt.advanceSeconds(1.6, kFrame);
    EXPECT_EQ(ticks, 3); // at 0.25, 0.75, 1.25
    // The fourth tick is due at 1.75 s and its handler moves to Rest. A fifth would fall at 2.25
    // s, inside the 2.6 s run so far, so a count of 4 proves that the jump stopped the clip.
    rt.advanceSeconds(1.0, kFrame);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(anim.currentStateName(), "Rest");
}

TEST(AnimatorExitTimeTest, ExitTimeWaitsForTheClipAndConditionsOnNumbers) {
    Runtime rt;
    auto oneSecond = std::make_shared<AnimationClip>("one");
    oneSecond->setLength(1.0f);
    auto ctl = std::make_shared<AnimatorController>();
    ctl->addFloat("Speed").addInt("Mode", 2);
    ctl->addState("Intro", oneSecond);
    ctl->addState("Wait");
    ctl->addState("Fast");
    ctl->addState("Mode3");
    // This transition has no parameter condition. The clip lasts one second, so Intro is still
    // current at 0.95 s and has been left by 1.05 s.
    ctl->addTransition("Intro", "Wait").afterExitTime(1.0f);
    // Chained conditions must all hold, and the comparison is strict: 70 is not greater than 70,
    // and 250 passes the first test but fails the second.
    ctl->addTransition("Wait", "Fast").whenGreater("Speed", 70.0f).whenLess("Speed", 200.0f);
    ctl->addTransition("Fast", "Mode3").whenEquals("Mode", 3);
    auto& anim = GameObject::create("A").addComponent<Animator>();
    anim.setController(ctl);

    rt.advanceSeconds(0.95, kFrame);
    EXPECT_EQ(anim.currentStateName(), "Intro");
    rt.advanceSeconds(0.1, kFrame);
    EXPECT_EQ(anim.currentStateName(), "Wait");

    for (float speed : {70.0f, 250.0f}) {
        anim.setFloat("Speed", speed);
        rt.runFrame(kFrame);
        EXPECT_EQ(anim.currentStateName(), "Wait") << speed;
    }
    anim.setFloat("Speed", 71.0f);
    rt.runFrame(kFrame);
    EXPECT_EQ(anim.currentStateName(), "Fast");
    EXPECT_EQ(anim.getInteger("Mode"), 2) << "the controller's default";
    anim.setInteger("Mode", 3);
    rt.runFrame(kFrame);
    EXPECT_EQ(anim.currentStateName(), "Mode3");
}

TEST(AnimatorClipTest, ClipsMoveScaleAndToggleChildrenByPath) {
    Runtime rt;
    auto& door = GameObject::create("Door");
    auto& hinge = GameObject::create("Hinge", &door);
    auto& lamp = GameObject::create("Lamp", &hinge);
    auto clip = std::make_shared<AnimationClip>("open");
    // An empty path means the Animator's own object; other paths name children from there, with a
    // slash for each level down.
    clip->setPositionKeys("", {{0.0f, {0, 0, 0}}, {2.0f, {0, 10, 0}}});
    clip->setScaleKeys("Hinge", {{0.0f, {1, 1, 1}}, {2.0f, {3, 1, 1}}});
    clip->setActiveKeys("Hinge/Lamp", {{0.0f, false}, {1.0f, true}});
    clip->setCurve("Hinge", AnimatedProperty::LocalEulerY, AnimationCurve::linear(0.0f, 0.0f, 2.0f, 90.0f));
    auto ctl = std::make_shared<AnimatorController>();
    ctl->addState("Open", clip);
    auto& anim = door.addComponent<Animator>();
    anim.setController(ctl);
    hinge.transform().setLocalEulerAngles({30, 0, 0}); // the clip leaves x alone

    // A quarter of the way through the two-second keys, the door has risen 10 * 0.25 = 2.5.
    rt.advanceSeconds(0.5, kFrame);
    EXPECT_NEAR(door.transform().localPosition().y, 2.5f, 0.1f);
    EXPECT_FALSE(lamp.activeSelf()) << "flags step, they do not blend";
    rt.advanceSeconds(0.5, kFrame);
    EXPECT_TRUE(lamp.activeSelf());
    // At one second, the middle of the clip, scale x is 1 + (3 - 1) / 2 = 2 and the y angle is 90
    // / 2 = 45.
    EXPECT_NEAR(hinge.transform().localScale().x, 2.0f, 0.05f);
    Vector3 e = hinge.transform().localEulerAngles();
    EXPECT_NEAR(e.x, 30.0f, 0.01f);
    EXPECT_NEAR(e.y, 45.0f, 1.0f);
    // Three seconds in all runs past the last key at 2 s, and the final pose must hold exactly.
    rt.advanceSeconds(2.0, kFrame);
    EXPECT_FLOAT_EQ(door.transform().localPosition().y, 10.0f);
}

TEST_F(AnimatorTest, SpeedAndDisablingAndBadNamesAreHandled) {
    std::vector<std::string> lines;
    auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    anim.setBool("Gaer", true);  // misspelt
    anim.setFloat("Gear", 1.0f); // wrong type
    anim.play("Nowhere");
    // The sink refers to the local vector, so it must be put back before the test ends. Doing it
    // here also keeps anything logged later out of the count of three.
    Log::setSink(old);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_FALSE(anim.getBool("Gaer"));

    anim.setSpeed(2.0f);
    anim.setBool("Gear", true);
    rt.advanceSeconds(0.25, kFrame);
    EXPECT_EQ(anim.currentStateName(), "Down");
    // The first of the 15 frames is spent entering Down, which leaves 14 / 60 = 0.233 s of play.
    // At double speed that is 90 * 2 * 0.233 = 42 degrees.
    EXPECT_NEAR(leg.transform().localEulerAngles().x, 90.0f * 2.0f * (0.25f - 1.0f / 60.0f), 1.0f);

    // Disabling goes back to the default state and parameters; keepStateOnDisable keeps them.
    anim.enabled = false;
    anim.enabled = true;
    // Read before any frame has run: the parameter is reset by the switch off and on itself.
    EXPECT_FALSE(anim.getBool("Gear"));
    rt.runFrame(kFrame);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    anim.setKeepStateOnDisable(true);
    anim.setBool("Gear", true);
    rt.runFrame(kFrame);
    // Deactivating the whole object counts as disabling too, so the kept state has to survive this
    // as well.
    rig.setActive(false);
    rig.setActive(true);
    EXPECT_TRUE(anim.getBool("Gear"));
    EXPECT_EQ(anim.currentStateName(), "Down");
}

// With no controller there are no transitions to use up a trigger, so "open" is still set after
// three frames, and the state name is empty.
TEST(AnimatorBareTest, WithoutAControllerParametersAreKeptForWhoeverAsks) {
    Runtime rt;
    auto& anim = GameObject::create("Lights").addComponent<Animator>();
    anim.setBool("Lon", true);
    anim.setTrigger("open");
    anim.setFloat("Speed", 3.0f);
    rt.advanceFrames(3, kFrame);
    EXPECT_TRUE(anim.getBool("Lon"));
    EXPECT_TRUE(anim.getBool("open"));
    EXPECT_FLOAT_EQ(anim.getFloat("Speed"), 3.0f);
    EXPECT_EQ(anim.currentStateName(), "");
}
