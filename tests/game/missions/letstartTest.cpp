/*
 * Checks that startgame() sets the time scale to 1 and raises the PA46::Gearbool flag.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/flight/PA46.h"
#include "game/missions/letstart.h"

using namespace engine;

TEST(letstartTest, StartGameRunsTimeAndAsksForTheGearToGoUp) {
    Runtime rt;
    // Both values start opposite to the expected ones, so neither check passes by default.
    Time::setTimeScale(0.0f);
    PA46::Gearbool = false;
    GameObject::create("Start").addComponent<letstart>().startgame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(PA46::Gearbool);
}
