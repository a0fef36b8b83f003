/*
 * Each late update compares the current skybox and the number of loaded scenes with the last ones
 * handled, and on a change looks up the light for that sky and applies it. This overwrites the
 * ambient light and fog colour set earlier, but leaves fog distances alone.
 */
#include "content/landscape/SkyLighting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace content {

using engine::Color;
using engine::SkyKind;

SkyLight SkyLighting::lightFor(SkyKind kind) {
    switch (kind) {
    case SkyKind::Cloudy:
        return {{0.42f, 0.44f, 0.48f}, {0.86f, 0.88f, 0.92f}, 0.85f, {0.70f, 0.72f, 0.76f}};
    case SkyKind::Dusk:
        return {{0.38f, 0.33f, 0.36f}, {1.00f, 0.72f, 0.48f}, 0.95f, {0.74f, 0.58f, 0.52f}};
    case SkyKind::Storm:
        return {{0.30f, 0.32f, 0.36f}, {0.62f, 0.66f, 0.74f}, 0.60f, {0.36f, 0.39f, 0.44f}};
    case SkyKind::Night:
        return {{0.16f, 0.18f, 0.26f}, {0.55f, 0.62f, 0.85f}, 0.45f, {0.06f, 0.08f, 0.14f}};
    case SkyKind::Day:
    case SkyKind::None:
        break;
    }
    // Day, None and values outside the enum share this daylight set.
    return {{0.45f, 0.48f, 0.52f}, {1.00f, 0.96f, 0.88f}, 1.10f, {0.72f, 0.80f, 0.88f}};
}

void SkyLighting::apply(SkyKind kind) {
    const SkyLight l = lightFor(kind);
    engine::RenderSettings::setAmbientLight(l.ambient);
    engine::RenderSettings::setFogColor(l.fog);
    // Searched afresh on every call, so lights added since the last one are included.
    for (engine::Light* light : engine::GameObject::findObjectsOfType<engine::Light>())
        if (light->type() == engine::LightType::Directional) {
            light->setColor(l.sun);
            light->setIntensity(l.sunIntensity);
        }
}

void SkyLighting::onLateUpdate() {
    // Again when a landscape arrives: it brings its own sun or moon.
    const engine::Material* sky = engine::RenderSettings::skybox().get();
    const size_t scenes = engine::Runtime::current().scenes().loadedScenes().size();
    // shown_ starts null, so the first sky found is applied; without a sky nothing is recorded and
    // the next frame tries again.
    if (!sky || (sky == shown_ && scenes == scenes_)) return;
    shown_ = sky;
    scenes_ = scenes;
    apply(sky->skyKind());
}

} // namespace content
