#pragma once
// A sphere around the centre; a non-uniform scale uses its largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void setRadius(float r);

  private:
    ColliderShape describeShape() const override;
    float radius_ = 0.5f;
};

} // namespace engine
