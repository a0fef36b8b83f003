/*
 * Each setter brings its value into range and reports a shape change only if the result differs.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

namespace engine {

void CapsuleCollider::setRadius(float r) {
    r = std::fabs(r);
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    h = std::fabs(h);
    if (h == height_) return;
    height_ = h;
    shapeChanged();
}

void CapsuleCollider::setDirection(int d) {
    d = d < 0 ? 0 : (d > 2 ? 2 : d);
    if (d == direction_) return;
    direction_ = d;
    shapeChanged();
}

ColliderShape CapsuleCollider::describeShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center();
    s.radius = radius_;
    // Raised just in the description, so height() still returns what was set: radius 2 with height
    // 1 is described as 4 tall, and a smaller radius later brings the set height back.
    s.height = height_ > 2.0f * radius_ ? height_ : 2.0f * radius_;
    s.direction = direction_;
    return s;
}

} // namespace engine
