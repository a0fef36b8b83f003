/*
 * Static front for game code: queries and settings are forwarded to the current PhysicsWorld,
 * which holds the state. Layer names are the exception, as they go straight into the process-wide
 * table and need no world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/LayerNames.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::get().raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // With a null hit the world skips filling in the details and only reports whether something
    // was struck.
    return PhysicsWorld::get().raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

int Physics::raycastFirst(const PhysicsRay* rays, int count, RaycastHit& hit, int layerMask,
                          QueryTriggerInteraction triggers, const Rigidbody* ignore) {
    return PhysicsWorld::get().raycastFirst(rays, count, &hit, layerMask, triggers, ignore);
}

Vector3 Physics::gravity() {
    return PhysicsWorld::get().gravity();
}
void Physics::setGravity(const Vector3& g) {
    // The world logs a non-finite vector and keeps the old gravity.
    PhysicsWorld::get().setGravity(g);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::get().ignoreLayerCollision(a, b, ignore);
}
bool Physics::getIgnoreLayerCollision(int a, int b) {
    // An out-of-range layer reads as ignored here, since layersCollide answers false for it.
    return !PhysicsWorld::get().layersCollide(a, b);
}

void Physics::setLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::error(Log::cat("layer ", layer, " is not 0..31; name \"", name, "\" not set"));
        return;
    }
    // Duplicate names are accepted; nameToLayer then finds the lowest layer bearing the name.
    LayerNames::table()[static_cast<size_t>(layer)] = std::move(name);
}

} // namespace engine
