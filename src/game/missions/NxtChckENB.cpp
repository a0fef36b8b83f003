#include "game/missions/NxtChckENB.h"

using namespace engine;

Ref<NxtChckENB> NxtChckENB::instance;

void NxtChckENB::onAwake() {
    instance = this;
}

void NxtChckENB::onDisable() {
    // A scene being torn down disables everything; only a live checkpoint chain continues.
    if (gameObject().destroyRequested()) return;
    if (NextCheckpointObjjj && !NextCheckpointObjjj->destroyRequested()) NextCheckpointObjjj->setActive(true);
}
