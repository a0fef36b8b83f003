/*
 * Lays out a still scene of all the aircraft in three rows under a fixed sun, with one camera
 * looking down on them. The registered callback builds everything on each load, starting from
 * reset render settings, and no game logic is added to it here.
 */
#include "content/showcase/AircraftLineup.h"

#include "content/aircraft/AircraftBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/state/SceneNames.h"
#include "game/state/LevelIndex.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

void buildLineup() {
    // The reset comes before the sky and ambient light, which it would otherwise wipe out, and it
    // clears what an earlier scene may have set.
    engine::RenderSettings::reset();
    engine::RenderSettings::setSkybox(engine::Material::sky(engine::SkyKind::Day));
    engine::RenderSettings::setAmbientLight(Color(0.5f, 0.52f, 0.56f));

    GameObject& sun = GameObject::create("Sun");
    sun.transform().setRotation(Quaternion::euler(55, -40, 0));
    auto& light = sun.addComponent<engine::Light>();
    light.setType(engine::LightType::Directional);
    light.setColor(Color(1.0f, 0.96f, 0.88f));
    light.setIntensity(1.1f);

    GameObject& apron = GameObject::create("Apron");
    auto mesh = engine::MeshGenerator::planeGrid(400, 200, 4, 2);
    engine::MeshGenerator::paint(*mesh, Color(0.55f, 0.56f, 0.58f));
    apron.addComponent<engine::MeshRenderer>(mesh, engine::Material::create("Apron", Color::white()));

    // Three rows of three, front row first, each aircraft facing the camera at a slight angle
    // so both the wing shape and the nose show.
    const float spacingX = 48.0f, spacingZ = 50.0f;
    for (int n = state::kFirstAircraft; n <= state::kLastAircraft; ++n) {
        // Numbers start at 1, so one is taken off before dividing. Aircraft 5 gets row 1 and
        // column 1 and stands at (0, 0, 50); aircraft 9 stands at (48, 0, 100).
        int row = (n - 1) / 3, col = (n - 1) % 3;
        BuiltAircraft a = AircraftBuilder::build(n, nullptr, AircraftRole::Display);
        Vector3 at{(col - 1) * spacingX, 0.0f, row * spacingZ};
        // A heading of 180 would point the nose straight back along -z to the camera; 200 adds the
        // slight angle.
        AircraftBuilder::placeOnGround(a, at, 200.0f);
    }

    GameObject& camObj = GameObject::create("Main Camera");
    camObj.setTag(tags::MainCamera);
    auto& cam = camObj.addComponent<engine::Camera>();
    cam.setFieldOfView(54.0f);
    cam.setFarClipPlane(2000.0f);
    camObj.transform().setPosition({0, 38, -62});
    // The aim point lies 104 ahead and 38 below the camera, a downward tilt of about 20 degrees,
    // which lets the back rows show over the front one.
    camObj.transform().lookAt(Vector3{0, 0, 42});
}

} // namespace

void registerAircraftLineup(engine::SceneManager& scenes) {
    scenes.registerScene(kAircraftLineupSceneNumber, kAircraftLineupSceneName,
                         [](engine::Scene&) { buildLineup(); });
}

} // namespace content
