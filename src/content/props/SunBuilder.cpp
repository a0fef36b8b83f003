/*
 * Makes a child object with one directional light, taking its angle, colour and strength from the
 * landscape's look.
 */
#include "content/props/SunBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

namespace content {

engine::GameObject& SunBuilder::build(engine::GameObject& parent, const LandscapeLook& look) {
    // Night changes only the object's name; the dimmer light has to come from the look's own
    // values.
    engine::GameObject& sun =
        engine::GameObject::create(look.sky == SkyKind::Night ? "Moon" : "Sun", &parent);
    sun.transform().setRotation(engine::Quaternion::euler(look.sunEuler));
    auto& light = sun.addComponent<engine::Light>();
    light.setType(engine::LightType::Directional);
    light.setColor(look.sunColor);
    light.setIntensity(look.sunIntensity);
    return sun;
}

} // namespace content
