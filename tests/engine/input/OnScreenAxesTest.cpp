/*
 * Works on-screen steering controls with a simulated mouse, fingers and keys, and checks the axis
 * values that reach OnScreenAxes. The fixture lays out two hold buttons that push Horizontal1
 * opposite ways, a joystick for both steering axes, and a probe that samples those axes in the
 * physics steps. Pointer events are fed in screen pixels, running a frame routes them to a
 * control, and the result can be read right after that frame or by the next physics step. Two
 * tests do without controls and cover axes that nothing feeds and values set directly.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/controls/AxisHoldButton.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/InputControlsBuilder.h"
#include "engine/input/InputBindings.h"
#include "engine/input/OnScreenAxes.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/controls/VirtualJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Reads the steering axes in every physics step, as the pilot input does.
struct StepProbe : Behaviour {
    std::vector<float> roll, pitch;
    // One entry per physics step; with one step per frame the index is also the frame number.
    void onFixedUpdate() override {
        roll.push_back(OnScreenAxes::getAxis("Horizontal1"));
        pitch.push_back(OnScreenAxes::getAxis("Vertical1"));
    }
};

void frame(Runtime& rt) {
    rt.runFrame(0.02);
} // one physics step per frame

// Left and right steering buttons at the lower left, a joystick at the lower right.
class OnScreenControls : public ::testing::Test {
  protected:
    void SetUp() override {
        Canvas& c = UiBuilder::canvas("Controls");
        GameObject& root = c.gameObject();
        // Placed from the lower left corner, so the centre is offset plus half the size: 40 + 60 =
        // 100, and 200 + 60 = 260 for the right button. Moving a control means changing the
        // centres below as well.
        left = &InputControlsBuilder::holdButton(root, "Left", UiPlacement::at({0, 0}, {40, 40}, {120, 120}),
                                                 "Horizontal1", -1.0f);
        right = &InputControlsBuilder::holdButton(
            root, "Right", UiPlacement::at({0, 0}, {200, 40}, {120, 120}), "Horizontal1", 1.0f);
        // Hangs on the lower right corner, so its centre is x = 1280 - 40 - 100 = 1140 and y = 40
        // + 100 = 140.
        stick =
            &InputControlsBuilder::joystick(root, "Stick", UiPlacement::at({1, 0}, {-40, 40}, {200, 200}));
        probe = &GameObject::create("Pilot").addComponent<StepProbe>();
    }
    // Centres in screen pixels on 1280x720.
    const Vector2 leftAt{100, 100}, rightAt{260, 100}, stickAt{1140, 140};
    Runtime rt;
    // Null until SetUp has run; the controls are built there because they need rt to exist first.
    AxisHoldButton* left = nullptr;
    AxisHoldButton* right = nullptr;
    VirtualJoystick* stick = nullptr;
    StepProbe* probe = nullptr;
};
} // namespace

TEST(UnfedAxes, ReadZeroInBothPackages) {
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.0f); // no runtime at all
    Runtime rt;
    for (const char* name : {"Horizontal1", "Vertical1", "Mouse X", "Mouse Y", "Vertical", "Anything"}) {
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(OnScreenAxes::getAxis(name), 0.0f);
        EXPECT_FLOAT_EQ(VirtualInput::getAxis(name), 0.0f);
    }
    EXPECT_FALSE(VirtualInput::getButton("Fire1"));
    // Pointer movement is not the virtual "Mouse X".
    Input::setMousePosition({0, 0});
    // The first report only sets the starting point. After this frame the second one is a real
    // move of 50 pixels, read before another frame could clear it.
    rt.runFrame(kFrame);
    Input::setMousePosition({50, 50});
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Mouse X"), 0.0f);
}

TEST(DirectAxes, AreClampedAndNonFiniteValuesReadZero) {
    Runtime rt;
    OnScreenAxes::setAxis("Vertical1", 3.0f);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Vertical1"), 1.0f);
    OnScreenAxes::setAxis("Vertical1", -0.25f);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Vertical1"), -0.25f);
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical1"), 0.0f); // the packages are separate
    // Comparisons with NaN are false, so a plain clamp can let it through; it has to read as zero
    // and must not leave the previous -0.25 in place either.
    OnScreenAxes::setAxis("Vertical1", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Vertical1"), 0.0f);
}

TEST_F(OnScreenControls, AHeldButtonFeedsItsAxisToThePhysicsStepsUntilReleased) {
    Input::setMouse(leftAt, 1);
    frame(rt); // routed after this frame's physics step: the next one sees it
    frame(rt);
    EXPECT_TRUE(left->held());
    Input::setMouse(leftAt, 0);
    frame(rt);
    frame(rt);
    ASSERT_EQ(probe->roll.size(), 4u);
    // Each step runs before its frame routes the pointer, so changes arrive one step late: step 0
    // misses the press, step 1 sees it, step 2 still misses the release and step 3 reads zero.
    EXPECT_FLOAT_EQ(probe->roll[0], 0.0f);
    EXPECT_FLOAT_EQ(probe->roll[1], -1.0f);
    EXPECT_FLOAT_EQ(probe->roll[2], -1.0f);
    EXPECT_FLOAT_EQ(probe->roll[3], 0.0f);
}

TEST_F(OnScreenControls, TwoFingersOnOppositeButtonsCancelAndLiftingOneLeavesTheOther) {
    Input::touchBegan(1, leftAt);
    Input::touchBegan(2, rightAt);
    frame(rt);
    // Both buttons stay held and their pushes are summed: -1 + 1 = 0. Lifting finger 1 takes away
    // only its own -1, which leaves +1.
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.0f);
    EXPECT_TRUE(left->held());
    EXPECT_TRUE(right->held());
    Input::touchEnded(1, leftAt);
    frame(rt);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 1.0f);
}

TEST_F(OnScreenControls, HidingAHeldButtonReleasesItsAxis) {
    Input::touchBegan(1, rightAt);
    frame(rt);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 1.0f);
    right->gameObject().setActive(false); // switching schemes hides the buttons
    // Read without a frame in between: hiding the button drops its push at once, although the
    // finger is still down.
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.0f);
    frame(rt);
    // The finger lifts only after its button has gone. The push was already taken back, so this
    // must not move the axis a second time.
    Input::touchEnded(1, rightAt);
    frame(rt);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.0f);
}

TEST_F(OnScreenControls, TheJoystickReadsTheFingersOffsetInsideTheUnitCircle) {
    // Range is half of 200 units: 100 px on 1280x720.
    struct Step {
        Vector2 offset;
        float x, y;
    };
    // Offsets are divided by the range of 100: (-30, 40) gives (-0.3, 0.4). The third lies outside
    // the circle, about 424 pixels out, so it is shortened to length 1 with its direction kept,
    // 0.7071 on each axis.
    const Step steps[] = {{{50, 0}, 0.5f, 0.0f},
                          {{0, -100}, 0.0f, -1.0f},
                          {{300, 300}, 0.70710678f, 0.70710678f},
                          {{-30, 40}, -0.3f, 0.4f}};
    // One finger stays down through all the steps; the loop only moves it, and its last offset is
    // what the knob checks below rely on.
    Input::touchBegan(3, stickAt + steps[0].offset);
    frame(rt);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.offset.x);
        Input::touchMoved(3, stickAt + s.offset);
        frame(rt);
        EXPECT_NEAR(OnScreenAxes::getAxis("Horizontal1"), s.x, 1e-4f);
        EXPECT_NEAR(OnScreenAxes::getAxis("Vertical1"), s.y, 1e-4f);
    }
    // The knob sits under the finger.
    EXPECT_NEAR(stick->handle->screenRect().center().x, stickAt.x - 30, 1e-3f);
    EXPECT_NEAR(stick->handle->screenRect().center().y, stickAt.y + 40, 1e-3f);
    // A second finger does not take over.
    Input::touchBegan(4, stickAt + Vector2{90, 0});
    // Finger 4 would give 0.9 if it took over; the stick goes on reading finger 3 at -0.3.
    frame(rt);
    EXPECT_NEAR(OnScreenAxes::getAxis("Horizontal1"), -0.3f, 1e-4f);
    // Lifting the finger that owns the stick recentres it, even though finger 4 is still down on
    // it.
    Input::touchEnded(3, stickAt);
    frame(rt);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.0f);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Vertical1"), 0.0f);
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2(0, 0));
}

TEST_F(OnScreenControls, TheJoystickWorksWithTheMouseAndHonoursItsDeadZone) {
    stick->deadZone = 0.2f;
    // 10 pixels of 100 is 0.1, inside the dead zone of 0.2, so it reads zero.
    Input::setMouse(stickAt + Vector2{10, 0}, 1);
    frame(rt);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.0f);
    Input::setMouse(stickAt + Vector2{60, 0}, 1);
    frame(rt);
    // The rest of the travel is stretched to start from zero at the edge of the dead zone: (0.6 -
    // 0.2) / (1 - 0.2) = 0.5. Full deflection can still be reached and there is no jump at the
    // edge.
    EXPECT_NEAR(OnScreenAxes::getAxis("Horizontal1"), 0.5f, 1e-4f);
    Input::setMouse(stickAt + Vector2{60, 0}, 0);
    frame(rt);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.0f);
}

TEST_F(OnScreenControls, KeysCanDriveTheSameAxisAsTheButtons) {
    // A key eases its axis in and out (InputBindings::kKeyRamp): give it the moment it takes.
    const double settle = InputBindings::kKeyRamp + 0.1;
    Input::setKey(KeyCode::RightArrow, true);
    rt.advanceSeconds(settle, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 1.0f);
    Input::setKey(KeyCode::RightArrow, false);
    rt.advanceSeconds(settle, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.0f);
    Input::setKey(KeyCode::LeftArrow, true);
    // One frame is enough for the key to have started easing in, so there is something to take
    // away.
    frame(rt);
    Input::bindings().removeSource(BindingSource::Key, static_cast<int>(KeyCode::LeftArrow)); // unbound
    // The key is still held; without its binding the axis drops to zero at once and does not ease
    // out.
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.0f);
}
