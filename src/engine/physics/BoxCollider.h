#pragma once
// A box of the given edge lengths around the centre, in the object's local axes.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s);

  private:
    ColliderShape describeShape() const override;
    Vector3 size_{1, 1, 1};
};

} // namespace engine
