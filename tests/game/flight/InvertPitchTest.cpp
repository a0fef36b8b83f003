// Invert pitch, set in the player's controls, reaches the flight model with the opposite sign.
#include <gtest/gtest.h>

#include "FlightRig.h"
#include "engine/input/ControlsConfig.h"
#include "engine/input/Input.h"
#include "game/flight/AeroplaneUserControl4Axis.h"

using namespace engine;

TEST(InvertPitchTest, TheSameKeyAsksForTheOppositePitch) {
    float pitch[2] = {0, 0};
    for (bool invert : {false, true}) {
        FlightRig r;
        r.body->setIsKinematic(true);
        auto& input = r.plane->addComponent<AeroplaneUserControl4Axis>();
        (void)input;
        ControlsConfig c = ControlsConfig::defaults();
        c.invertPitch = invert;
        InputBindings& table = Input::bindings();
        const InputBindings wanted = c.bindings();
        // Clearing first leaves just this pass's bindings in the table, so the plain and inverted
        // pitch entries never sit side by side.
        table.clear();
        for (const InputBinding& b : wanted.all())
            table.add(b);
        Input::setKey(KeyCode::UpArrow, true);
        for (int i = 0; i < 60; ++i) // past the key's ease-in
            r.step();
        // A bool used as an index: the plain pass fills slot 0 and the inverted pass slot 1.
        pitch[invert] = r.ctl->PitchInput();
        Input::releaseAll();
    }
    EXPECT_GT(pitch[0], 0.5f) << "Up pushes the stick forward";
    // Two readings of 0 would pass here as well, so the check above must show real input first.
    EXPECT_FLOAT_EQ(pitch[1], -pitch[0]);
}
