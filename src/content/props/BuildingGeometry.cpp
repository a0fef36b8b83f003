/*
 * Adds a building's triangles to a caller's FlatMeshBuilder: walls and roof in one pass, glass
 * strips in the other. Both passes work in the building's own frame, with the origin at the middle
 * of its base, and let the builder's transform turn and place the result. They share nothing but
 * the Building, so the wall height in one and the window top in the other must be kept in step by
 * hand.
 */
#include "content/props/BuildingGeometry.h"

#include <algorithm>

namespace content {

using engine::Quaternion;
using engine::Vector3;

namespace {

void walls(FlatMeshBuilder& b, float hw, float hd, float y0, float y1) {
    b.quad({-hw, y0, hd}, {hw, y0, hd}, {hw, y1, hd}, {-hw, y1, hd});
    b.quad({hw, y0, -hd}, {-hw, y0, -hd}, {-hw, y1, -hd}, {hw, y1, -hd});
    b.quad({hw, y0, hd}, {hw, y0, -hd}, {hw, y1, -hd}, {hw, y1, hd});
    b.quad({-hw, y0, -hd}, {-hw, y0, hd}, {-hw, y1, hd}, {-hw, y1, -hd});
}

} // namespace

void BuildingGeometry::addBody(FlatMeshBuilder& b, const Building& bld) {
    b.setTransform(bld.base, Quaternion::euler(0, bld.yaw, 0));
    float hw = bld.size.x * 0.5f, hd = bld.size.z * 0.5f, h = bld.size.y;
    b.setColor(bld.wall);
    if (bld.shape == BuildingShape::Gabled) {
        // A gabled building 10 high has walls up to 6.8 and its ridge at 10.
        float eave = h * 0.68f;
        walls(b, hw, hd, 0, eave);
        // Ridge along x; gable ends on the x faces.
        b.triangle({hw, eave, hd}, {hw, eave, -hd}, {hw, h, 0});
        b.triangle({-hw, eave, -hd}, {-hw, eave, hd}, {-hw, h, 0});
        b.setColor(bld.roof);
        float o = 0.8f;
        // The slope reaches 0.8 past the walls on every side, so its lower edge lies 0.4 below the
        // eave.
        b.quad({-hw - o, eave - 0.4f, hd + o}, {hw + o, eave - 0.4f, hd + o}, {hw + o, h, 0},
               {-hw - o, h, 0});
        b.quad({hw + o, eave - 0.4f, -hd - o}, {-hw - o, eave - 0.4f, -hd - o}, {-hw - o, h, 0},
               {hw + o, h, 0});
    } else {
        walls(b, hw, hd, 0, h);
        b.setColor(bld.roof);
        b.flatRect(-hw, -hd, hw, hd, h);
        // The box is centred 1.5 above the roof and is 3 high, so it stands exactly on it and
        // needs no underside.
        if (bld.shape == BuildingShape::Tower)
            b.box({hw * 0.2f, h + 1.5f, -hd * 0.1f}, {hw * 0.7f, 3.0f, hd * 0.6f});
    }
    // This leaves the identity transform, not the one the caller had set before.
    b.resetTransform();
}

void BuildingGeometry::addWindows(FlatMeshBuilder& b, const Building& bld, const engine::Color& glass) {
    b.setTransform(bld.base, Quaternion::euler(0, bld.yaw, 0));
    b.setColor(glass);
    float hw = bld.size.x * 0.5f, hd = bld.size.z * 0.5f, h = bld.size.y;
    float o = 0.06f; // just in front of the wall
    // The gabled top stays under the eave at 0.68 of the height.
    float top = bld.shape == BuildingShape::Gabled ? h * 0.55f : h - 1.5f;
    // Low buildings start the strip at half its top: a flat one 4 high gets glass from 1.25 to
    // 2.5.
    float bottom = std::min(2.5f, top * 0.5f);
    int strips = bld.shape == BuildingShape::Gabled ? 1 : 2;
    for (int k = 0; k < strips; ++k) {
        float t = strips == 1 ? 0.0f : (k == 0 ? -0.45f : 0.45f);
        float sw = bld.size.x * (strips == 1 ? 0.18f : 0.22f), cx = t * hw;
        b.quad({cx - sw * 0.5f, bottom, hd + o}, {cx + sw * 0.5f, bottom, hd + o},
               {cx + sw * 0.5f, top, hd + o}, {cx - sw * 0.5f, top, hd + o});
        b.quad({cx + sw * 0.5f, bottom, -hd - o}, {cx - sw * 0.5f, bottom, -hd - o},
               {cx - sw * 0.5f, top, -hd - o}, {cx + sw * 0.5f, top, -hd - o});
        if (bld.shape == BuildingShape::Gabled) continue;
        float sd = bld.size.z * 0.22f, cz = t * hd;
        b.quad({hw + o, bottom, cz + sd * 0.5f}, {hw + o, bottom, cz - sd * 0.5f},
               {hw + o, top, cz - sd * 0.5f}, {hw + o, top, cz + sd * 0.5f});
        b.quad({-hw - o, bottom, cz - sd * 0.5f}, {-hw - o, bottom, cz + sd * 0.5f},
               {-hw - o, top, cz + sd * 0.5f}, {-hw - o, top, cz - sd * 0.5f});
    }
    b.resetTransform();
}

} // namespace content
