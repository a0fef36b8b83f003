/*
 * Keeps the render registry's list of lights in step with each light's enabled state.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

Light::~Light() {
    RenderRegistry::remove<Light>(this);
}
void Light::onEnable() {
    RenderRegistry::add<Light>(this);
}
void Light::onDisable() {
    RenderRegistry::remove<Light>(this);
}

} // namespace engine
