/*
 * Feeds made-up gamepad and keyboard input through DesktopControls and checks what the game's
 * input readers return. A pad test sets raw values on an SDL virtual joystick; in a frame SDL
 * takes them in, GamepadSet reports a state, DesktopControls turns it into axes, keys and gravity,
 * and the runtime runs. The other tests need no SDL pad: one passes an empty pad state, one calls
 * a static function. The fixture holds the joystick, the rumble log and the opened pads together,
 * so set-up and tear-down follow a fixed order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/OnScreenAxes.h"
#include "engine/input/TiltInput.h"
#include "engine/input/VirtualInput.h"
#include "platform/sdl/DesktopControls.h"
#include "platform/sdl/GamepadSet.h"
#include "platform/sdl/SdlDevice.h"

using namespace engine;
using platform::DesktopControls;
using platform::GamepadSet;

namespace {

// Remembers how often the pad was asked to rumble and the last strength sent to each of its two
// motors.
struct RumbleLog {
    int calls = 0;
    Uint16 low = 0, high = 0;
};

// SDL calls this in place of real motors. The user pointer is the userdata given when the pad was
// attached, here the fixture's log, and a return of 0 reports success.
int SDLCALL onRumble(void* user, Uint16 low, Uint16 high) {
    auto* log = static_cast<RumbleLog*>(user);
    ++log->calls;
    log->low = low;
    log->high = high;
    return 0;
}

// A pad that exists only in SDL's memory: the test sets its sticks, triggers and buttons.
class VirtualPadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test has no focused window, and without this hint SDL drops joystick events that
        // arrive in the background.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc d;
        SDL_zero(d);
        // SDL checks this field to learn which layout of the structure it was given, so it has to
        // be set after the zeroing.
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "Test Pad";
        d.userdata = &rumble;
        d.Rumble = &onRumble;
        int index = SDL_JoystickAttachVirtualEx(&d);
        ASSERT_GE(index, 0) << SDL_GetError();
        // The test keeps its own handle, apart from the one GamepadSet opens, because the virtual
        // axes and buttons are set through it.
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr);
        pads.openAll();
        ASSERT_EQ(pads.count(), 1) << "the virtual pad reads as a game controller";
        // Triggers at rest: the full-range virtual axis at its bottom.
        axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    }
    // The test framework calls this even when SetUp stopped at a failed assertion, so the joystick
    // may still be null. Handles are closed before the device is detached, and SDL shuts down
    // last.
    void TearDown() override {
        controls.release();
        pads.closeAll();
        if (joystick) {
            SDL_JoystickClose(joystick);
            SDL_JoystickDetachVirtual(0);
        }
        SDL_Quit();
    }
    // The new value is only stored here; SDL passes it on at its next update, so a test has to
    // call frame() before it checks anything.
    void axis(SDL_GameControllerAxis a, Sint16 v) { SDL_JoystickSetVirtualAxis(joystick, a, v); }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
    }
    // What the platform does each frame: update the pads, feed the axes, run the frame.
    void frame() {
        // The order matters: state() would return the previous frame's values before the update,
        // and the runtime must see the axes already fed.
        SDL_GameControllerUpdate();
        controls.update(pads.state(), false);
        rt.runFrame(1.0 / 60.0);
    }

    // Declared first and so destroyed last, after the pads and controls below it.
    Runtime rt;
    RumbleLog rumble;
    SDL_Joystick* joystick = nullptr;
    GamepadSet pads;
    DesktopControls controls;
};

TEST_F(VirtualPadTest, SticksTriggersAndButtonsArriveOnTheNamedAxes) {
    // Raw values as SDL delivers them. The vertical stick axis grows downward, so pushing forward
    // is -32768 and must come out as pitch +1. A released trigger is also -32768; a 0 there would
    // mean half pulled.
    struct Case {
        const char* what;
        Sint16 leftX, leftY, leftTrigger, rightTrigger;
        float roll, pitch, throttle;
    };
    const Case cases[] = {
        {"centred", 0, 0, -32768, -32768, 0, 0, 0},
        {"inside the dead zone", 3000, -3000, -32768, -32768, 0, 0, 0},
        {"full right, stick pushed forward", 32767, -32768, -32768, -32768, 1, 1, 0},
        {"full left, pulled back", -32768, 32767, -32768, -32768, -1, -1, 0},
        {"right trigger: power up", 0, 0, -32768, 32767, 0, 0, 1},
        {"left trigger: power down", 0, 0, 32767, -32768, 0, 0, -1},
    };
    for (const Case& c : cases) {
        axis(SDL_CONTROLLER_AXIS_LEFTX, c.leftX);
        axis(SDL_CONTROLLER_AXIS_LEFTY, c.leftY);
        axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, c.leftTrigger);
        axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, c.rightTrigger);
        frame();
        EXPECT_NEAR(OnScreenAxes::getAxis("Horizontal1"), c.roll, 0.02f) << c.what;
        EXPECT_NEAR(OnScreenAxes::getAxis("Vertical1"), c.pitch, 0.02f) << c.what;
        EXPECT_NEAR(VirtualInput::getAxis("Mouse X"), c.roll, 0.02f) << c.what << " (tilt scheme)";
        EXPECT_NEAR(VirtualInput::getAxis("Mouse Y"), c.pitch, 0.02f) << c.what << " (tilt scheme)";
        EXPECT_NEAR(VirtualInput::getAxis("Vertical"), c.throttle, 0.02f) << c.what;
    }
    axis(SDL_CONTROLLER_AXIS_LEFTX, 16384);
    frame();
    // The stick is at 16384 of 32767, about 0.5. A dead zone that was merely cut off would leave
    // 0.5, while rescaling the rest lowers it: a dead zone of 0.2, for example, would give 0.3 /
    // 0.8 = 0.375.
    float half = OnScreenAxes::getAxis("Horizontal1");
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.5f) << "the dead zone is rescaled, not cut off";

    button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    button(SDL_CONTROLLER_BUTTON_B, true);
    frame();
    // The name "Horizontal1" means yaw here but roll in OnScreenAxes, as the table above checks.
    // The two readers keep separate values, so one cannot stand in for the other.
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Horizontal1"), 1.0f) << "yaw";
    EXPECT_TRUE(VirtualInput::getButton("Fire1")) << "air brake";
    button(SDL_CONTROLLER_BUTTON_B, false);
    button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    button(SDL_CONTROLLER_BUTTON_START, true);
    frame();
    EXPECT_FALSE(VirtualInput::getButton("Fire1"));
    EXPECT_TRUE(Input::getKey(KeyCode::Escape)) << "Start acts as Escape";
}

TEST_F(VirtualPadTest, VibrationRumblesThePad) {
    auto device = std::make_unique<platform::SdlDevice>(nullptr, &pads, false);
    // Taken before the move, which leaves the unique_ptr empty; the count of vibrations is read
    // through it later.
    auto* sdl = device.get();
    Device::install(std::move(device));
    Device::current().vibrate();
    EXPECT_EQ(rumble.calls, 1);
    EXPECT_GT(rumble.low, 0);
    EXPECT_GT(rumble.high, 0);
    EXPECT_EQ(sdl->vibrations(), 1);
    // TearDown closes the pads again, so closeAll() has to accept a set that is already closed.
    pads.closeAll();
    Device::current().vibrate(); // no pad: nothing happens, nothing breaks
    EXPECT_EQ(rumble.calls, 1);
    // The installed device points at the fixture's pads, so it is removed before they go away.
    Device::install(nullptr);
}

TEST_F(VirtualPadTest, RightStickLeansTheEmulatedPhoneForTiltInputAndCalibrates) {
    auto& tilt = GameObject::create("Tilt").addComponent<TiltInput>();
    axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    frame();
    frame(); // the tilt component reads the lean in its update
    EXPECT_NEAR(TiltInput::rollOf(Input::acceleration()), DesktopControls::kFullTilt, 0.5f);
    EXPECT_NEAR(TiltInput::pitchOf(Input::acceleration()), DesktopControls::kNeutralPitch, 0.5f);
    EXPECT_NEAR(VirtualInput::getAxis("Mouse X"), 1.0f, 0.02f) << "full lean reads full roll";

    // Held at half lean, a click of the right stick makes that lean the new neutral.
    axis(SDL_CONTROLLER_AXIS_RIGHTX, 16384);
    axis(SDL_CONTROLLER_AXIS_RIGHTY, -16384); // pushed up: top edge away
    frame();
    // Shows that the lean really registers before the click; otherwise the zeros checked
    // afterwards would prove nothing.
    EXPECT_GT(VirtualInput::getAxis("Mouse Y"), 0.2f);
    button(SDL_CONTROLLER_BUTTON_RIGHTSTICK, true);
    frame();
    button(SDL_CONTROLLER_BUTTON_RIGHTSTICK, false);
    // The stick is still held at half lean after the click is released, so the zeros below come
    // from the new neutral and not from a centred stick.
    frame();
    frame();
    EXPECT_NEAR(VirtualInput::getAxis("Mouse X"), 0.0f, 0.02f);
    EXPECT_NEAR(VirtualInput::getAxis("Mouse Y"), 0.0f, 0.02f);
    EXPECT_NEAR(tilt.neutralPitch, DesktopControls::kNeutralPitch, 0.5f);
}

// Each row presses one key and checks every axis, so the zeros matter as much as the ones: a key
// must not leak into another control. The empty pad state leaves the keyboard as the only source.
TEST(DesktopControlsTest, KeyboardFeedsEveryScheme) {
    Runtime rt;
    DesktopControls controls;
    platform::GamepadState none;
    struct Case {
        KeyCode key;
        float roll, pitch, yaw, throttle;
        bool brake;
    };
    const Case cases[] = {
        {KeyCode::RightArrow, 1, 0, 0, 0, false}, {KeyCode::A, -1, 0, 0, 0, false},
        {KeyCode::UpArrow, 0, 1, 0, 0, false},    {KeyCode::S, 0, -1, 0, 0, false},
        {KeyCode::Q, 0, 0, -1, 0, false},         {KeyCode::E, 0, 0, 1, 0, false},
        {KeyCode::LeftShift, 0, 0, 0, 1, false},  {KeyCode::F, 0, 0, 0, -1, false},
        {KeyCode::Space, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        Input::setKey(c.key, true);
        // One call per row is enough to feed the key in; the easing itself goes on in the frames
        // the runtime runs next.
        controls.update(none, false);
        // Held long enough for the key to ease its axis all the way in.
        rt.advanceSeconds(engine::InputBindings::kKeyRamp + 0.1, 1.0 / 60.0);
        EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), c.roll) << int(c.key);
        EXPECT_FLOAT_EQ(VirtualInput::getAxis("Mouse X"), c.roll) << int(c.key);
        EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Vertical1"), c.pitch) << int(c.key);
        EXPECT_FLOAT_EQ(VirtualInput::getAxis("Mouse Y"), c.pitch) << int(c.key);
        EXPECT_FLOAT_EQ(VirtualInput::getAxis("Horizontal1"), c.yaw) << int(c.key);
        EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical"), c.throttle) << int(c.key);
        EXPECT_EQ(VirtualInput::getButton("Fire1"), c.brake) << int(c.key);
        Input::setKey(c.key, false);
        // Without this wait the axis could still be easing out when the next row expects it at 0
        // or at the opposite end.
        rt.advanceSeconds(engine::InputBindings::kKeyRamp + 0.1, 1.0 / 60.0); // and out again
    }
    // Opposite keys cancel; released controls leave the axes at 0.
    Input::setKey(KeyCode::LeftArrow, true);
    Input::setKey(KeyCode::D, true);
    controls.update(none, false);
    EXPECT_FLOAT_EQ(OnScreenAxes::getAxis("Horizontal1"), 0.0f);
    controls.release();
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical"), 0.0f);
}

// A round trip: angles are turned into a gravity vector and read back by TiltInput, so the two
// must agree on axes and signs. The vector has length 1, one unit of gravity.
TEST(DesktopControlsTest, EmulatedGravityInvertsTheTiltAngles) {
    for (float roll : {-60.0f, -15.0f, 0.0f, 30.0f, 75.0f})
        for (float pitch : {0.0f, 30.0f, 45.0f, 80.0f}) {
            Vector3 g = DesktopControls::gravityFor(roll, pitch);
            EXPECT_NEAR(g.magnitude(), 1.0f, 1e-4f);
            EXPECT_NEAR(TiltInput::pitchOf(g), pitch, 0.01f);
            // At a pitch of 80 degrees only length and pitch are checked. So close to upright,
            // little of gravity is left to tell the roll, so it is compared up to 45 degrees of
            // pitch.
            if (pitch < 80) {
                EXPECT_NEAR(TiltInput::rollOf(g), roll, 0.01f);
            }
        }
}

} // namespace
