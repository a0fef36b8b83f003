/*
 * Converts vectors, quaternions and poses field by field between the engine's types and Bullet's,
 * and reads back the SimInfo behind a collision object.
 */
#include "engine/physics/internal/SimConvert.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

btVector3 bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion bt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Vector3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Quaternion fromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
btTransform pose(const Vector3& p, const Quaternion& q) {
    return btTransform(bt(q), bt(p));
}
const SimInfo* infoOf(const btCollisionObject* o) {
    // The cast relies on the user pointer holding a SimInfo or null.
    return o ? static_cast<const SimInfo*>(o->getUserPointer()) : nullptr;
}

} // namespace engine
