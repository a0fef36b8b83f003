/*
 * Raises `animationon`, enables the player's tween and swings the camera once around the anchor at
 * start, then chases its target by the shared rule in each late step.
 */
#include "game/cameras/smoothfollow1.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/Time.h"
#include "game/cameras/HeightHeadingFollow.h"
#include "game/state/SceneNames.h"

using namespace engine;

bool smoothfollow1::animationon = false;

void smoothfollow1::onStart() {
    instance = this;
    animationon = true;
    // A missing player or tween is skipped, and the camera still finds its target below.
    if (GameObject* player = GameObject::findWithTag(tags::Player))
        if (auto* tween = player->getComponent<TweenAnimation>()) tween->enabled = true;
    if (GameObject* anchor = GameObject::findWithTag(tags::CAMOBJ))
        transform().rotateAround(anchor->transform().position(), Vector3::up(), speedMod * Time::deltaTime());
    target = GameObject::findWithTag(tags::newnewcam);
}

void smoothfollow1::onLateUpdate() {
    if (!target) return;
    followByHeightAndHeading(transform(), target->transform(),
                             {distance, height, rotationDamping, heightDamping}, Time::deltaTime());
}
