/*
 * Keeps a sphere's radius free of a minus sign, reports real changes through shapeChanged() and
 * describes the shape on request.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

void SphereCollider::setRadius(float r) {
    r = std::fabs(r);
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

ColliderShape SphereCollider::describeShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center();
    s.radius = radius_;
    return s;
}

} // namespace engine
