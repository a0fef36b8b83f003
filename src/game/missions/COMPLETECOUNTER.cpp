/*
 * Makes itself reachable through instance, looks for the TrafficController until it has one, and
 * at the countdown's end raises HUDEnable_bool at once but enables the controller only 0.8 s
 * later.
 */
#include "game/missions/COMPLETECOUNTER.h"

#include "engine/core/GameObject.h"
#include "game/traffic/TrafficController.h"

engine::Ref<COMPLETECOUNTER> COMPLETECOUNTER::instance;

void COMPLETECOUNTER::onStart() {
    instance = this;
    control = engine::GameObject::findObjectOfType<TrafficController>();
}

void COMPLETECOUNTER::onUpdate() {
    // The opponent's scene may load after this one.
    if (!control) control = engine::GameObject::findObjectOfType<TrafficController>();
}

void COMPLETECOUNTER::start() {
    HUDEnable_bool = true;
    invoke("STARTPLANE", 0.8f, [this] { STARTPLANE(); });
}

void COMPLETECOUNTER::STARTPLANE() {
    // Without a controller by this time, nothing is enabled.
    if (control) control->enabled = true;
}
