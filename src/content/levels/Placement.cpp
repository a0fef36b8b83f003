/*
 * Turns an entry's offset by its anchor's heading, adds the anchor's position, and adds the same
 * heading to the entry's own yaw.
 */
#include "content/levels/Placement.h"

namespace content {

using engine::Quaternion;
using engine::Vector3;

Pose resolvePlacement(const PlacementEntry& entry, const LandscapeLayout& layout) {
    Pose pose;
    Vector3 p = entry.offset;
    float heading = 0.0f;
    if (!entry.anchor.empty()) {
        Anchor a = layout.anchor(entry.anchor).value_or(Anchor{{0, layout.groundHeight(0, 0), 0}, 0});
        heading = a.heading;
        p = a.position + Quaternion::euler(0, heading, 0) * entry.offset;
    }
    // Sampled at the final x and z, after the offset is turned; the ground height replaces the
    // anchor's, leaving offset.y as the clearance.
    if (entry.aboveGround) p.y = layout.groundHeight(p.x, p.z) + entry.offset.y;
    pose.position = p;
    pose.rotation = Quaternion::euler(entry.rotation.x, entry.rotation.y + heading, entry.rotation.z);
    return pose;
}

} // namespace content
