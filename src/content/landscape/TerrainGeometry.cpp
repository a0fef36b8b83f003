#include "content/landscape/TerrainGeometry.h"

#include <algorithm>
#include <cmath>

#include "content/props/FlatMeshBuilder.h"
#include "engine/math/Mathf.h"

namespace content {

using engine::Color;
using engine::Mathf;
using engine::Vector3;

namespace {

Color mix(const Color& a, const Color& b, float t) {
    return Color::lerp(a, b, t);
}

float jitter(int i, int j, int k) {
    uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u ^
                 static_cast<uint32_t>(k) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFF) / 65535.0f - 0.5f;
}

Color groundColor(const LandscapeLayout& L, const Vector3& a, const Vector3& b, const Vector3& c,
                  float lowRef, float jit) {
    const LandscapePalette& pal = L.look.palette;
    Vector3 centre = (a + b + c) / 3.0f;
    Vector3 n = Vector3::cross(b - a, c - a).normalized();
    float slope = 1.0f - std::fabs(n.y);
    Color col;
    float shoreTop = -1e9f;
    for (const WaterBody& w : L.water)
        if (w.contains(centre.x, centre.z)) shoreTop = std::max(shoreTop, w.level + 2.0f);
    if (centre.y < shoreTop) {
        col = centre.y < shoreTop - 3.5f ? mix(pal.shore, pal.water, 0.45f) : pal.shore;
    } else if (slope > 0.38f) {
        col = mix(pal.rock, pal.upland, Mathf::clamp01((0.55f - slope) * 4.0f) * 0.4f);
    } else if (centre.y > L.look.snowLine) {
        col = pal.snow;
    } else {
        float t = Mathf::clamp01((centre.y - lowRef) / 260.0f);
        col = mix(pal.lowland, pal.upland, t);
        if (slope > 0.22f) col = mix(col, pal.rock, (slope - 0.22f) * 2.0f);
    }
    float k = 1.0f + 0.08f * jit;
    return {Mathf::clamp01(col.r * k), Mathf::clamp01(col.g * k), Mathf::clamp01(col.b * k), 1.0f};
}

bool submerged(const LandscapeLayout& L, const Vector3& a, const Vector3& b, const Vector3& c) {
    float top = std::max({a.y, b.y, c.y});
    Vector3 centre = (a + b + c) / 3.0f;
    for (const WaterBody& w : L.water)
        if (w.contains(centre.x, centre.z) && top < w.level - 0.8f) return true;
    return false;
}

} // namespace

int TerrainGeometry::chunksPerSide(const HeightField& hf) {
    int cells = hf.samplesX() - 1;
    return (cells + kChunkCells - 1) / kChunkCells;
}

MeshData TerrainGeometry::chunk(const LandscapeLayout& L, int cx, int cz) {
    const HeightField& hf = L.terrain;
    FlatMeshBuilder b;
    float lowRef = hf.minHeight();
    for (const WaterBody& w : L.water)
        lowRef = std::max(lowRef, w.level);
    int i0 = cx * kChunkCells, j0 = cz * kChunkCells;
    int i1 = std::min(i0 + kChunkCells, hf.samplesX() - 1),
        j1 = std::min(j0 + kChunkCells, hf.samplesZ() - 1);
    auto v = [&](int i, int j) { return Vector3{hf.sampleX(i), hf.at(i, j), hf.sampleZ(j)}; };
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i) {
            // The split the physics height field uses: diagonal from (i, j) to (i+1, j+1).
            Vector3 p00 = v(i, j), p10 = v(i + 1, j), p01 = v(i, j + 1), p11 = v(i + 1, j + 1);
            if (!submerged(L, p00, p01, p11)) {
                b.setColor(groundColor(L, p00, p01, p11, lowRef, jitter(i, j, 0)));
                b.triangle(p00, p01, p11);
            }
            if (!submerged(L, p00, p11, p10)) {
                b.setColor(groundColor(L, p00, p11, p10, lowRef, jitter(i, j, 1)));
                b.triangle(p00, p11, p10);
            }
        }
    return b.take();
}

MeshData TerrainGeometry::skirt(const LandscapeLayout& L, float reach, bool collider) {
    const HeightField& hf = L.terrain;
    FlatMeshBuilder b;
    float lowRef = hf.minHeight();
    for (const WaterBody& w : L.water)
        lowRef = std::max(lowRef, w.level);
    const int nx = hf.samplesX(), nz = hf.samplesZ();
    const float x0 = hf.sampleX(0), x1 = hf.sampleX(nx - 1), z0 = hf.sampleZ(0), z1 = hf.sampleZ(nz - 1);
    int k = 0;
    auto face = [&](Vector3 a, Vector3 b2, Vector3 c, Vector3 d) {
        // Up-facing whatever order the corners came in.
        if (Vector3::cross(b2 - a, c - a).y < 0) std::swap(b2, d);
        if (!collider && submerged(L, a, b2, c) && submerged(L, a, c, d)) return;
        b.setColor(groundColor(L, a, b2, c, lowRef, jitter(k, 7, 3)));
        ++k;
        b.quad(a, b2, c, d);
    };
    auto out = [](Vector3 p, float dx, float dz) { return Vector3{p.x + dx, p.y, p.z + dz}; };
    for (int i = 0; i + 1 < nx; ++i) {
        Vector3 s0{hf.sampleX(i), hf.at(i, 0), z0}, s1{hf.sampleX(i + 1), hf.at(i + 1, 0), z0};
        face(s0, s1, out(s1, 0, -reach), out(s0, 0, -reach));
        Vector3 n0{hf.sampleX(i), hf.at(i, nz - 1), z1}, n1{hf.sampleX(i + 1), hf.at(i + 1, nz - 1), z1};
        face(n0, n1, out(n1, 0, reach), out(n0, 0, reach));
    }
    for (int j = 0; j + 1 < nz; ++j) {
        Vector3 w0{x0, hf.at(0, j), hf.sampleZ(j)}, w1{x0, hf.at(0, j + 1), hf.sampleZ(j + 1)};
        face(w0, w1, out(w1, -reach, 0), out(w0, -reach, 0));
        Vector3 e0{x1, hf.at(nx - 1, j), hf.sampleZ(j)}, e1{x1, hf.at(nx - 1, j + 1), hf.sampleZ(j + 1)};
        face(e0, e1, out(e1, reach, 0), out(e0, reach, 0));
    }
    // The four corner squares at their corner's height.
    const float cx[2] = {x0, x1}, cz[2] = {z0, z1};
    for (int a = 0; a < 2; ++a)
        for (int c = 0; c < 2; ++c) {
            const float h = hf.at(a ? nx - 1 : 0, c ? nz - 1 : 0);
            const float dx = a ? reach : -reach, dz = c ? reach : -reach;
            Vector3 p{cx[a], h, cz[c]};
            face(p, out(p, dx, 0), out(p, dx, dz), out(p, 0, dz));
        }
    return b.take();
}

} // namespace content
