#include "game/cameras/SmoothFollow.h"

#include "engine/core/Time.h"
#include "game/cameras/HeightHeadingFollow.h"

using namespace engine;

Ref<SmoothFollow> SmoothFollow::folow;

void SmoothFollow::onAwake() {
    folow = this;
}

void SmoothFollow::onStart() {
    target = GameObject::findWithTag("CAMOBJ");
}

void SmoothFollow::onLateUpdate() {
    if (!target) return;
    followByHeightAndHeading(transform(), target->transform(),
                             {distance, height, rotationDamping, heightDamping}, Time::deltaTime());
}
