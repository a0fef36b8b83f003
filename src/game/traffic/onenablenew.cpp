/*
 * The delay is scheduled on enable, not at start, so each reactivation schedules it again.
 */
#include "game/traffic/onenablenew.h"

#include "engine/core/GameObject.h"

void onenablenew::onEnable() {
    invoke("invokefun", time, [this] { invokefun(); });
}
