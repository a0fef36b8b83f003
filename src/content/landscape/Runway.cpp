/*
 * Runway geometry on the ground plane, worked out from the start and end points.
 */
#include "content/landscape/Runway.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace content {

using engine::Vector3;

float Runway::heading() const {
    Vector3 d = end - start;
    float h = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
    // atan2 gives -180 to 180, so due west, -90, becomes 270.
    return h < 0 ? h + 360.0f : h;
}

Vector3 Runway::pointAt(float along, float lateral) const {
    Vector3 f = direction();
    Vector3 r{f.z, 0.0f, -f.x};
    return start + f * along + r * lateral;
}

bool Runway::contains(float x, float z, float margin) const {
    Vector3 f = direction();
    Vector3 rel{x - start.x, 0.0f, z - start.z};
    float a = rel.x * f.x + rel.z * f.z;
    // Offset to the right, matching pointAt; a negative margin shrinks the outline.
    float l = rel.x * f.z - rel.z * f.x;
    return a >= -margin && a <= length() + margin && std::fabs(l) <= width * 0.5f + margin;
}

} // namespace content
