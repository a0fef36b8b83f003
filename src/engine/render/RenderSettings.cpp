/*
 * Holds the sky, fog and ambient values in one object, built with its defaults on first use and
 * reached through static getters and setters. Density and distances are floored at 0 and otherwise
 * kept as given; start and end are not compared, so their meaning is left to the reader of the
 * values.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace engine {

namespace {
struct Settings {
    std::shared_ptr<Material> skybox;
    bool fog = true;
    FogMode mode = FogMode::Linear;
    Color fogColor = Color::rgb8(190, 212, 228);
    float density = 0.002f;
    float start = 0.0f;
    float end = 0.0f;
    Color ambient = Color::rgb8(110, 118, 130);
};
Settings& settings() {
    static Settings s;
    return s;
}
} // namespace

// The reference is to the stored pointer itself, so a later setSkybox() or reset() changes what it
// shows; copy it to hold on to a material.
const std::shared_ptr<Material>& RenderSettings::skybox() {
    return settings().skybox;
}
void RenderSettings::setSkybox(std::shared_ptr<Material> m) {
    settings().skybox = std::move(m);
}
bool RenderSettings::fog() {
    return settings().fog;
}
void RenderSettings::setFog(bool on) {
    settings().fog = on;
}
FogMode RenderSettings::fogMode() {
    return settings().mode;
}
void RenderSettings::setFogMode(FogMode m) {
    settings().mode = m;
}
Color RenderSettings::fogColor() {
    return settings().fogColor;
}
void RenderSettings::setFogColor(Color c) {
    settings().fogColor = c;
}
float RenderSettings::fogDensity() {
    return settings().density;
}
void RenderSettings::setFogDensity(float d) {
    // With 0 as the first argument a NaN also becomes 0, since the comparison fails.
    settings().density = std::max(0.0f, d);
}
float RenderSettings::fogStartDistance() {
    return settings().start;
}
void RenderSettings::setFogStartDistance(float d) {
    settings().start = std::max(0.0f, d);
}
float RenderSettings::fogEndDistance() {
    return settings().end;
}
void RenderSettings::setFogEndDistance(float d) {
    settings().end = std::max(0.0f, d);
}
Color RenderSettings::ambientLight() {
    return settings().ambient;
}
void RenderSettings::setAmbientLight(Color c) {
    settings().ambient = c;
}
void RenderSettings::reset() {
    settings() = Settings{};
}

} // namespace engine
