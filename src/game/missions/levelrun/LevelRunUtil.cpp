/*
 * Finds objects by tag and acts on one of their components, doing nothing when the object or the
 * component is absent, so callers need no checks of their own.
 */
#include "game/missions/levelrun/LevelRunUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"

namespace levelrun {

using engine::GameObject;

engine::AudioSource* audioOfTag(std::string_view tag) {
    GameObject* g = GameObject::findWithTag(tag);
    return g ? g->getComponent<engine::AudioSource>() : nullptr;
}

void play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->play();
}

// Switches only the Canvas component; the object itself keeps its active state.
void setCanvasDrawn(std::string_view tag, bool drawn) {
    if (GameObject* g = GameObject::findWithTag(tag))
        if (auto* canvas = g->getComponent<engine::Canvas>()) canvas->enabled = drawn;
}

void setBoxColliderEnabled(std::string_view tag, bool on) {
    if (GameObject* g = GameObject::findWithTag(tag))
        if (auto* box = g->getComponent<engine::BoxCollider>()) box->enabled = on;
}

} // namespace levelrun
