/*
 * Builds a test bench at the world's origin: three spawner components on one DevTools object, the
 * points they use, and a camera aimed at the area. The spawners receive templates, functions that
 * make a fresh marker on each call. Heights derive from the landscape's ground, so the bench suits
 * high and low terrain alike.
 */
#include "content/landscape/LandscapeLifeDevTools.h"

#include <algorithm>
#include <string>

#include "content/props/FlatMeshBuilder.h"
#include "content/props/PropRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/scenery/Test.h"
#include "game/scenery/TranslateOverTime.h"
#include "game/state/SceneNames.h"
#include "game/traffic/random.h"
#include "game/traffic/spawn_random_trajet.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

MeshData cube(float size, Color color) {
    FlatMeshBuilder b;
    b.setColor(color);
    b.box({0, 0, 0}, {size, size, size}, true);
    return b.take();
}

// The test spawners place their copies near the world's origin, which may lie under the
// ground: each copy carries its look `lift` metres up, where it can be seen.
ObjectTemplate marker(const char* name, float size, Color color, float lift, bool drifts) {
    // Captures by value, because the template is called long after marker() has returned. Only the
    // pointer of `name` is copied, so pass a string literal.
    return [=](GameObject* parent) -> GameObject* {
        GameObject& g = GameObject::create(name, parent);
        // The mover sits on the root, and the look follows as its child, keeping its lift.
        if (drifts) g.addComponent<TranslateOverTime>();
        GameObject& look = GameObject::create("Look", &g);
        look.transform().setLocalPosition({0, lift, 0});
        PropRenderer::attach(look, cube(size, color), Surface::Unlit);
        return &g;
    };
}

} // namespace

GameObject& LandscapeLifeDevTools::build(const LandscapeLayout& L) {
    const float ground = L.groundHeight(0, 0);
    // With ground at 35 the lift is 55; with ground at -30 it is 0, never negative.
    const float lift = std::max(0.0f, ground + 20.0f);
    GameObject& tools = GameObject::create("DevTools");

    for (int k = 0; k < 4; ++k) {
        GameObject& point = GameObject::create("RespawnPoint" + std::to_string(k), &tools);
        point.setTag(tags::Respawn);
        // k runs through (-30, -15), (30, -15), (-30, 45) and (30, 45): a square centred on z =
        // 15, where the camera looks.
        const float x = (k % 2 ? 1.0f : -1.0f) * 30.0f, z = (k / 2 ? 1.0f : -1.0f) * 30.0f + 15.0f;
        point.transform().setPosition({x, L.groundHeight(x, z) + 6.0f, z});
    }
    auto& drops = tools.addComponent<traffic::random>();
    // No lift here, since the respawn points already stand 6 m above their own ground.
    drops.obj = marker("RandomMarker", 3.0f, {0.2f, 0.9f, 0.3f}, 0.0f, false);

    GameObject& origin = GameObject::create("LaunchPoint", &tools);
    origin.transform().setPosition({0, ground + 12.0f, 0});
    auto& launcher = tools.addComponent<spawn_random_trajet>();
    launcher.origin = origin.ref();
    launcher.template_ = marker("Launched", 2.0f, {0.2f, 0.6f, 1.0f}, 0.0f, true);
    launcher.A = marker("OnceMarker", 4.0f, {0.9f, 0.2f, 0.9f}, lift - 5.0f, false);
    launcher.randomizer = 1;

    tools.addComponent<Test>().testObject = marker("TestBox", 2.5f, {1.0f, 0.8f, 0.1f}, lift, false);

    GameObject& cam = GameObject::create("Preview Camera");
    cam.setTag(tags::MainCamera);
    cam.transform().setPosition({0, ground + 45.0f, -110.0f});
    cam.transform().lookAt({0, ground + 15.0f, 15.0f});
    auto& c = cam.addComponent<engine::Camera>();
    c.setFarClipPlane(L.look.farClip);
    c.setFieldOfView(60.0f);
    return tools;
}

} // namespace content
