// The rescue end cut-scene starts only for an auto-flyer; every contact is logged by its tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/resuelevel_comp_cut.h"

using namespace engine;

TEST(resuelevel_comp_cutTest, OnlyAnAutoFlyerBringsOutTheClosingCutScene) {
    struct Case {
        const char* tag;
        bool cutScene;
    } cases[] = {{"AutoflyingTrig", true}, {"Player", false}, {"Untagged", false}};
    // Each case builds its own Runtime and objects, so a plane switched on for one tag cannot pass
    // for the result of the next.
    for (const auto& c : cases) {
        Runtime rt;
        std::vector<std::string> lines;
        // The sink copies each line because a string_view does not own its text. It also holds a
        // reference to lines, so the old sink has to go back before this case ends and lines is
        // destroyed.
        auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
        auto& plane = GameObject::create("LevelClearPlane");
        // Both targets start switched off, so finding them on afterwards means the contact did it.
        plane.setActive(false);
        auto& scene = GameObject::create("LevelEndCutScene");
        scene.setActive(false);
        auto& volume = GameObject::create("EndVolume");
        volume.addComponent<BoxCollider>().setIsTrigger(true);
        auto& cut = volume.addComponent<resuelevel_comp_cut>();
        cut.levelclearplane = &plane;
        cut.levelendcutscene = &scene;
        rt.advanceFrames(2, 0.02);

        auto& flyer = GameObject::create("Flyer");
        flyer.setTag(c.tag);
        flyer.addComponent<Rigidbody>().setIsKinematic(true);
        flyer.addComponent<BoxCollider>();
        rt.advanceFrames(2, 0.02);
        Log::setSink(old);
        EXPECT_EQ(plane.activeSelf(), c.cutScene) << c.tag;
        EXPECT_EQ(scene.activeSelf(), c.cutScene) << c.tag;
        // The contact must be logged whatever the tag: Player gives col+Player even though both
        // objects stay off.
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("col+") + c.tag), lines.end()) << c.tag;
    }
}
