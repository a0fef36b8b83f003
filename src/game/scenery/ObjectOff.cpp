#include "game/scenery/ObjectOff.h"

#include "engine/core/GameObject.h"

float ObjectOff::delayFor(const std::string& name) {
    return name == "Tilt Image" ? 20.0f : 5.0f;
}

void ObjectOff::schedule() {
    invoke("OffThisGob", delayFor(gameObject().name()), [this] { OffThisGob(); });
}

void ObjectOff::onEnable() {
    // A delayed call outlives the object's switching off: an older countdown must not cut
    // this showing short.
    cancelInvoke("OffThisGob");
    schedule();
}

void ObjectOff::onStart() {
    schedule();
}
