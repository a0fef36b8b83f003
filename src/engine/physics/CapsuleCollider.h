#pragma once
// A capsule along one local axis (direction 0 x, 1 y, 2 z); height runs end to end, caps
// included, and is never less than the diameter.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    void setDirection(int d);

  private:
    ColliderShape describeShape() const override;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace engine
