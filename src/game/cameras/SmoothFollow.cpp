/*
 * Registers itself on creation, looks up its target once at start and passes each late step, with
 * this camera's own distances and dampings, to the shared chase rule.
 */
#include "game/cameras/SmoothFollow.h"

#include "engine/core/Time.h"
#include "game/cameras/HeightHeadingFollow.h"
#include "game/state/SceneNames.h"

using namespace engine;

Ref<SmoothFollow> SmoothFollow::folow;

void SmoothFollow::onAwake() {
    folow = this;
}

void SmoothFollow::onStart() {
    target = GameObject::findWithTag(tags::CAMOBJ);
}

void SmoothFollow::onLateUpdate() {
    if (!target) return;
    followByHeightAndHeading(transform(), target->transform(),
                             {distance, height, rotationDamping, heightDamping}, Time::deltaTime());
}
