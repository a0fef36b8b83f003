/*
 * Checks that a trigger volume moves a body to a fixed position only if that body carries the
 * Player tag. Two bodies of the same build enter together, and afterwards one must be at the spawn
 * point and the other where it began.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/spaw.h"

using namespace engine;

TEST(spawTest, SendsOnlyThePlayerBackToTheSpawnPoint) {
    Runtime rt;
    auto& volume = GameObject::create("SpawnVolume");
    auto& box = volume.addComponent<BoxCollider>();
    box.setIsTrigger(true);
    box.setSize({10, 10, 10});
    volume.addComponent<spaw>().SpawnPoint = {0, 100, -50};

    auto flyer = [](const char* name, const char* tag, Vector3 at) -> GameObject& {
        auto& o = GameObject::create(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        o.addComponent<Rigidbody>().setIsKinematic(true);
        o.addComponent<BoxCollider>();
        return o;
    };
    // Both start one unit from the volume's centre, so position cannot explain why just one is
    // moved.
    auto& bird = flyer("Bird", "Untagged", {1, 0, 0});
    auto& player = flyer("Plane", "Player", {-1, 0, 0});
    rt.advanceFrames(2, 0.02);
    EXPECT_EQ(player.transform().position(), Vector3(0, 100, -50));
    EXPECT_EQ(bird.transform().position(), Vector3(1, 0, 0));
}
