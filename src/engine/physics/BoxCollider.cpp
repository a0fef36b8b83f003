/*
 * Keeps the edge lengths as absolute values and reports a shape change only when they differ from
 * the stored ones.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::setSize(const Vector3& s) {
    Vector3 a{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    if (a == size_) return;
    size_ = a;
    shapeChanged();
}

ColliderShape BoxCollider::describeShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center();
    s.size = size_;
    return s;
}

} // namespace engine
