#include "content/career/ThunderFlash.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace content {

float ThunderFlash::veilAlpha(float t) {
    if (t < 0 || t >= kFlashSeconds) return 0.0f;
    if (t < 0.09f) return 0.6f;                                    // the first stroke
    if (t < 0.14f) return 0.12f;                                   // a flicker of dark
    return 0.45f * (1.0f - (t - 0.14f) / (kFlashSeconds - 0.14f)); // the second, fading
}

float ThunderFlash::random01() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return float(seed_ >> 8) / float(1u << 24);
}

void ThunderFlash::onEnable() {
    untilFlash_ = firstAfter;
    sinceFlash_ = -1;
    untilRumble_ = -1;
}

void ThunderFlash::onDisable() {
    if (veil) veil->setColor({1, 1, 1, 0});
    if (bolt) bolt->setActive(false);
}

void ThunderFlash::strike() {
    ++flashes_;
    sinceFlash_ = 0;
    // Light travels at once, sound at a third of a kilometre a second: the rumble comes late.
    untilRumble_ = boltDistance / 1000.0f * 3.0f * (0.6f + 0.4f * random01());
    if (!bolt) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Transform& eye = cam->transform();
    engine::Vector3 ahead = eye.forward();
    ahead.y = 0;
    if (ahead.magnitude() < 1e-3f) ahead = {0, 0, 1};
    // Somewhere in the forward half of the view, not always dead ahead.
    const float turn = (random01() - 0.5f) * 50.0f;
    ahead = engine::Quaternion::euler(0, turn, 0) * ahead.normalized();
    engine::Vector3 at = eye.position() + ahead * boltDistance;
    at.y = eye.position().y + 180.0f; // the bolt hangs from the cloud base down to the ground
    bolt->transform().setPosition(at);
    bolt->transform().setRotation(engine::Quaternion::euler(0, random01() * 360.0f, 0));
    bolt->setActive(true);
}

void ThunderFlash::onUpdate() {
    const float dt = engine::Time::deltaTime();
    untilFlash_ -= dt;
    if (untilFlash_ <= 0) {
        strike();
        untilFlash_ = minGap + (maxGap - minGap) * random01();
    }
    if (sinceFlash_ >= 0) {
        sinceFlash_ += dt;
        if (veil) veil->setColor({0.92f, 0.95f, 1.0f, veilAlpha(sinceFlash_)});
        if (bolt && sinceFlash_ > 0.25f) bolt->setActive(false);
        if (sinceFlash_ >= kFlashSeconds) sinceFlash_ = -1;
    }
    if (untilRumble_ >= 0) {
        untilRumble_ -= dt;
        if (untilRumble_ < 0 && rumble) rumble->play();
    }
}

} // namespace content
