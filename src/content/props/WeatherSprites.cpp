/*
 * Paints the cloud and raindrop textures in code and sets up particle systems to use them. Each
 * texture belongs to one material, made on first request and shared by every particle system after
 * that. The puff is painted only when the texture is needed, the small streak straight away. Both
 * textures are clear at their borders or fade towards them, and clamp so that one edge does not
 * bleed into the opposite one.
 */
#include "content/props/WeatherSprites.h"

#include <algorithm>
#include <cmath>

#include "content/landscape/ValueNoise.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace content {

using engine::Color;

namespace {

// Eases from 0 at e0 to 1 at e1 with no sudden change of slope at either end; outside that range
// it stays at 0 or 1. The two edges must differ.
float smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Drawn the first time a cloud is drawn: a headless run never draws it.
void drawPuff(engine::Texture& tex, int size) {
    // Heaps (centre x, centre y, radius) in the unit square, y up: a wide base, taller middle.
    struct Heap {
        float x, y, r;
    };
    const Heap heaps[] = {{0.50f, 0.46f, 0.30f}, {0.30f, 0.38f, 0.21f}, {0.70f, 0.38f, 0.22f},
                          {0.42f, 0.60f, 0.19f}, {0.60f, 0.62f, 0.17f}, {0.17f, 0.32f, 0.13f},
                          {0.84f, 0.31f, 0.12f}};
    const ValueNoise noise(0xc10d);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            // Samples at pixel centres, hence the half: the first of 96 pixels lies at about
            // 0.005, not 0.
            const float x = (static_cast<float>(px) + 0.5f) / size,
                        y = (static_cast<float>(py) + 0.5f) / size;
            // Edges broken up a little so the heaps read as vapour, not discs.
            const float wobble = 0.06f * noise.fbm(x * 7.0f, y * 7.0f, 3);
            float cover = 0.0f;
            for (const Heap& h : heaps) {
                // Distance in units of the heap's radius, so 1 is its rim. The 1.1 makes heaps
                // slightly wider than tall, and the wobble shifts the rim in or out.
                const float d = std::hypot(x - h.x, (y - h.y) * 1.1f) / h.r + wobble;
                // Solid within 0.55 of the radius, half covered at 0.775, gone at 1. Taking the
                // largest cover instead of a sum keeps overlapping heaps from showing as denser
                // patches.
                cover = std::max(cover, 1.0f - smooth(0.55f, 1.0f, d));
            }
            // A flatter underside.
            cover *= smooth(0.17f, 0.27f, y);
            // Lit from above: white crowns, a grey-blue belly, some shading inside.
            const float light =
                std::clamp(0.62f + 0.75f * (y - 0.25f) + 0.08f * noise.fbm(x * 5, y * 5, 2), 0.0f, 1.0f);
            const Color belly{0.66f, 0.70f, 0.78f}, crown{1.0f, 1.0f, 1.0f};
            // Before noise, light is 0.62 at y = 0.25 and reaches full white near y = 0.76.
            Color c = Color::lerp(belly, crown, light);
            // Replaces the blended alpha; even the thickest part stays slightly see-through.
            c.a = cover * 0.95f;
            tex.setPixel(px, py, c);
        }
}

std::shared_ptr<engine::Texture> puffTexture() {
    constexpr int kSize = 96;
    auto tex = engine::Texture::deferred("CloudPuff", kSize, kSize, Color::clear(),
                                         [](engine::Texture& t) { drawPuff(t, kSize); });
    tex->wrap = engine::TextureWrap::Clamp;
    return tex;
}

std::shared_ptr<engine::Texture> streakTexture() {
    constexpr int kW = 8, kH = 32;
    auto tex = engine::Texture::create("RainStreak", kW, kH, Color::clear());
    tex->wrap = engine::TextureWrap::Clamp;
    for (int py = 0; py < kH; ++py)
        for (int px = 0; px < kW; ++px) {
            // Runs from -1 to 1 across the width, with 0 on the centre line, so its absolute value
            // fades both sides alike.
            const float u = (static_cast<float>(px) + 0.5f) / kW * 2.0f - 1.0f;
            const float v = (static_cast<float>(py) + 0.5f) / kH;
            // Thin across, fading in from the tail to a brighter head.
            const float across = 1.0f - smooth(0.3f, 1.0f, std::fabs(u));
            // The colour is white throughout and the shape lives in alpha alone, which reaches its
            // full strength along the streak from v = 0.8 upward.
            tex->setPixel(px, py, {1, 1, 1, across * smooth(0.0f, 0.8f, v)});
        }
    return tex;
}

} // namespace

// The static is set up once, so a change made through the returned material shows on every cloud
// using it.
const std::shared_ptr<engine::Material>& WeatherSprites::cloudPuff() {
    static const std::shared_ptr<engine::Material> m = [] {
        auto mat = engine::Material::create("CloudPuff", Color::white());
        mat->setMainTexture(puffTexture());
        return mat;
    }();
    return m;
}

const std::shared_ptr<engine::Material>& WeatherSprites::rainStreak() {
    static const std::shared_ptr<engine::Material> m = [] {
        auto mat = engine::Material::create("RainStreak", Color::white());
        mat->setMainTexture(streakTexture());
        return mat;
    }();
    return m;
}

// The width goes in as the start size, so a caller that sets its own start size afterwards
// overrides it.
void WeatherSprites::drawAsStreaks(engine::ParticleSystem& ps, float width, float seconds) {
    ps.setRenderMode(engine::ParticleRenderMode::Stretch);
    ps.setVelocityScale(seconds);
    ps.setStartSize(width);
    ps.setMaterial(rainStreak());
}

void WeatherSprites::drawAsPuffs(engine::ParticleSystem& ps) {
    ps.setMaterial(cloudPuff());
    // Uses only the part of the texture between these bounds for the sprite.
    ps.setSpriteRect({kPuffLeft, kPuffBottom}, {kPuffRight, kPuffTop});
}

} // namespace content
