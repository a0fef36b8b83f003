/*
 * Checks that a trigger volume enables a linked image when a body tagged Player is inside, and
 * leaves it disabled for an untagged one. Each tag gets its own runtime and a newly disabled
 * image.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/missions/tilting.h"

using namespace engine;

TEST(tiltingTest, ThePlayerEnteringShowsTheTiltHint) {
    for (const char* tag : {"Untagged", "Player"}) {
        SCOPED_TRACE(tag);
        Runtime rt;
        auto& hint = GameObject::create("TiltHint").addComponent<Image>();
        hint.enabled = false;
        auto& volume = GameObject::create("TiltVolume");
        auto& box = volume.addComponent<BoxCollider>();
        box.setIsTrigger(true);
        box.setSize({10, 10, 10});
        volume.addComponent<tilting>().customImage = &hint;

        auto& flyer = GameObject::create("Flyer");
        flyer.setTag(tag);
        flyer.addComponent<Rigidbody>().setIsKinematic(true);
        flyer.addComponent<BoxCollider>();
        rt.advanceFrames(2, 0.02);
        // One comparison covers both passes: Untagged expects false and Player expects true.
        EXPECT_EQ(static_cast<bool>(hint.enabled), std::string(tag) == "Player");
    }
}
