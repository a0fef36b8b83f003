#pragma once
// Conversions between our math types and the simulation's (internal to the physics module;
// the simulation's types appear here only by name).
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btCollisionObject;
class btQuaternion;
class btTransform;
class btVector3;

namespace engine {

struct SimInfo;

btVector3 bt(const Vector3& v);
btQuaternion bt(const Quaternion& q);
Vector3 fromBt(const btVector3& v);
Quaternion fromBt(const btQuaternion& q);
btTransform pose(const Vector3& p, const Quaternion& q);
// What a simulation object stands for, or null.
const SimInfo* infoOf(const btCollisionObject* o);

} // namespace engine
