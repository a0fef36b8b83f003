// A far flock is drawn as one mesh: past its distance the parts go and the stand-in shows, near
// again they come back, with some slack either way; nothing changes while no frame is drawn.
#include <gtest/gtest.h>

#include "content/props/FarStandIn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace content {
namespace {

using namespace engine;

struct NoPicture : RenderBackend {
    RenderStats s;
    void renderFrame(int, int) override {}
    const RenderStats& stats() const override { return s; }
};

TEST(FarStandInTest, PartsGiveWayToOneMeshFarOffAndComeBackNear) {
    Runtime rt;
    NoPicture backend;
    RenderSystem& render = rt.subsystem<RenderSystem>();
    GameObject& eye = GameObject::create("Eye");
    eye.addComponent<Camera>();
    GameObject& flock = GameObject::create("Flock");
    auto& standIn = flock.addComponent<MeshRenderer>();
    GameObject& bird = GameObject::create("Bird", &flock);
    flock.addComponent<FarStandIn>().distance = 100.0f;
    auto at = [&](float metres) {
        flock.transform().setPosition({0, 0, metres});
        rt.advanceFrames(1);
    };
    struct Step {
        float metres;
        bool drawn; // a frame is drawn
        bool far;
    };
    const Step steps[] = {
        {300, false, false}, // no picture: left as it is
        {50, true, false},   {103, true, false}, // within the slack
        {106, true, true},   {97, true, true},   // within the slack
        {94, true, false},   {400, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.metres);
        render.setBackend(s.drawn ? &backend : nullptr);
        at(s.metres);
        EXPECT_EQ(standIn.enabled, s.far);
        EXPECT_EQ(bird.activeSelf(), !s.far);
    }
    render.setBackend(nullptr);
}

} // namespace
} // namespace content
