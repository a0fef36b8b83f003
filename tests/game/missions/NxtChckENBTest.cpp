/*
 * Checks that switching a checkpoint object off activates the object it points to, while
 * destroying the checkpoint does not. Both tests run a frame before the change, and the next
 * object starts hidden wherever its appearance is checked.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/missions/NxtChckENB.h"

using namespace engine;

TEST(NxtChckENBTest, SwitchingACheckpointOffShowsTheNextOne) {
    Runtime rt;
    auto& first = GameObject::create("CP1");
    auto& second = GameObject::create("CP2");
    second.setActive(false);
    auto& chain = first.addComponent<NxtChckENB>();
    chain.NextCheckpointObjjj = &second;
    // The static instance is already set before the first frame, so it is filled in while the
    // component is being added.
    EXPECT_EQ(NxtChckENB::instance.get(), &chain);
    rt.runFrame(0.02);
    EXPECT_FALSE(second.activeSelf());
    first.setActive(false);
    // No frame runs after setActive(false), so the reaction has to happen inside that call.
    EXPECT_TRUE(second.activeSelf());
}

TEST(NxtChckENBTest, WithoutANextCheckpointOrWhenDestroyedNothingAppears) {
    Runtime rt;
    auto& last = GameObject::create("Last");
    last.addComponent<NxtChckENB>();
    rt.runFrame(0.02);
    last.setActive(false); // no next checkpoint: nothing to do

    auto& cp = GameObject::create("CP");
    auto& next = GameObject::create("Next");
    next.setActive(false);
    cp.addComponent<NxtChckENB>().NextCheckpointObjjj = &next;
    rt.runFrame(0.02);
    GameObject::destroy(&cp); // the level going away is not a checkpoint being passed
    // One more frame runs before the check, so an activation that came late would still be caught.
    rt.runFrame(0.02);
    EXPECT_FALSE(next.activeSelf());
}
