/*
 * Checks that a trigger volume sends one preset player object to a preset point as soon as some
 * other body enters. Player and point are wired in by pointer, and the player's position is read
 * once with the volume empty and once with a body inside.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/respawplay.h"

using namespace engine;

TEST(respawplayTest, AnythingEnteringSendsThePlayerToTheRespawnPoint) {
    Runtime rt;
    auto& player = GameObject::create("Plane");
    player.transform().setPosition({500, 0, 0});
    auto& point = GameObject::create("RespawnPoint");
    point.transform().setPosition({0, 80, 20});

    auto& volume = GameObject::create("RespawnVolume");
    auto& box = volume.addComponent<BoxCollider>();
    box.setIsTrigger(true);
    box.setSize({10, 10, 10});
    auto& respawn = volume.addComponent<respawplay>();
    respawn.player = &player;
    respawn.respawpoint = &point;
    rt.advanceFrames(2, 0.02);
    EXPECT_EQ(player.transform().position(), Vector3(500, 0, 0)); // nothing entered yet

    // The bird has no tag and stays at the origin inside the volume, while the player is 500 units
    // away.
    auto& bird = GameObject::create("Bird");
    bird.addComponent<Rigidbody>().setIsKinematic(true);
    bird.addComponent<BoxCollider>();
    rt.advanceFrames(2, 0.02);
    EXPECT_EQ(player.transform().position(), Vector3(0, 80, 20));
}
