#pragma once
// Convex shapes against meshes and height fields, as the simulation does it, but left out
// while the convex shape's box is in a part of the mesh known to be empty (ShapeClearance) and
// their contact list is empty: the simulation would look at no triangle and change nothing
// (internal to the physics module).
class btCollisionDispatcher;
class btCollisionConfiguration;
class btCollisionObject;
class btVector3;

namespace engine {

// Puts the shortcut in place of the simulation's own convex-against-mesh pairs.
void useClearanceCollision(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config);

// The ray from `from` to `to` (world) certainly meets no triangle of the object's mesh or
// height field: its exact test would find nothing. When it may, the shape is made ready for
// that test.
bool rayMissesClearly(const btCollisionObject& object, const btVector3& from, const btVector3& to);
// The same for every ray inside the box [lo, hi] (world) at once; nothing is made ready.
bool raysInBoxMissClearly(const btCollisionObject& object, const btVector3& lo, const btVector3& hi);

} // namespace engine
