/*
 * Adds trees to a mesh builder shared with other shapes, near and far versions through the same
 * code. addTree places the builder at the tree's base, draws the parts for its style, then resets
 * the builder. A TreeDetail says how many sides to use and which parts to leave out, while turn
 * and tint come from the tree's position alone, so both versions of one tree match.
 */
#include "content/props/TreeGeometry.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace content {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Two cones base to base: a leafy crown.
void diamond(FlatMeshBuilder& b, float y0, float yMid, float y1, float r, int sides) {
    for (int k = 0; k < sides; ++k) {
        float a0 = 2.0f * engine::Mathf::PI * static_cast<float>(k) / static_cast<float>(sides);
        float a1 = 2.0f * engine::Mathf::PI * static_cast<float>(k + 1) / static_cast<float>(sides);
        Vector3 p0{std::cos(a0) * r, yMid, std::sin(a0) * r}, p1{std::cos(a1) * r, yMid, std::sin(a1) * r};
        // The two triangles take the rim points in opposite order so that the upper and the lower
        // face both point outward.
        b.triangle(p1, p0, {0, y1, 0});
        b.triangle(p0, p1, {0, y0, 0});
    }
}

// Scales the colour channels but keeps alpha.
Color shade(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A per-tree turn and tint so a grove does not look stamped.
float turnOf(const Tree& t) {
    // Degrees from 0 up to 360, worked out from the position, so rebuilding a grove turns each
    // tree the same way.
    return std::fmod(std::fabs(t.base.x * 12.9898f + t.base.z * 78.233f), 360.0f);
}
// From 0.85 up to 1.15: a remainder of 0.5 gives exactly 1, the palette's own foliage colour.
float tintOf(const Tree& t) {
    return 0.85f + 0.3f * std::fmod(std::fabs(t.base.x * 0.37f + t.base.z * 0.11f), 1.0f);
}

// A crown of three sides this much wider shows about as wide as one of five or six.
constexpr float kThreeSidedWidening = 1.15f;

// What the near and the far tree make differently; the shape and its order of parts are one.
struct TreeDetail {
    // Applies to broadleaf and conifer only; a palm's trunk is its main shape and is drawn at both
    // distances.
    bool trunkUnderCrown;
    int broadleafSides;
    int coniferSides;
    int palmTrunkSides;
    float crownWidening;
    bool cactusCaps;
};

constexpr TreeDetail kNearTree{true, 5, 6, 4, 1.0f, true};
// Seen from afar a cactus's caps are a pixel or less.
constexpr TreeDetail kFarTree{false, 3, 3, 3, kThreeSidedWidening, false};

void addTree(FlatMeshBuilder& b, const Tree& t, const LandscapePalette& pal, const TreeDetail& d) {
    const float tint = tintOf(t);
    b.setTransform(t.base, Quaternion::euler(0, turnOf(t), 0));
    float h = t.height, r = t.radius;
    switch (t.style) {
    case TreeStyle::Broadleaf:
        if (d.trunkUnderCrown) {
            b.setColor(pal.trunk);
            b.prism({0, 0, 0}, 3, r * 0.16f, r * 0.12f, h * 0.45f, false);
        }
        b.setColor(shade(pal.foliage, tint));
        // Each side costs two triangles, so the crown drops from 10 near to 6 far.
        diamond(b, h * 0.3f, h * 0.6f, h, r * d.crownWidening, d.broadleafSides);
        break;
    case TreeStyle::Conifer:
        if (d.trunkUnderCrown) {
            b.setColor(pal.trunk);
            b.prism({0, 0, 0}, 3, r * 0.14f, r * 0.1f, h * 0.25f, false);
        }
        b.setColor(shade(pal.foliage, tint));
        // A radius of zero at the top makes this a cone. It starts at 0.18 of the height and is
        // 0.82 tall, so its tip lands exactly at the tree's height.
        b.prism({0, h * 0.18f, 0}, d.coniferSides, r * d.crownWidening, 0.0f, h * 0.82f, false);
        break;
    case TreeStyle::Palm: {
        b.setColor(pal.trunk);
        b.prism({0, 0, 0}, d.palmTrunkSides, r * 0.14f, r * 0.09f, h, false);
        b.setColor(shade(pal.foliage, tint));
        // Four fronds a quarter turn apart, each made of two triangles that share the line from
        // the trunk's top to the tip.
        for (int k = 0; k < 4; ++k) {
            float a = engine::Mathf::PI * 0.5f * static_cast<float>(k) + 0.4f;
            Vector3 dir{std::cos(a), 0, std::sin(a)}, side{-dir.z, 0, dir.x};
            // The tip droops below the trunk's top: with height 10 and radius 3 it lies 4.8 out
            // and 8.2 up.
            Vector3 top{0, h, 0}, tip = top + dir * (r * 1.6f) + Vector3{0, -h * 0.18f, 0};
            Vector3 midL = top + dir * (r * 0.8f) + side * (r * 0.35f),
                    midR = top + dir * (r * 0.8f) - side * (r * 0.35f);
            b.triangle(top, midL, tip);
            b.triangle(top, tip, midR);
        }
        break;
    }
    case TreeStyle::Cactus:
        b.setColor(shade(pal.foliage, tint));
        b.prism({0, 0, 0}, 4, r * 0.25f, r * 0.22f, h * 0.6f, d.cactusCaps, 45.0f);
        b.prism({r * 0.45f, h * 0.25f, 0}, 3, r * 0.13f, r * 0.11f, h * 0.2f, d.cactusCaps);
        b.prism({-r * 0.4f, h * 0.3f, 0}, 3, r * 0.12f, r * 0.1f, h * 0.16f, d.cactusCaps);
        break;
    }
    // Without this, whatever is added to the builder next would land in this tree's frame.
    b.resetTransform();
}

} // namespace

void TreeGeometry::addFar(FlatMeshBuilder& b, const Tree& t, const LandscapePalette& pal) {
    addTree(b, t, pal, kFarTree);
}

void TreeGeometry::add(FlatMeshBuilder& b, const Tree& t, const LandscapePalette& pal) {
    addTree(b, t, pal, kNearTree);
}

} // namespace content
