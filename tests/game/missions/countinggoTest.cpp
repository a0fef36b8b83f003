/*
 * Checks that each step of a 3, 2, 1, GO countdown shows its own object and hides the other three.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/missions/countinggo.h"

using namespace engine;

TEST(countinggoTest, EachStepShowsItsOwnObjectOnly) {
    Runtime rt;
    auto& c = GameObject::create("Count").addComponent<countinggo>();
    GameObject* three = &GameObject::create("3");
    GameObject* two = &GameObject::create("2");
    GameObject* one = &GameObject::create("1");
    GameObject* go = &GameObject::create("Go");
    c.three = three;
    c.two = two;
    c.one = one;
    c.go = go;
    // Joins one mark per active object in a fixed order, so "32" means that both 3 and 2 are
    // showing.
    auto shown = [&] {
        return std::string(three->activeSelf() ? "3" : "") + (two->activeSelf() ? "2" : "") +
               (one->activeSelf() ? "1" : "") + (go->activeSelf() ? "G" : "");
    };
    c.threefun();
    EXPECT_EQ(shown(), "3");
    c.twofun();
    EXPECT_EQ(shown(), "2");
    c.onefun();
    EXPECT_EQ(shown(), "1");
    c.gofun();
    EXPECT_EQ(shown(), "G");
    c.two.reset(); // a missing object is skipped
    two->setActive(true);
    c.threefun();
    // The component has lost its reference to "2", so threefun() cannot hide the object that the
    // test switched on.
    EXPECT_EQ(shown(), "32");
}
