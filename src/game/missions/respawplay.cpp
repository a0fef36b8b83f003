/*
 * Teleports player on any contact, provided both references are set.
 */
#include "game/missions/respawplay.h"

using namespace engine;

void respawplay::onTriggerEnter(Collider&) {
    if (player && respawpoint) player->transform().setPosition(respawpoint->transform().position());
}
