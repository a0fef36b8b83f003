/*
 * Checks that a component switches a given object on at start and off again about fifteen seconds
 * later.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/missions/totoani.h"

using namespace engine;

TEST(totoaniTest, FingerShowsAtStartAndGoesAfterFifteenSeconds) {
    Runtime rt;
    auto& finger = GameObject::create("Finger");
    finger.setActive(false);
    GameObject::create("Hint").addComponent<totoani>().tutofinger = &finger;
    rt.runFrame(0.1);
    EXPECT_TRUE(finger.activeSelf());
    // With the first 0.1 s frame this makes 14.8 s; the next 0.4 s makes 15.2 s.
    rt.advanceSeconds(14.7, 0.1);
    EXPECT_TRUE(finger.activeSelf());
    rt.advanceSeconds(0.4, 0.1);
    EXPECT_FALSE(finger.activeSelf());
}
