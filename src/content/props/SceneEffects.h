#pragma once
// Small objects every level scene builds the same way: a named sound that waits to be played,
// and the one-shot explosion a crash shows.
#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
} // namespace engine

namespace content {

// An object `name` (tagged `tag` when given) with an audio source holding `clip`, silent until
// played.
engine::AudioSource& sceneSound(const char* name, const char* tag, std::shared_ptr<engine::AudioClip> clip);
// "Explosion" under `parent`: a burst of orange particles that plays once when shown.
engine::GameObject* makeExplosion(engine::GameObject* parent);

} // namespace content
