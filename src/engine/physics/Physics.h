#pragma once
// The physics as game code sees it: ray casts, gravity, which layers collide, layer names.
// Everything acts on the current runtime's PhysicsWorld (made on first use).
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsRay.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

class Physics {
  public:
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr int kAllLayers = ~0;

    // Closest hit along the ray within maxDistance (infinite allowed) on the layers of the mask.
    // The direction need not be unit length; a zero direction hits nothing. Rays starting inside
    // a collider do not hit that collider. Rays see colliders where the last physics step left
    // them (objects moved by code since are seen there from the next step on); colliders
    // enabled or disabled since count at once.
    static bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // The rays in turn until one hits; the index of that ray (its hit in `hit`), or -1. The
    // same hits as raycast on each ray in turn, for less. `ignore`, when given, is a body the
    // rays are not tested against at all (a vehicle's own, which its sensors start inside).
    static int raycastFirst(const PhysicsRay* rays, int count, RaycastHit& hit,
                            int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                            const Rigidbody* ignore = nullptr);
    static Vector3 gravity();
    static void setGravity(const Vector3& g);

    // Colliders on layers a and b pass through each other and raise no callbacks.
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(int a, int b);

    static void setLayerName(int layer, std::string name);
};

} // namespace engine
