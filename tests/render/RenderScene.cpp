/*
 * Fills the current runtime with a fixed little world and hands back pointers into it, so that a
 * test can change one thing and compare pictures. The sky and fog go into the global
 * RenderSettings, which the caller has to reset between tests; the rest is made of game objects.
 * The positions kept in the struct are the ones used here, so a test can project them through the
 * camera to find the pixels to look at.
 */
#include "RenderScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureGenerator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace render_test {

RenderScene RenderScene::build() {
    RenderScene s;
    s.sky = Material::sky(SkyKind::Day);
    RenderSettings::setSkybox(s.sky);
    // Fog in the sky's own horizon colour lets distant ground fade into the sky without a visible
    // edge.
    RenderSettings::setFogColor(s.sky->getColor("_SkyHorizon"));

    auto& sun = GameObject::create("Sun").addComponent<Light>();
    sun.transform().setRotation(Quaternion::euler(50, -30, 0));

    auto grass = Material::create("Grass", Color::rgb8(96, 160, 72));
    grass->setMainTexture(TextureGenerator::noise(64, 8, Color(0.85f, 0.85f, 0.85f), Color::white(), 3));
    grass->setMainTextureScale({20, 20});
    auto& ground = GameObject::create("Terrain");
    s.terrain = &ground.addComponent<MeshRenderer>(
        MeshGenerator::planeGrid(3000, 3000, 60, 60,
                                 [](float x, float z) {
                                     // Flat within 400 units of the origin, where the aircraft and
                                     // runwayPoint lie. Beyond that the wave factor runs from 0 to
                                     // 2, so at d = 1000 the height lies between 0 and 60 and
                                     // never drops below the plain.
                                     float d = std::sqrt(x * x + z * z);
                                     return d > 400 ? (d - 400) * 0.05f *
                                                          (1 + std::sin(x * 0.01f) * std::cos(z * 0.013f))
                                                    : 0.0f;
                                 }),
        grass);

    auto asphalt = Material::create("Runway", Color::rgb8(70, 72, 78));
    auto& strip = GameObject::create("Runway");
    // Centred at 0.1 and 0.2 thick, the strip has its top at 0.2, the height of runwayPoint.
    strip.transform().setPosition({0, 0.1f, 300});
    s.runway = &strip.addComponent<MeshRenderer>(MeshGenerator::box({40, 0.2f, 900}), asphalt);

    s.aircraftPaint = Material::create("Paint", Color::rgb8(220, 40, 30));
    auto& plane = GameObject::create("Aircraft");
    plane.setTag("Player");
    plane.transform().setPosition(s.aircraftPosition);
    s.aircraft = &plane.addComponent<MeshRenderer>(MeshGenerator::box({10, 3, 12}), s.aircraftPaint);

    auto& camGo = GameObject::create("Main Camera");
    camGo.setTag("MainCamera");
    s.camera = &camGo.addComponent<Camera>();
    s.camera->setFarClipPlane(2000);
    camGo.transform().setPosition({0, 25, -20});
    // Aims 40 units past the aircraft, which therefore sits a little below the middle of the
    // picture and leaves sky above it.
    camGo.transform().lookAt(s.aircraftPosition + Vector3{0, 0, 40});

    Canvas& canvas = UiBuilder::canvas("HUD", 0);
    s.hud = &canvas.gameObject();
    s.readout =
        &UiBuilder::text(canvas.gameObject(), "Altitude", UiPlacement::at({0, 1}, {20, -20}, {420, 80}),
                         "ALT 1234", 48, TextAnchor::UpperLeft, Color::white());
    return s;
}

} // namespace render_test
