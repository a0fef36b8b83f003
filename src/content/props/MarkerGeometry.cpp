/*
 * Builds the route and task markers, each from its own builder and with sizes mostly derived from
 * one or two given lengths, so that a marker keeps its proportions when enlarged. Minimum
 * thicknesses keep the small gates and masts from becoming too thin. Painted or flat parts sit
 * slightly above the surface under them, and thin sheets are added twice with opposite winding so
 * that they show from both sides.
 */
#include "content/props/MarkerGeometry.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace content {

using engine::Color;
using engine::Vector3;

MeshData MarkerGeometry::ring(float innerRadius, float tube, const Color& color) {
    FlatMeshBuilder b;
    b.setColor(color);
    // Adding the tube keeps the opening at innerRadius at the ring's corners. With 16 straight
    // segments the middle of each comes a little closer: 19.62 for an inner radius of 20.
    b.torus({0, 0, 0}, innerRadius + tube, tube, 16, 4);
    return b.take();
}

MeshData MarkerGeometry::gate(float width, float height, const Color& post, const Color& check) {
    FlatMeshBuilder b;
    // A gate 50 wide and 40 high gets posts 2 thick and a banner 6 high.
    float hw = width * 0.5f, p = std::max(1.5f, width * 0.04f), bh = std::max(3.0f, height * 0.15f);
    b.setColor(post);
    // The posts stand outside the opening and run up beside the banner, so the whole width x
    // height stays clear.
    b.box({-hw - p * 0.5f, (height + bh) * 0.5f, 0}, {p, height + bh, p});
    b.box({hw + p * 0.5f, (height + bh) * 0.5f, 0}, {p, height + bh, p});
    // Chequered banner, both faces.
    const int cols = 10, rows = 2;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Row plus column is odd on every other square, which makes the chequer pattern.
            b.setColor(((r + c) & 1) ? check : Color{0.08f, 0.08f, 0.08f});
            // Edges are computed from the column number rather than summed up, so neighbouring
            // squares share the same edge and no gap builds up.
            float x0 = -hw + width * static_cast<float>(c) / cols,
                  x1 = -hw + width * static_cast<float>(c + 1) / cols;
            float y0 = height + bh * static_cast<float>(r) / rows,
                  y1 = height + bh * static_cast<float>(r + 1) / rows;
            b.quad({x1, y0, -0.2f}, {x0, y0, -0.2f}, {x0, y1, -0.2f}, {x1, y1, -0.2f});
            b.quad({x0, y0, 0.2f}, {x1, y0, 0.2f}, {x1, y1, 0.2f}, {x0, y1, 0.2f});
        }
    return b.take();
}

MeshData MarkerGeometry::arrow(float length, const Color& color) {
    FlatMeshBuilder b;
    b.setColor(color);
    // A length of 12 gives a head 12 wide, a shaft 4.2 wide and 5.4 long, and a thickness of 1.44.
    float w = length * 0.5f, t = length * 0.12f, shaft = length * 0.45f, sw = w * 0.35f;
    // Outline in the x-z plane, counter-clockwise seen from above.
    const Vector3 pts[7] = {{-sw, 0, 0},   {-sw, 0, shaft}, {-w, 0, shaft}, {0, 0, length},
                            {w, 0, shaft}, {sw, 0, shaft},  {sw, 0, 0}};
    Vector3 up{0, t, 0};
    // Top and bottom as a shaft quad and a head triangle.
    b.quad(pts[0] + up, pts[1] + up, pts[5] + up, pts[6] + up);
    b.triangle(pts[2] + up, pts[3] + up, pts[4] + up);
    // The underside takes the same points in reverse order to face down.
    b.quad(pts[6], pts[5], pts[1], pts[0]);
    b.triangle(pts[4], pts[3], pts[2]);
    for (int k = 0; k < 7; ++k) {
        const Vector3& a = pts[k];
        // The modulo closes the outline: the last side joins point 6 back to point 0, the tail
        // end.
        const Vector3& c = pts[(k + 1) % 7];
        // The side faces point outward only while the points keep their present order.
        b.quad(a, c, c + up, a + up);
    }
    return b.take();
}

MeshData MarkerGeometry::beacon(float height, const Color& stripe, const Color& band) {
    FlatMeshBuilder b;
    float r = height * 0.22f;
    const int bands = 3;
    for (int k = 0; k < bands; ++k) {
        b.setColor((k & 1) ? band : stripe);
        float y0 = height * 0.7f * static_cast<float>(k) / bands;
        // The taper ends at 0.75r, the radius at which the cone on top begins. For a height of 8
        // the radius falls from 1.76 to 1.32 at y = 5.6.
        float r0 = r * (1.0f - 0.25f * static_cast<float>(k) / bands),
              r1 = r * (1.0f - 0.25f * static_cast<float>(k + 1) / bands);
        b.prism({0, y0, 0}, 6, r0, r1, height * 0.7f / bands, false);
    }
    b.setColor(stripe);
    b.prism({0, height * 0.7f, 0}, 6, r * 0.75f, 0.0f, height * 0.3f, false);
    return b.take();
}

MeshData MarkerGeometry::spotPad(float size, const Color& pad, const Color& paint) {
    FlatMeshBuilder b;
    float h = size * 0.5f;
    b.setColor(pad);
    b.box({0, -0.5f, 0}, {size, 1.0f, size});
    b.setColor(paint);
    // Raised a little so the paint does not flicker against the slab's top at y = 0.
    const float y = 0.03f;
    // Border ring of 16 quads.
    float ro = h * 0.8f, ri = h * 0.7f;
    for (int k = 0; k < 16; ++k) {
        float a0 = 2.0f * engine::Mathf::PI * static_cast<float>(k) / 16.0f,
              a1 = 2.0f * engine::Mathf::PI * static_cast<float>(k + 1) / 16.0f;
        Vector3 o0{std::cos(a0) * ro, y, std::sin(a0) * ro}, o1{std::cos(a1) * ro, y, std::sin(a1) * ro};
        Vector3 i0{std::cos(a0) * ri, y, std::sin(a0) * ri}, i1{std::cos(a1) * ri, y, std::sin(a1) * ri};
        b.quad(i0, i1, o1, o0);
    }
    // A cross in the middle.
    float arm = h * 0.45f, s = h * 0.08f;
    b.flatRect(-s, -arm, s, arm, y);
    // The side arms stop at the long bar's edges, so no two painted faces overlap in the middle.
    b.flatRect(-arm, -s, -s, s, y);
    b.flatRect(s, -s, arm, s, y);
    return b.take();
}

MeshData MarkerGeometry::scorch(float radius, const Color& color) {
    FlatMeshBuilder b;
    b.setColor(color);
    const int n = 10;
    for (int k = 0; k < n; ++k) {
        float a0 = 2.0f * engine::Mathf::PI * static_cast<float>(k) / n,
              a1 = 2.0f * engine::Mathf::PI * static_cast<float>(k + 1) / n;
        // The sine gives an uneven but repeatable rim between half the radius and all of it: 15 to
        // 30 for a radius of 30.
        float r0 = radius * (0.75f + 0.25f * std::sin(static_cast<float>(k) * 2.3f));
        float r1 = radius * (0.75f + 0.25f * std::sin(static_cast<float>(k + 1) * 2.3f));
        b.triangle({0, 0.05f, 0}, {std::cos(a1) * r1, 0.05f, std::sin(a1) * r1},
                   {std::cos(a0) * r0, 0.05f, std::sin(a0) * r0});
    }
    return b.take();
}

MeshData MarkerGeometry::mast(float height, const Color& a, const Color& c) {
    FlatMeshBuilder b;
    const int segments = 4;
    // Masts lower than 16 keep the minimum of 0.4; one 30 high gets 0.75.
    float r = std::max(0.4f, height * 0.025f);
    for (int k = 0; k < segments; ++k) {
        b.setColor((k & 1) ? c : a);
        b.prism({0, height * static_cast<float>(k) / segments, 0}, 4, r, r, height / segments,
                k == segments - 1, 45.0f);
    }
    b.setColor(a);
    float fw = height * 0.25f, fh = height * 0.14f;
    b.quad({r, height - fh, 0}, {r + fw, height - fh, 0}, {r + fw, height, 0}, {r, height, 0});
    b.quad({r + fw, height - fh, 0}, {r, height - fh, 0}, {r, height, 0}, {r + fw, height, 0});
    return b.take();
}

} // namespace content
