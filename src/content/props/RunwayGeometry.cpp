#include "content/props/RunwayGeometry.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kPaint = 0.03f; // markings sit just above the asphalt so they never flicker
// The asphalt is drawn in pieces with no edge longer than this: the renderer works the fog out
// at the corners of triangles this short, where one triangle the runway's length would need it
// per pixel, and a runway under the camera covers half the screen.
constexpr float kLongestEdge = 170.0f;

// Seven-segment digit, `w` wide and `h` long along +z, its lower left corner at (x, z).
void digit(FlatMeshBuilder& b, int value, float x, float z, float w, float h, float stroke) {
    static const int segs[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    int m = segs[std::clamp(value, 0, 9)];
    float mid = z + h * 0.5f;
    // Segment a is the far edge (the top of the digit as a landing pilot reads it).
    if (m & 0x01) b.flatRect(x, z + h - stroke, x + w, z + h, kPaint);
    if (m & 0x02) b.flatRect(x + w - stroke, mid, x + w, z + h, kPaint);
    if (m & 0x04) b.flatRect(x + w - stroke, z, x + w, mid, kPaint);
    if (m & 0x08) b.flatRect(x, z, x + w, z + stroke, kPaint);
    if (m & 0x10) b.flatRect(x, z, x + stroke, mid, kPaint);
    if (m & 0x20) b.flatRect(x, mid, x + stroke, z + h, kPaint);
    if (m & 0x40) b.flatRect(x, mid - stroke * 0.5f, x + w, mid + stroke * 0.5f, kPaint);
}

// Threshold bars, number and touchdown bars of one end, in that end's own frame.
void endMarkings(FlatMeshBuilder& b, float width, int number) {
    float half = width * 0.5f;
    int perSide = std::max(2, static_cast<int>((half - 4.0f) / 3.8f));
    for (int k = 0; k < perSide; ++k) {
        float x = 2.5f + static_cast<float>(k) * 3.8f;
        b.flatRect(x, 6, x + 1.8f, 36, kPaint);
        b.flatRect(-x - 1.8f, 6, -x, 36, kPaint);
    }
    float dw = std::min(8.0f, width * 0.18f), dh = dw * 2.2f, gap = dw * 0.3f;
    digit(b, number / 10, -gap * 0.5f - dw, 45, dw, dh, dw * 0.25f);
    digit(b, number % 10, gap * 0.5f, 45, dw, dh, dw * 0.25f);
    for (float z : {150.0f, 300.0f})
        for (float s : {-1.0f, 1.0f}) {
            float x0 = s * half * 0.35f;
            b.flatRect(std::min(x0, x0 + s * 4.0f), z, std::max(x0, x0 + s * 4.0f), z + 22.5f, kPaint);
        }
}

} // namespace

int RunwayGeometry::designation(float headingDeg) {
    int n = static_cast<int>(std::lround(headingDeg / 10.0f)) % 36;
    return n <= 0 ? n + 36 : n;
}

MeshData RunwayGeometry::surface(const Runway& r, const LandscapePalette& palette) {
    FlatMeshBuilder b;
    float half = r.width * 0.5f, len = r.length();
    b.setColor(palette.asphalt);
    // The slab's top and its two ends; its long sides are in edges().
    const float piece = std::sqrt(std::max(kLongestEdge * kLongestEdge - r.width * r.width, 1.0f));
    const int pieces = std::max(1, static_cast<int>(std::ceil(len / piece)));
    for (int k = 0; k < pieces; ++k) {
        const float z0 = len * static_cast<float>(k) / static_cast<float>(pieces);
        const float z1 = k + 1 == pieces ? len : len * static_cast<float>(k + 1) / static_cast<float>(pieces);
        b.flatRect(-half, z0, half, z1, 0);
    }
    b.quad({-half, -kDepth, len}, {half, -kDepth, len}, {half, 0, len}, {-half, 0, len});
    b.quad({half, -kDepth, 0}, {-half, -kDepth, 0}, {-half, 0, 0}, {half, 0, 0});
    b.setColor(palette.marking);
    for (float z = 75.0f; z + 30.0f <= len - 75.0f; z += 50.0f)
        b.flatRect(-0.45f, z, 0.45f, z + 30.0f, kPaint);
    endMarkings(b, r.width, designation(r.heading()));
    // The far end reads the other way.
    b.setTransform({0, 0, len}, Quaternion::euler(0, 180, 0));
    endMarkings(b, r.width, designation(r.heading() + 180.0f));
    return b.take();
}

MeshData RunwayGeometry::edges(const Runway& r, const LandscapePalette& palette) {
    FlatMeshBuilder b;
    float half = r.width * 0.5f, len = r.length();
    b.setColor(palette.asphalt);
    b.quad({half, -kDepth, len}, {half, -kDepth, 0}, {half, 0, 0}, {half, 0, len});
    b.quad({-half, -kDepth, 0}, {-half, -kDepth, len}, {-half, 0, len}, {-half, 0, 0});
    b.setColor(palette.marking);
    b.flatRect(-half + 1.2f, 0, -half + 2.1f, len, kPaint);
    b.flatRect(half - 2.1f, 0, half - 1.2f, len, kPaint);
    return b.take();
}

MeshData RunwayGeometry::lights(const Runway& r) {
    FlatMeshBuilder b;
    float half = r.width * 0.5f, len = r.length();
    b.setColor({1.0f, 0.92f, 0.65f});
    for (float z = 0; z <= len + 0.1f; z += 60.0f)
        for (float s : {-1.0f, 1.0f})
            b.box({s * (half + 1.5f), 0.25f, z}, {0.6f, 0.5f, 0.6f});
    b.setColor({0.35f, 1.0f, 0.45f});
    for (float x = -half; x <= half + 0.1f; x += 5.0f)
        b.box({x, 0.25f, -2.0f}, {0.6f, 0.5f, 0.6f});
    b.setColor({1.0f, 0.3f, 0.25f});
    for (float x = -half; x <= half + 0.1f; x += 5.0f)
        b.box({x, 0.25f, len + 2.0f}, {0.6f, 0.5f, 0.6f});
    return b.take();
}

MeshData RunwayGeometry::collider(const Runway& r) {
    FlatMeshBuilder b;
    b.box({0, -kDepth * 0.5f, r.length() * 0.5f}, {r.width, kDepth, r.length()});
    return b.take();
}

} // namespace content
