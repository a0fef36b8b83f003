/*
 * Swings once around the anchor at start, then chases its own target by the shared rule.
 */
#include "game/cameras/SmoothFollownew.h"

#include "engine/core/Time.h"
#include "game/cameras/HeightHeadingFollow.h"
#include "game/state/SceneNames.h"

using namespace engine;

void SmoothFollownew::onStart() {
    // At 10 degrees per second, a 0.02 s step swings it by 0.2 degrees.
    if (GameObject* anchor = GameObject::findWithTag(tags::CAMOBJ))
        transform().rotateAround(anchor->transform().position(), Vector3::up(), speedMod * Time::deltaTime());
}

void SmoothFollownew::onLateUpdate() {
    if (!target) return;
    followByHeightAndHeading(transform(), target->transform(),
                             {distance, height, rotationDamping, heightDamping}, Time::deltaTime());
}
