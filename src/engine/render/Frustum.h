#pragma once
// The six planes of a camera's view volume, for skipping what it cannot see. Built from a
// clip-from-world matrix (projection x view, OpenGL clip conventions).
#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Bounds.h"

namespace engine {

class Frustum {
  public:
    explicit Frustum(const Matrix4x4& clipFromWorld);
    // False only when the box lies wholly outside one plane (a conservative test).
    bool intersects(const Bounds& b) const;
    bool contains(const Vector3& p) const;

  private:
    struct Plane {
        Vector3 n;
        float d = 0;
    };
    std::array<Plane, 6> planes_;
};

} // namespace engine
