/*
 * Drives a runtime with hand-fed frame lengths and checks the clock, delayed calls and coroutine
 * sequences against it. The fixture makes a Runtime and then a Probe component inside it; tests
 * schedule work on a component, advance the runtime, and compare when or how often that work ran.
 * Finish times are stamped from the unscaled clock, so one yardstick judges both scaled and
 * real-time waits.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Probe : public Behaviour {
  public:
    int fired = 0;
    int steps = 0;
    // Both stay at -1 until their wait ends, so a negative value reads as "never finished".
    double gameDone = -1, realDone = -1;

    Routine gameWait(float s) {
        co_await seconds(s);
        gameDone = Time::unscaledTime();
    }
    Routine realWait(float s) {
        co_await realSeconds(s);
        realDone = Time::unscaledTime();
    }
    Routine counter() {
        for (;;) {
            ++steps;
            co_await nextFrame();
        }
    }
};

class TimeTest : public ::testing::Test {
  protected:
    Runtime rt;
    // Members initialise in declaration order, so rt must stay above this line: the object is
    // created inside it.
    Probe& probe = GameObject::create("P").addComponent<Probe>();
};

} // namespace

TEST_F(TimeTest, DeltaIsCappedAndScaledAndFixedStepsFollowScaledTime) {
    // A frame of a whole second is cut to a delta of 1/3 s, while the real-time clock still moves
    // the full second.
    rt.runFrame(1.0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-9);
    Time::setTimeScale(0.5f);
    rt.runFrame(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);

    struct Counter : Behaviour {
        int n = 0;
        float dt = 0;
        void onFixedUpdate() override {
            ++n;
            dt = Time::deltaTime();
        }
    };
    // Added after the first two frames, so steps they ran are not in n: 50 frames of 0.02 s then
    // give exactly 50.
    auto& c = GameObject::create("C").addComponent<Counter>();
    Time::setTimeScale(1.0f);
    rt.advanceFrames(50, 0.02);
    EXPECT_EQ(c.n, 50);
    EXPECT_FLOAT_EQ(c.dt, 0.02f);
    Time::setTimeScale(0.0f);
    rt.advanceFrames(50, 0.02);
    EXPECT_EQ(c.n, 50) << "time scale 0 runs no physics steps";
}

// Invoke and game-time waits follow the time scale; real-time waits do not.
struct ScaleCase {
    float scale;
    double invokeFiresBy; // unscaled seconds, or <0 for never within 3 s
};

class TimeScaleTest : public TimeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTest, InvokesAndWaitsFollowTheScale) {
    const ScaleCase c = GetParam();
    Time::setTimeScale(c.scale);
    double firedAt = -1;
    probe.invoke("f", 1.0f, [&] { firedAt = Time::unscaledTime(); });
    probe.startRoutine(probe.gameWait(1.0f));
    probe.startRoutine(probe.realWait(1.0f));
    rt.advanceSeconds(3.0, 1.0 / 60.0);

    if (c.invokeFiresBy < 0) {
        EXPECT_LT(firedAt, 0);
        EXPECT_LT(probe.gameDone, 0);
    } else {
        // Work fires only as a frame runs, so one frame of slack is allowed. At scale 1.7 a scaled
        // second is over after 1 / 1.7 = 0.588 unscaled seconds.
        EXPECT_NEAR(firedAt, c.invokeFiresBy, 1.0 / 60.0 + 1e-6);
        EXPECT_NEAR(probe.gameDone, c.invokeFiresBy, 1.0 / 60.0 + 1e-6);
    }
    // Outside the branch on purpose: the real-time wait ends after one second even at scale 0.
    EXPECT_NEAR(probe.realDone, 1.0, 1.0 / 60.0 + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 1.0}, ScaleCase{1.7f, 1.0 / 1.7},
                                           ScaleCase{0.0f, -1}));

TEST_F(TimeTest, CancelByNameAndIsInvoking) {
    int a = 0, b = 0, rep = 0;
    probe.invoke("a", 0.5f, [&] { ++a; });
    probe.invoke("b", 0.5f, [&] { ++b; });
    probe.invokeRepeating("rep", 0.1f, 0.1f, [&] { ++rep; });
    EXPECT_TRUE(probe.isInvoking("a"));
    probe.cancelInvoke("a");
    EXPECT_FALSE(probe.isInvoking("a"));
    EXPECT_TRUE(probe.isInvoking("b"));
    rt.advanceSeconds(1.0, 0.01);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Calls at 0.1, 0.2 and so on up to 1.0 make 10; rounding may push the last one past either
    // side of the end.
    EXPECT_NEAR(rep, 10, 1);
    EXPECT_TRUE(probe.isInvoking("rep"));
    // Without a name it drops whatever is still pending, here only "rep", since "b" has already
    // fired.
    probe.cancelInvoke();
    EXPECT_FALSE(probe.isInvoking());
}

TEST_F(TimeTest, DeactivationStopsSequencesButNotDelayedCalls) {
    int fired = 0;
    probe.invoke("fail", 0.5f, [&] { ++fired; });
    probe.startRoutine(probe.counter());
    rt.advanceFrames(3);
    int stepsBefore = probe.steps;
    probe.gameObject().setActive(false);
    rt.advanceSeconds(1.0);
    EXPECT_EQ(fired, 1) << "a crash schedules fail and hides the aircraft: the call must still fire";
    EXPECT_EQ(probe.steps, stepsBefore);
    probe.gameObject().setActive(true);
    rt.advanceFrames(3);
    EXPECT_EQ(probe.steps, stepsBefore) << "stopped sequences do not come back on reactivation";
}

TEST_F(TimeTest, ARoutineStartedAgainAfterItEndedDoesNothing) {
    int runs = 0;
    struct Once : Behaviour {
        // A local struct cannot use the test's own locals, so the counter is passed in. The
        // reference is used again after the wait and must outlive the routine.
        Routine make(int& runs) {
            ++runs;
            co_await seconds(0.1f);
            ++runs;
        }
    };
    auto& o = GameObject::create("O").addComponent<Once>();
    Routine r = o.make(runs);
    o.startRoutine(r);
    EXPECT_EQ(runs, 1) << "starting runs up to the first wait";
    o.startRoutine(r); // already running: no second runner
    rt.advanceSeconds(0.5);
    EXPECT_EQ(runs, 2);
    o.startRoutine(r);
    rt.advanceSeconds(0.5);
    EXPECT_EQ(runs, 2);
}

TEST_F(TimeTest, NestedSequencesAndStopOne) {
    struct Nest : Behaviour {
        std::vector<int> log;
        Routine inner() {
            log.push_back(1);
            co_await seconds(0.2f);
            log.push_back(2);
        }
        Routine outer() {
            co_await inner();
            log.push_back(3);
        }
        Routine forever() {
            for (;;) {
                log.push_back(9);
                co_await seconds(0.1f);
            }
        }
    };
    auto& n = GameObject::create("N").addComponent<Nest>();
    n.startRoutine(n.outer());
    // Kept in a variable so that the very routine that was started can be handed to stopRoutine.
    Routine f = n.forever();
    n.startRoutine(f);
    n.stopRoutine(f);
    rt.advanceSeconds(0.5);
    // Starting outer runs inner up to its wait (1), then forever logs once (9) and is stopped
    // before a second 9. At 0.2 s inner ends (2), and only then does outer go on (3).
    EXPECT_EQ(n.log, (std::vector<int>{1, 9, 2, 3}));
}
