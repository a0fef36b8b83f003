/*
 * Builds the blaze as one hidden object with four plumes and a point light, then runs it once
 * shown. Updates flicker the light and keep looking for the fire site until the blaze has been
 * moved there. putOut() switches the plumes over once, and later updates fade the light to
 * nothing. The parts are found again by child name, so the names given in build() must match those
 * used elsewhere here.
 */
#include "content/career/FireBlaze.h"

#include <algorithm>
#include <cmath>

#include "content/props/RisingPlume.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;

namespace {

// The light's full strength; flicker and fade only scale it down.
constexpr float kGlow = 3.0f;

// A blaze's plumes spread a little more than the fire site's.
ParticleSystem& plume(GameObject& parent, const char* name, Color from, Color to, float rate, float life,
                      float speed, float size, float grow, float radius, float angle) {
    return RisingPlume{from, to, rate, life, speed, size, grow, angle, radius, 0.4f, 1.3f}.add(parent, name);
}

// Gives null when the child or its particle system is missing, so callers test the result before
// using it.
ParticleSystem* effect(GameObject& blaze, const char* name) {
    GameObject* g = blaze.child(name);
    return g ? g->getComponent<ParticleSystem>() : nullptr;
}

} // namespace

GameObject& FireBlaze::build() {
    GameObject& blaze = GameObject::create("FireBlaze");
    plume(blaze, "Flames", {1.0f, 0.78f, 0.22f}, {1.0f, 0.2f, 0.05f}, 110.0f, 1.6f, 15.0f, 13.0f, 0.35f,
          22.0f, 14.0f);
    plume(blaze, "Sparks", {1.0f, 0.9f, 0.45f}, {1.0f, 0.35f, 0.05f}, 50.0f, 2.4f, 28.0f, 1.6f, 0.5f, 20.0f,
          30.0f);
    // The smoke leaves from above the flames, so it does not hide them.
    ParticleSystem& column = plume(blaze, "Column", {0.24f, 0.22f, 0.21f, 0.8f}, {0.45f, 0.44f, 0.44f, 0.0f},
                                   14.0f, 10.0f, 14.0f, 16.0f, 5.0f, 14.0f, 10.0f);
    // Negative gravity makes the smoke drift upwards faster as it ages.
    column.setGravityModifier(-0.04f);
    column.transform().setLocalPosition({0, 28, 0});
    ParticleSystem& steam = plume(blaze, "Steam", {0.95f, 0.96f, 0.98f, 0.8f}, {0.9f, 0.92f, 0.95f, 0.0f},
                                  60.0f, 5.0f, 10.0f, 14.0f, 3.5f, 22.0f, 25.0f);
    // The steam is a single burst of 2.5 seconds that waits for putOut() to play it.
    steam.setPlayOnAwake(false);
    steam.setLoop(false);
    steam.setDuration(2.5f);
    GameObject& light = GameObject::create("Glow", &blaze);
    light.transform().setLocalPosition({0, 25, 0});
    auto& l = light.addComponent<engine::Light>();
    l.setType(engine::LightType::Point);
    l.setColor({1.0f, 0.55f, 0.2f});
    l.setRange(220.0f);
    l.setIntensity(kGlow);
    blaze.addComponent<FireBlaze>();
    blaze.setActive(false);
    return blaze;
}

// Called on enabling and again from each update, because the site may not exist yet. Once placed,
// the blaze no longer searches or moves.
void FireBlaze::placeOnSite() {
    if (placed_) return;
    if (GameObject* site = GameObject::find("FireSite")) {
        transform().setPosition(site->transform().position());
        placed_ = true;
    }
}

void FireBlaze::onEnable() {
    placeOnSite();
}

float FireBlaze::glow() const {
    const GameObject* g = gameObject().child("Glow");
    const auto* l = g ? g->getComponent<engine::Light>() : nullptr;
    // A light that has been switched off still holds its last intensity, so its active state is
    // tested first.
    return l && l->isActiveAndEnabled() ? l->intensity() : 0.0f;
}

void FireBlaze::putOut() {
    if (out_) return;
    // Set before anything else so a second call cannot restart the steam or the last smoke.
    out_ = true;
    for (const char* name : {"Flames", "Sparks"})
        if (ParticleSystem* ps = effect(gameObject(), name)) ps->stop();
    if (ParticleSystem* column = effect(gameObject(), "Column")) {
        // What is left rises white and thins out.
        column->setStartColor({0.85f, 0.86f, 0.88f, 0.6f});
        column->setEmissionRate(5.0f);
        // With looping off, the column gives 5 particles a second for 4 seconds, about 20 in all,
        // and then ends.
        column->setLoop(false);
        column->setDuration(4.0f);
        column->play();
    }
    if (ParticleSystem* steam = effect(gameObject(), "Steam")) steam->play();
}

void FireBlaze::onUpdate() {
    placeOnSite();
    const float dt = engine::Time::deltaTime();
    t_ += dt;
    // Dividing by 2 makes the fade last two seconds from full to zero.
    if (out_) fade_ = std::max(0.0f, fade_ - dt / 2.0f);
    if (GameObject* g = gameObject().child("Glow"))
        if (auto* l = g->getComponent<engine::Light>()) {
            // A fire's light never holds still.
            const float flicker = 0.8f + 0.12f * std::sin(t_ * 13.0f) + 0.08f * std::sin(t_ * 31.0f + 1.3f);
            // The flicker stays between 0.6 and 1.0, so before the fade the intensity runs between
            // 1.8 and 3.0.
            l->setIntensity(kGlow * flicker * fade_);
            if (fade_ <= 0.0f) g->setActive(false);
        }
}

} // namespace content
