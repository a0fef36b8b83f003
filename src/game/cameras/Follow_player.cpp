/*
 * Copies the player's position plus the offset each frame and leaves the camera's own rotation
 * alone.
 */
#include "game/cameras/Follow_player.h"
#include "game/state/SceneNames.h"

using namespace engine;

void Follow_player::onStart() {
    player = GameObject::findWithTag(tags::Player);
}

void Follow_player::onUpdate() {
    if (!player) return;
    transform().setPosition(player->transform().position() + Vector3(0.0f, 1.0f, -5.0f));
}
