/*
 * Checks that a TweenAnimation moves and rotates its object by relative amounts over a set time.
 * Steps are queued on the component, enabling it starts them from wherever the object is, and
 * frames carry them to the end, where onComplete is called. To play again, the tests switch the
 * component off and on.
 */
#include <gtest/gtest.h>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class TweenTest : public ::testing::Test {
  protected:
    Runtime rt;
    GameObject& plane = GameObject::create("Player");
    TweenAnimation& tween = plane.addComponent<TweenAnimation>();
    int completions = 0;

    void SetUp() override {
        tween.enabled = false; // designer-made, switched on at the finish
        tween.onComplete = [this] { ++completions; };
        plane.transform().setPosition({100, 50, 0});
    }
};

} // namespace

TEST_F(TweenTest, MovesByTheRelativeAmountInItsDuration) {
    tween.move({0, 0, 200}, 2.0f);
    rt.advanceSeconds(1.0, kFrame);
    EXPECT_EQ(plane.transform().position(), Vector3(100, 50, 0)) << "nothing until enabled";

    tween.enabled = true;
    rt.advanceSeconds(1.0, kFrame);
    EXPECT_NEAR(plane.transform().position().z, 100.0f, 0.5f);
    EXPECT_TRUE(tween.isPlaying());
    // The extra frame makes sure the end is passed even if the summed frame times fall slightly
    // short of two seconds.
    rt.advanceSeconds(1.0 + kFrame, kFrame);
    const Vector3 p = plane.transform().position();
    EXPECT_NEAR(p.z, 200.0f, 1e-3f);
    EXPECT_NEAR(p.x, 100.0f, 1e-4f);
    EXPECT_FALSE(tween.isPlaying());
    EXPECT_EQ(completions, 1);
    rt.advanceSeconds(1.0, kFrame);
    EXPECT_NEAR(plane.transform().position().z, 200.0f, 1e-3f) << "stays put after the end";
}

TEST_F(TweenTest, ExactAmountWhateverTheEaseOrFrameLength) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InOutSine}) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Amounts are relative, so the object goes back to the origin before each ease; otherwise
        // x would grow by 30 a pass.
        plane.transform().setPosition({0, 0, 0});
        tween.clearSteps();
        tween.move({30, 0, 0}, 1.0f, ease, Space::World);
        tween.enabled = false;
        tween.enabled = true;
        // 27 frames make 0.999 s and 28 make 1.036 s, so the last step has to be cut to what is
        // left of the move, not taken in full.
        rt.advanceSeconds(1.1, 0.037); // frames that never land on the end
        EXPECT_NEAR(plane.transform().position().x, 30.0f, 1e-4f);
    }
}

TEST_F(TweenTest, StepsRunInTurnOrTogetherAndFollowTheTimeScale) {
    // Climb while turning right, then fly on along the new heading.
    tween.move({0, 20, 0}, 1.0f, Ease::Linear, Space::World)
        .rotate({0, 90, 0}, 1.0f)
        .together()
        .move({0, 0, 50}, 1.0f);
    // The rotation joins the move before it, so the three one-second steps take two seconds.
    EXPECT_FLOAT_EQ(tween.duration(), 2.0f);
    Time::setTimeScale(2.0f);
    tween.enabled = true;
    // The second move has begun by now, but it runs level, so height 50 + 20 = 70 and the heading
    // are not disturbed.
    rt.advanceSeconds(0.5 + kFrame, kFrame); // 1 s of game time
    EXPECT_NEAR(plane.transform().position().y, 70.0f, 0.01f);
    EXPECT_NEAR(plane.transform().eulerAngles().y, 90.0f, 0.05f);
    rt.advanceSeconds(0.5 + kFrame, kFrame);
    // Moves follow the object's own axes unless told otherwise: after the 90 degree turn, 50
    // forward takes x from 100 to 150.
    const Vector3 p = plane.transform().position();
    EXPECT_NEAR(p.x, 150.0f, 0.01f) << "forward is now world +x";
    EXPECT_NEAR(p.z, 0.0f, 0.01f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopingAndReplayingOnEnable) {
    tween.rotate({0, 0, 360}, 0.5f).setLoop(true);
    tween.enabled = true;
    // Turns end at 0.5, 1.0 and 1.5 s, and each end calls onComplete while the tween plays on.
    rt.advanceSeconds(1.6, kFrame);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(tween.isPlaying());

    tween.setLoop(false);
    tween.clearSteps();
    tween.wait(0.5f).move({0, 0, 10}, 0.5f);
    tween.setDelay(0.25f);
    tween.enabled = false;
    tween.enabled = true; // plays again, from where the object is now
    const float z = plane.transform().position().z;
    // The move starts after 0.25 + 0.5 = 0.75 s and ends at 1.25 s, so 0.7 s is just before it and
    // 1.3 s just after. The roll left by the loop is about z and does not turn the move aside.
    rt.advanceSeconds(0.7, kFrame);
    EXPECT_FLOAT_EQ(plane.transform().position().z, z) << "still in the delay and the wait";
    rt.advanceSeconds(0.6, kFrame);
    EXPECT_NEAR(plane.transform().position().z, z + 10.0f, 1e-3f);
}
