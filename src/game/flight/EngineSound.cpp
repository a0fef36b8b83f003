/*
 * Sets pitch and volume of one looping source every frame from the parent aircraft's state.
 * onStart reuses an AudioSource already on the object or adds one, and starts it at minVolume.
 */
#include "game/flight/EngineSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/flight/AeroplaneController.h"

void EngineSound::onStart() {
    plane_ = getComponentInParent<AeroplaneController>();
    engine::AudioSource* s = getComponent<engine::AudioSource>();
    if (!s) s = &gameObject().addComponent<engine::AudioSource>();
    if (engineClip) s->setClip(engineClip);
    s->setLoop(true);
    s->setVolume(minVolume);
    s->play();
    source_ = s;
}

void EngineSound::onUpdate() {
    if (!plane_ || !source_) return;
    const float throttle = plane_->Throttle();
    const float power =
        plane_->MaxEnginePower() > 0.0f ? plane_->EnginePower() / plane_->MaxEnginePower() : 0.0f;
    const float air = topSpeed > 0.0f ? engine::Mathf::clamp01(plane_->ForwardSpeed() / topSpeed) : 0.0f;
    source_->setPitch(engine::Mathf::lerp(lowPitch, highPitch, throttle));
    // With the default volumes, half power at half of topSpeed gives 0.35 + 0.15 = 0.5, so a
    // volume of 0.575.
    source_->setVolume(
        engine::Mathf::lerp(minVolume, maxVolume, engine::Mathf::clamp01(0.7f * power + 0.3f * air)));
}
