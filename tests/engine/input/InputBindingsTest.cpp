// The one table from keys and pad controls to the packages' axes and buttons.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/OnScreenAxes.h"
#include "engine/input/VirtualInput.h"

using namespace engine;

namespace {

// GoogleTest builds the fixture anew for each test, so each one starts with its own runtime.
class Bindings : public ::testing::Test {
  protected:
    Runtime rt;
    void frame() { rt.runFrame(1.0 / 60.0); }
    // Long enough for a held key to have eased its axis all the way in (or out).
    void settle() { rt.advanceSeconds(InputBindings::kKeyRamp + 0.1, 1.0 / 60.0); }
};

} // namespace

TEST_F(Bindings, KeysTheSameWayCountOnceAndPadAxesAddUpToTheClamp) {
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        float leftX;
        float roll;
    };
    // Keys pushing the same way count as one full push, opposite keys cancel, and the stick is
    // added before the clamp. A against half a stick is -1 + 0.5 = -0.5; D with it is 1 + 0.5 =
    // 1.5, cut to 1.
    const Case cases[] = {
        {"nothing", {}, 0, 0},
        {"Right and D", {KeyCode::RightArrow, KeyCode::D}, 0, 1},
        {"Right, D and Left", {KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow}, 0, 0},
        {"half a stick", {}, 0.5f, 0.5f},
        {"a key against half a stick", {KeyCode::A}, 0.5f, -0.5f},
        {"a key with the stick", {KeyCode::D}, 0.5f, 1},
    };
    for (const Case& c : cases) {
        for (KeyCode k : c.keys)
            Input::setKey(k, true);
        Input::setGamepadAxis(GamepadAxis::LeftX, c.leftX);
        // Keys ease in, so reading before this would give a value somewhere on the way.
        settle();
        EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), c.roll) << c.what;
        EXPECT_FLOAT_EQ(VirtualInput::getAxis("Mouse X"), c.roll) << c.what << " (tilt scheme)";
        // Otherwise this case's keys would still be held in the next one. The settle there is also
        // long enough for them to ease out.
        Input::releaseAll();
    }
}

TEST_F(Bindings, AButtonIsHeldWhileAnyOfItsControlsIsAndFlagsItsChange) {
    Input::setKey(KeyCode::Space, true);
    Input::setGamepadButton(GamepadButton::B, true);
    EXPECT_TRUE(VirtualInput::getButton("Fire1"));
    EXPECT_TRUE(VirtualInput::getButtonDown("Fire1"));
    // Puts the press and the release into different frames, so the up flag below belongs to the
    // release alone.
    frame();
    Input::setKey(KeyCode::Space, false);
    EXPECT_TRUE(VirtualInput::getButton("Fire1")) << "the pad still holds it";
    Input::setGamepadButton(GamepadButton::B, false);
    // Seen at once, with no frame run since the last control let go.
    EXPECT_FALSE(VirtualInput::getButton("Fire1"));
    EXPECT_TRUE(VirtualInput::getButtonUp("Fire1"));
}

namespace {
// What the frame's updates see of the "Play" button (Enter).
struct PlayProbe : Behaviour {
    int downs = 0, heldFrames = 0, ups = 0;
    void onUpdate() override {
        // Each bool adds 0 or 1, so the totals are numbers of frames in which the flag was seen.
        downs += VirtualInput::getButtonDown("Play");
        heldFrames += VirtualInput::getButton("Play");
        ups += VirtualInput::getButtonUp("Play");
    }
};
} // namespace

TEST_F(Bindings, AKeyTappedBetweenTwoFramesPressesItsButtonInTheNextFrameOnly) {
    // On a slow frame a quick tap arrives whole (down and up) before the frame runs.
    auto& probe = GameObject::create("Probe").addComponent<PlayProbe>();
    // An idle frame first, so the probe is already in place when the tap arrives.
    frame();
    // By the time the frame runs the key is up again. The button still shows down and held in that
    // frame and its up in the following one, so an update that only polls for held does not miss
    // the tap.
    Input::setKey(KeyCode::Return, true);
    Input::setKey(KeyCode::Return, false);
    frame();
    EXPECT_EQ(probe.downs, 1) << "the tap is a press";
    EXPECT_EQ(probe.heldFrames, 1);
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(probe.heldFrames, 1) << "and the button lets go the frame after";
    EXPECT_EQ(probe.ups, 1);
    EXPECT_FALSE(VirtualInput::getButton("Play"));

    // The same for the pad's A button.
    Input::setGamepadButton(GamepadButton::A, true);
    Input::setGamepadButton(GamepadButton::A, false);
    frame();
    EXPECT_EQ(probe.downs, 2) << "a pad tap is a press too";
    frame();
    EXPECT_FALSE(VirtualInput::getButton("Play"));

    // A held key is one press however long it is held.
    Input::setKey(KeyCode::Return, true);
    for (int i = 0; i < 3; ++i)
        frame();
    Input::setKey(KeyCode::Return, false);
    frame();
    EXPECT_EQ(probe.downs, 3);
    // One frame for the key tap, one for the pad tap and three for the held key make 5; downs and
    // ups are one for each of the three presses.
    EXPECT_EQ(probe.heldFrames, 5);
    EXPECT_EQ(probe.ups, 3);
}

TEST_F(Bindings, RemappingAKeyMovesWhatItDrivesAndReleasesWhatItDrove) {
    Input::setKey(KeyCode::Q, true);
    settle();
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Horizontal1"), -1.0f);

    InputBindings& table = Input::bindings();
    // The result is the number of bindings removed; the default table has one for Q.
    EXPECT_EQ(table.removeSource(BindingSource::Key, static_cast<int>(KeyCode::Q)), 1);
    table.add(InputBinding::key(KeyCode::Q, BindingTarget::Virtual, "Vertical", 1));
    // Q is still held down here. Its old axis must fall back to zero with the binding, or it would
    // stay stuck at -1.
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Horizontal1"), 0.0f);
    // The key eased in long ago, so a new binding gives its full scale straight away and does not
    // ramp again.
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical"), 1.0f) << "read at once, no frame needed";

    table.clear();
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical"), 0.0f);
    Input::setKey(KeyCode::UpArrow, true);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Vertical1"), 0.0f) << "an unbound key drives nothing";
    // Input's own axes are fed from the same table, so emptying it silences them too.
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.0f);
}

TEST_F(Bindings, BoundAxesAddToDirectValuesAndNothingIsCreatedBeforeItIsUsed) {
    EXPECT_FALSE(VirtualInput::axisExists("Vertical")) << "the table alone creates no axis";
    // A value set directly is a base that the bound controls add to: 0.5 + 0.25 from the right
    // trigger gives 0.75, and the left trigger then pulls the other way, 0.75 - 1 = -0.25.
    VirtualInput::setAxis("Vertical", 0.5f);
    Input::setGamepadAxis(GamepadAxis::RightTrigger, 0.25f);
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical"), 0.75f);
    Input::setGamepadAxis(GamepadAxis::LeftTrigger, 1.0f);
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical"), -0.25f);
}

// A held key asks for a little at first and the full deflection a moment later, and lets go
// the same way; a stick is analogue and answers at once.
TEST_F(Bindings, KeysEaseTheirAxisInAndOutAndSticksDoNot) {
    Input::setKey(KeyCode::RightArrow, true);
    frame();
    frame();
    // Two frames are about 0.033 s: enough to leave zero, but still below a quarter of full
    // deflection.
    const float early = OnScreenAxes::getAxis("Horizontal1");
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.25f);
    // Stated as a share of the ramp, so that the checks keep their meaning if its length is
    // changed.
    rt.advanceSeconds(InputBindings::kKeyRamp * 0.5, 1.0 / 60.0);
    const float half = OnScreenAxes::getAxis("Horizontal1");
    EXPECT_GT(half, early);
    EXPECT_LT(half, 1.0f);
    settle();
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 1.0f);
    Input::setKey(KeyCode::RightArrow, false);
    frame();
    frame();
    EXPECT_GT(OnScreenAxes::getAxis("Horizontal1"), 0.5f) << "eases out, not cut off";
    settle();
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.0f);
    // The key has fully eased out by now, so the stick's 0.8 is the only part left and shows
    // unchanged after one frame.
    Input::setGamepadAxis(GamepadAxis::LeftX, 0.8f);
    frame();
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.8f);
}
