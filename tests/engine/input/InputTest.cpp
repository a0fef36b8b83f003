/*
 * Feeds keys, pointer positions and touches to Input between frames and checks what game code
 * reads back. Whatever is fed before runFrame is what that frame's update sees; once the frame is
 * over, one-frame key flags, pointer movement and touch deltas are cleared and ended touches are
 * dropped. The tests therefore alternate feeding and running, and read either from a probe inside
 * the update or directly between frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// What game code would see during each frame's update.
struct KeyProbe : Behaviour {
    struct Seen {
        bool down, held, up;
    };
    std::vector<Seen> frames;
    void onUpdate() override {
        // One entry per update, so the index in the vector is the frame number.
        frames.push_back({Input::getKeyDown(KeyCode::Space), Input::getKey(KeyCode::Space),
                          Input::getKeyUp(KeyCode::Space)});
    }
};

class InputFrames : public ::testing::Test {
  protected:
    Runtime rt;
};
} // namespace

TEST_F(InputFrames, KeyDownAndUpLastOneFrameAndATapInsideOneFrameShowsBoth) {
    auto& p = GameObject::create("Probe").addComponent<KeyProbe>();
    Input::setKey(KeyCode::Space, true);
    rt.runFrame(kFrame);
    rt.runFrame(kFrame);
    Input::setKey(KeyCode::Space, false);
    rt.runFrame(kFrame);
    rt.runFrame(kFrame);
    Input::setKey(KeyCode::Space, true); // pressed and let go between two frames
    Input::setKey(KeyCode::Space, false);
    rt.runFrame(kFrame);
    // Stops the test if an update is missing, because the loop below indexes five entries.
    ASSERT_EQ(p.frames.size(), 5u);
    // Columns are down, held and up; rows are press, still held, release, idle and tap. In the tap
    // row held is false although down is true, because the key is already up again when the update
    // runs.
    const bool expected[5][3] = {{true, true, false},
                                 {false, true, false},
                                 {false, false, true},
                                 {false, false, false},
                                 {true, false, true}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.frames[static_cast<size_t>(i)].down, expected[i][0]);
        EXPECT_EQ(p.frames[static_cast<size_t>(i)].held, expected[i][1]);
        EXPECT_EQ(p.frames[static_cast<size_t>(i)].up, expected[i][2]);
    }
}

TEST_F(InputFrames, PointerAxesAreThisFramesMovementClampedAndTheFirstReportIsNoMovement) {
    // There is no earlier position to measure from, so the first report cannot count as movement.
    Input::setMousePosition({100, 100});
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.0f);
    rt.runFrame(kFrame);
    // A tenth per pixel: 5 to the right gives 0.5 and 3 down gives -0.3. The later jump of 295
    // would be 29.5 and is cut to 1.
    Input::setMousePosition({105, 97});
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.5f);
    EXPECT_NEAR(Input::getAxis("Mouse Y"), -0.3f, 1e-5f);
    rt.runFrame(kFrame);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.0f);
    Input::setMousePosition({400, 97});
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("No Such Axis"), 0.0f);
    // This axis answers with the full -1 at once, with no frame run; the opposite key then cancels
    // it.
    Input::setKey(KeyCode::A, true);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -1.0f);
    Input::setKey(KeyCode::RightArrow, true);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.0f);
}

TEST_F(InputFrames, TouchesCarryIdsPhasesAndDeltasAndLeaveAfterTheirEndFrame) {
    Input::touchBegan(7, {10, 20});
    ASSERT_EQ(Input::touchCount(), 1);
    // getTouch takes a position in the list, not a finger id: finger 7 sits at index 0.
    EXPECT_EQ(Input::getTouch(0).fingerId, 7);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    rt.runFrame(kFrame);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    Input::touchMoved(7, {15, 20});
    // Moves within one frame add up: from (10, 20) by way of (15, 20) to (18, 24) the delta is (8,
    // 4), not just the last hop.
    Input::touchMoved(7, {18, 24});
    Input::touchBegan(9, {300, 300});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vector2(8, 4));
    EXPECT_EQ(Input::getTouch(0).position, Vector2(18, 24));
    rt.runFrame(kFrame);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vector2(0, 0));
    Input::touchEnded(7, {18, 24});
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    rt.runFrame(kFrame);
    // The ended touch stayed readable until its frame had run; now finger 9 moves up to index 0,
    // so an index must not be kept across frames.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 9);
    EXPECT_EQ(Input::getTouch(5).fingerId, -1); // out of range
}

TEST_F(InputFrames, LosingFocusLetsGoOfEverything) {
    Input::setKey(KeyCode::W, true);
    Input::setMouseButton(0, true);
    Input::touchBegan(1, {5, 5});
    rt.runFrame(kFrame);
    // Held input is let go, not merely forgotten: the key raises its up flag and the touch turns
    // Canceled, not Ended, so game code can tell the two apart. The touch then leaves after the
    // next frame.
    rt.sendApplicationPause(true);
    EXPECT_FALSE(Input::getKey(KeyCode::W));
    EXPECT_TRUE(Input::getKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    rt.runFrame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputWithoutFeeds, ReadsAreNeutralAndCreateNothing) {
    Runtime rt;
    EXPECT_FALSE(Input::getKey(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, 0));
    EXPECT_EQ(Input::screenWidth(), 1280);
    // Checked after the reads, since the point is that reading alone does not bring the input
    // state into being.
    EXPECT_EQ(rt.findSubsystem<InputState>(), nullptr);
}
