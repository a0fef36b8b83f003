// The autopilot's hands and eyes: the steering law's directions, and that it presses only the
// buttons a player could press.
#include <gtest/gtest.h>

#include <memory>

#include "content/autopilot/CareerAutopilot.h"
#include "content/autopilot/FlightDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"

using content::AircraftState;
using content::FlightDirector;
using engine::Vector3;

TEST(FlightDirector, SteersTowardsTheTarget) {
    FlightDirector d;
    AircraftState s;
    s.position = {0, 300, 0};
    s.velocity = {0, 0, 80};
    s.forward = {0, 0, 1};
    s.forwardSpeed = 80;
    s.throttle = 0.5f;
    struct Case {
        Vector3 target;
        int roll;  // sign of the roll stick
        int pitch; // sign of the pitch stick (+ = nose down)
    } cases[] = {{{1000, 300, 1000}, +1, 0},
                 {{-1000, 300, 1000}, -1, 0},
                 {{0, 500, 1000}, 0, -1},
                 {{0, 150, 1000}, 0, +1}};
    for (const Case& c : cases) {
        content::StickCommand cmd = d.flyTowards(s, c.target, 0.5f);
        if (c.roll) {
            EXPECT_EQ(cmd.roll > 0 ? 1 : -1, c.roll) << c.target.x;
        } else {
            EXPECT_NEAR(cmd.roll, 0.0f, 0.01f);
        }
        if (c.pitch) {
            EXPECT_EQ(cmd.pitch > 0 ? 1 : -1, c.pitch) << c.target.y;
        }
    }
    // Low over the ground it climbs whatever the target says.
    s.heightAboveGround = 5;
    EXPECT_LT(d.flyTowards(s, {0, 0, 1000}, 0.5f).pitch, 0.0f);
    // A bank asks for a little more nose-up than wings level on the same path.
    AircraftState banked = s;
    banked.heightAboveGround = 1e9f;
    s.heightAboveGround = 1e9f;
    banked.bankDeg = 30;
    EXPECT_LT(d.holdPath(banked, 0, 0.5f).pitch, d.holdPath(s, 0, 0.5f).pitch);
    EXPECT_GT(FlightDirector::throttleInputFor(0.2f, 0.8f), 0.0f);
    EXPECT_LT(FlightDirector::throttleInputFor(0.8f, 0.2f), 0.0f);
}

TEST(CareerAutopilot, PressesOnlyButtonsThatAreShown) {
    engine::Runtime rt;
    rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
    engine::GameObject& ui = engine::UiBuilder::canvas("Hud").gameObject();
    int plays = 0, gearUps = 0;
    engine::UiBuilder::button(ui, "Play", engine::UiPlacement::centered({0, 0}, {200, 80}), "PLAY",
                              [&] { ++plays; });
    engine::Button& gear = engine::UiBuilder::button(
        ui, "GearUp", engine::UiPlacement::centered({0, 200}, {200, 80}), "UP", [&] { ++gearUps; });
    gear.gameObject().setActive(false);
    engine::GameObject& pilot = engine::GameObject::create("Autopilot");
    auto& ap = pilot.addComponent<content::CareerAutopilot>();

    rt.advanceFrames(30, 0.02);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(gearUps, 0);
    EXPECT_EQ(ap.phase(), content::CareerAutopilot::Phase::TakeOff);

    gear.gameObject().setActive(true);
    gear.setInteractable(false);
    rt.advanceFrames(30, 0.02);
    EXPECT_EQ(gearUps, 0);
    gear.setInteractable(true);
    rt.advanceFrames(30, 0.02);
    EXPECT_GE(gearUps, 1);
}
