/*
 * Feeds made-up touches, mouse clicks and gravity readings to Input and checks the buttons and
 * axes that VirtualInput reports. The button and tilt tests create a Runtime, add the components,
 * set raw input and run a frame so that it becomes button or axis values. Input set between two
 * frames shows in the later one. The last tilt check runs no frame before reading, since a tilt
 * component that is switched off must clear its axes at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/InputControlsBuilder.h"
#include "engine/input/TiltInput.h"
#include "engine/ui/controls/TouchAxisButton.h"
#include "engine/ui/controls/TouchButton.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Takes one sample per update, so frames[i] is what a component sees in the i-th frame after the
// probe was added, counted from 0.
struct FireProbe : Behaviour {
    struct Seen {
        bool down, held, up;
    };
    std::vector<Seen> frames;
    void onUpdate() override {
        frames.push_back({VirtualInput::getButtonDown("Fire1"), VirtualInput::getButton("Fire1"),
                          VirtualInput::getButtonUp("Fire1")});
    }
};

// Gravity for a device turned `roll` degrees like a wheel and leaning back `pitch` degrees.
Vector3 gravity(float rollDeg, float pitchDeg) {
    // The result has length 1 whatever the angles: upright (0, 0) gives (0, -1, 0), and pitch 90
    // gives about (0, 0, -1), lying flat.
    float r = rollDeg * Mathf::Deg2Rad, p = pitchDeg * Mathf::Deg2Rad;
    return {std::cos(p) * std::sin(r), -std::cos(p) * std::cos(r), -std::sin(p)};
}
} // namespace

TEST(TouchButtons, FireIsHeldWhilePressedWithDownAndUpInTheirFrames) {
    Runtime rt;
    Canvas& c = UiBuilder::canvas("Controls");
    InputControlsBuilder::touchButton(c.gameObject(), "Brake", UiPlacement::centered({0, 0}, {100, 100}),
                                      "Fire1");
    auto& throttle = InputControlsBuilder::touchAxisButton(
        c.gameObject(), "Throttle", UiPlacement::at({1, 0}, {-20, 20}, {100, 100}), "Vertical", 1.0f);
    auto& probe = GameObject::create("Probe").addComponent<FireProbe>();

    // The touch begins before frame 0 and ends before frame 2, so down shows in frame 0 alone,
    // held in 0 and 1, and up in 2 alone.
    Input::touchBegan(1, {640, 360});
    rt.runFrame(kFrame);
    rt.runFrame(kFrame);
    Input::touchEnded(1, {640, 360});
    rt.runFrame(kFrame);
    rt.runFrame(kFrame);
    ASSERT_EQ(probe.frames.size(), 4u);
    EXPECT_TRUE(probe.frames[0].down && probe.frames[0].held && !probe.frames[0].up);
    EXPECT_TRUE(!probe.frames[1].down && probe.frames[1].held);
    EXPECT_TRUE(probe.frames[2].up && !probe.frames[2].held);
    EXPECT_TRUE(!probe.frames[3].up && !probe.frames[3].down);

    // A mouse click works the throttle button too.
    Input::setMouse({1210, 70}, 1);
    rt.runFrame(kFrame);
    EXPECT_TRUE(throttle.held());
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical"), 1.0f);
    Input::setMouse({1210, 70}, 0);
    rt.runFrame(kFrame);
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Vertical"), 0.0f);
}

namespace {
struct TiltCase {
    const char* name;
    Vector3 g;
    float x, y;
    // GoogleTest finds this by argument lookup and prints the case's name in place of its raw
    // bytes.
    friend void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.name; }
};
// GoogleTest builds the fixture anew for each pose, so each starts with its own Runtime.
class Tilt : public ::testing::TestWithParam<TiltCase> {
  protected:
    Runtime rt;
};
} // namespace

// Neutral: upright wheel, leaning back 45 degrees; full deflection 30 degrees away.
TEST_P(Tilt, AnglesFromTheNeutralPointBecomeTheMouseAxes) {
    auto& tilt = GameObject::create("Tilt").addComponent<TiltInput>();
    ASSERT_FLOAT_EQ(tilt.neutralPitch, 45.0f);
    Input::setAcceleration(GetParam().g);
    rt.runFrame(kFrame);
    EXPECT_NEAR(VirtualInput::getAxis("Mouse X"), GetParam().x, 1e-4f);
    EXPECT_NEAR(VirtualInput::getAxis("Mouse Y"), GetParam().y, 1e-4f);
}

// Each axis is the angle from neutral divided by 30 and held to -1..1: roll 15 gives 0.5, roll -45
// would give -1.5 and stops at -1, and pitch 36 gives (36 - 45) / 30 = -0.3. An all-zero reading
// has no direction, so it must count as neutral.
INSTANTIATE_TEST_SUITE_P(Poses, Tilt,
                         ::testing::Values(TiltCase{"AtNeutral", gravity(0, 45), 0, 0},
                                           TiltCase{"TurnedRight15", gravity(15, 45), 0.5f, 0},
                                           TiltCase{"TurnedLeft45IsFullLeft", gravity(-45, 45), -1, 0},
                                           TiltCase{"TopTippedAway15", gravity(0, 60), 0, 0.5f},
                                           TiltCase{"TurnedAndTippedTogether", gravity(-9, 36), -0.3f, -0.3f},
                                           TiltCase{"UprightIsFullBack", gravity(0, 0), 0, -1},
                                           TiltCase{"LyingFlatIsFullForwardAndLevel", {0, 0, -1}, 0, 1},
                                           TiltCase{"NoSensorIsNeutral", {0, 0, 0}, 0, 0}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(TiltSettings, CalibrateSensitivityAndSwitchingOff) {
    Runtime rt;
    auto& tilt = GameObject::create("Tilt").addComponent<TiltInput>();
    EXPECT_FALSE(tilt.calibrate()); // no sensor: keeps its neutral point
    EXPECT_FLOAT_EQ(tilt.neutralPitch, 45.0f);

    Input::setAcceleration(gravity(10, 70));
    ASSERT_TRUE(tilt.calibrate());
    EXPECT_NEAR(tilt.neutralRoll, 10.0f, 1e-3f);
    EXPECT_NEAR(tilt.neutralPitch, 70.0f, 1e-3f);
    rt.runFrame(kFrame);
    EXPECT_NEAR(VirtualInput::getAxis("Mouse X"), 0.0f, 1e-4f);
    EXPECT_NEAR(VirtualInput::getAxis("Mouse Y"), 0.0f, 1e-4f);

    // Roll 16 is 6 degrees past the calibrated 10: 6 / 30 = 0.2, times -2 gives -0.4.
    Input::setAcceleration(gravity(16, 70));
    tilt.sensitivity = -2.0f; // twice as quick, inverted
    rt.runFrame(kFrame);
    EXPECT_NEAR(VirtualInput::getAxis("Mouse X"), -0.4f, 1e-4f);

    tilt.enabled = false;
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Mouse Y"), 0.0f);
}

TEST(VirtualAxes, RegisteringAnAxisMakesItKnownAtZero) {
    Runtime rt;
    EXPECT_FALSE(VirtualInput::axisExists("Horizontal"));
    VirtualInput::registerAxis("Horizontal");
    // A second registration of the same name must leave the axis known and at zero.
    VirtualInput::registerAxis("Horizontal");
    EXPECT_TRUE(VirtualInput::axisExists("Horizontal"));
    EXPECT_FLOAT_EQ(VirtualInput::getAxis("Horizontal"), 0.0f);
}
