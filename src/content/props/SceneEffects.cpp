/*
 * Builds two kinds of ready-made scene object: a tagged sound source that does not start by
 * itself, and an explosion that fires a single burst. Callers keep the returned reference or
 * pointer to play or place them.
 */
#include "content/props/SceneEffects.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content {

engine::AudioSource& sceneSound(const char* name, const char* tag, std::shared_ptr<engine::AudioClip> clip) {
    engine::GameObject& g = engine::GameObject::create(name);
    // The tag may be null, which leaves the new object's tag as it was created.
    if (tag) g.setTag(tag);
    auto& s = g.addComponent<engine::AudioSource>();
    s.setClip(std::move(clip));
    s.setPlayOnAwake(false);
    return s;
}

engine::GameObject* makeExplosion(engine::GameObject* parent) {
    engine::GameObject& g = engine::GameObject::create("Explosion", parent);
    auto& ps = g.addComponent<engine::ParticleSystem>();
    ps.setStartColor({1.0f, 0.55f, 0.1f, 1.0f});
    ps.setStartSize(6.0f);
    ps.setStartLifetime(1.5f);
    ps.setStartSpeed(20.0f);
    ps.setLoop(false);
    ps.setPlayOnAwake(true);
    ps.emit(80);
    return &g;
}

} // namespace content
