#pragma once
// A flat landing strip: its threshold (start), far end, width and surface height. Aircraft take
// off from the start towards the end; `heading` is the yaw of that direction in degrees
// (0 = +z, 90 = +x), as Quaternion::euler(0, heading, 0) turns the nose.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace content {

struct Runway {
    engine::Vector3 start, end; // on the centreline, at surface height
    float width = 40;

    float height() const { return start.y; }
    float length() const { return engine::Vector3::distance(start, end); }
    engine::Vector3 direction() const { return (end - start).normalized(); }
    engine::Vector3 mid() const { return (start + end) * 0.5f; }
    float heading() const;
    engine::Quaternion rotation() const { return engine::Quaternion::euler(0, heading(), 0); }
    // A point on the surface `along` metres from the start and `lateral` metres to the right.
    engine::Vector3 pointAt(float along, float lateral = 0.0f) const;
    // True when (x, z) lies on the paved surface.
    bool contains(float x, float z, float margin = 0.0f) const;
};

} // namespace content
