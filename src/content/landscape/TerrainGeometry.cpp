#include "content/landscape/TerrainGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

// A ground triangle wholly inside a runway's outline and below its asphalt: the slab hides it
// from every side, and drawn first (it is nearer) it would only be painted over.
bool underRunway(const LandscapeLayout& L, const Vector3& a, const Vector3& b, const Vector3& c) {
    constexpr float kInside = -0.25f; // metres inside the outline (contains() grows by a margin)
    for (const Runway& r : L.runways)
        if (std::max({a.y, b.y, c.y}) < r.height() - 0.05f && r.contains(a.x, a.z, kInside) &&
            r.contains(b.x, b.z, kInside) && r.contains(c.x, c.z, kInside))
            return true;
    return false;
}

// Left out of the drawn ground: under water or under a runway.
bool hidden(const LandscapeLayout& L, const Vector3& a, const Vector3& b, const Vector3& c) {
    return submerged(L, a, b, c) || underRunway(L, a, b, c);
}

} // namespace

int TerrainGeometry::chunksPerSide(const HeightField& hf) {
    int cells = hf.samplesX() - 1;
    return (cells + kChunkCells - 1) / kChunkCells;
}

namespace {

// The chunk's cells [i0, i1) x [j0, j1) of the height field.
struct ChunkCells {
    int i0, j0, i1, j1;
    ChunkCells(const HeightField& hf, int cx, int cz)
        : i0(cx * TerrainGeometry::kChunkCells), j0(cz * TerrainGeometry::kChunkCells),
          i1(std::min(i0 + TerrainGeometry::kChunkCells, hf.samplesX() - 1)),
          j1(std::min(j0 + TerrainGeometry::kChunkCells, hf.samplesZ() - 1)) {}
    // A step the chunk can take: it divides both sides and leaves two coarse cells a side.
    int usable(int step) const {
        while (step > 1 && ((i1 - i0) % step != 0 || (j1 - j0) % step != 0 || (i1 - i0) / step < 2 ||
                            (j1 - j0) / step < 2))
            step /= 2;
        return std::max(step, 1);
    }
};

} // namespace

bool TerrainGeometry::chunkHasGround(const LandscapeLayout& L, int cx, int cz) {
    const HeightField& hf = L.terrain;
    const ChunkCells c(hf, cx, cz);
    auto v = [&](int i, int j) { return Vector3{hf.sampleX(i), hf.at(i, j), hf.sampleZ(j)}; };
    // The same two triangles a cell of the full chunk is made of.
    for (int j = c.j0; j < c.j1; ++j)
        for (int i = c.i0; i < c.i1; ++i) {
            Vector3 p00 = v(i, j), p10 = v(i + 1, j), p01 = v(i, j + 1), p11 = v(i + 1, j + 1);
            if (!submerged(L, p00, p01, p11) || !submerged(L, p00, p11, p10)) return true;
        }
    return false;
}

namespace {

// The most the two triangles of the square [i, i + r] x [j, j + r] (split like the fine cells)
// stray from the samples inside it, in metres.
float squareError(const HeightField& hf, int i, int j, int r) {
    const float h00 = hf.at(i, j), h10 = hf.at(i + r, j), h01 = hf.at(i, j + r), h11 = hf.at(i + r, j + r);
    float worst = 0;
    for (int b = 0; b <= r; ++b)
        for (int a = 0; a <= r; ++a) {
            const float u = static_cast<float>(a) / static_cast<float>(r),
                        w = static_cast<float>(b) / static_cast<float>(r);
            const float coarse =
                w >= u ? h00 + (h11 - h01) * u + (h01 - h00) * w : h00 + (h10 - h00) * u + (h11 - h10) * w;
            worst = std::max(worst, std::fabs(hf.at(i + a, j + b) - coarse));
        }
    return worst;
}

} // namespace

namespace {
// A metre d metres away covers kFocalPixels / d pixels at 720 lines and a 60 degree view; a
// coarse square is drawn once its error covers at most kMaxErrorPixels.
constexpr float kFocalPixels = 720.0f / (2.0f * 0.57735f);
constexpr float kMaxErrorPixels = 3.0f;
// Where the landscape's fog begins, as a share of where it ends (the far clip): the renderer's
// own start when a level names none. A level's weather may pull the fog nearer (thicker: the
// chunks only look finer than asked); one that thinned or dropped it would show far chunks
// with up to about twice the error in pixels.
constexpr float kFogStartShare = 0.4f;
// The levels: step and distance. Nearer than 700 and 1400 m the full (then half) mesh stays
// even on flat ground: there its triangles' own colours make the ground's pattern, which a
// coarser mesh would smooth away. Farther out the fog allows more error at each step, so a
// level repeats step 4 with a looser bound (blocks of 8 cells would go fine whole for one rough
// square there: more triangles, not fewer) before the last one takes step 8.
constexpr struct {
    int step;
    float from;
} kLevels[] = {{1, 0.0f}, {2, 700.0f}, {4, 1400.0f}, {4, 1900.0f}, {8, 2400.0f}};

// The most a square drawn from `distance` metres on may stray: what covers kMaxErrorPixels
// there, counting in the fog, which blends both meshes towards one colour and leaves only its
// remaining share of any difference to be seen (linear fog from kFogStartShare of the far
// clip to the far clip).
float allowedError(float distance, const LandscapeLook& look) {
    const float end = look.farClip, start = end * kFogStartShare;
    const float left = look.fog ? std::clamp((end - distance) / (end - start), 0.0f, 1.0f) : 1.0f;
    if (left < 1e-4f) return std::numeric_limits<float>::infinity();
    return kMaxErrorPixels * distance / (kFocalPixels * left);
}
} // namespace

std::vector<TerrainGeometry::Detail> TerrainGeometry::details(const LandscapeLook& look) {
    std::vector<Detail> out;
    for (const auto& l : kLevels) {
        if (l.from >= look.farClip) break; // nothing is drawn past the far clip
        out.push_back({l.step, l.from, l.step == 1 ? 0.0f : allowedError(l.from, look)});
    }
    return out;
}

MeshData TerrainGeometry::chunk(const LandscapeLayout& L, int cx, int cz, int step, float maxError) {
    const HeightField& hf = L.terrain;
    FlatMeshBuilder b;
    float lowRef = hf.minHeight();
    for (const WaterBody& w : L.water)
        lowRef = std::max(lowRef, w.level);
    const ChunkCells c(hf, cx, cz);
    const int s = c.usable(step);
    auto v = [&](int i, int j) { return Vector3{hf.sampleX(i), hf.at(i, j), hf.sampleZ(j)}; };
    // The colour the full mesh has under a point: a coarse triangle takes it from the full
    // triangle under its centre, so rocky faces and shores keep their colours far away.
    auto fullColor = [&](const Vector3& p) {
        int i = std::clamp(static_cast<int>((p.x - hf.originX()) / hf.cellX()), 0, hf.samplesX() - 2);
        int j = std::clamp(static_cast<int>((p.z - hf.originZ()) / hf.cellZ()), 0, hf.samplesZ() - 2);
        float u = (p.x - hf.sampleX(i)) / hf.cellX(), w = (p.z - hf.sampleZ(j)) / hf.cellZ();
        Vector3 p00 = v(i, j), p10 = v(i + 1, j), p01 = v(i, j + 1), p11 = v(i + 1, j + 1);
        return w >= u ? groundColor(L, p00, p01, p11, lowRef, jitter(i, j, 0))
                      : groundColor(L, p00, p11, p10, lowRef, jitter(i, j, 1));
    };
    auto tri = [&](const Vector3& a, const Vector3& b2, const Vector3& c2) {
        if (hidden(L, a, b2, c2)) return;
        b.setColor(fullColor((a + b2 + c2) / 3.0f));
        b.triangle(a, b2, c2);
    };
    // A cell of the full mesh, as the full mesh has it.
    auto fullCell = [&](int i, int j) {
        // The split the physics height field uses: diagonal from (i, j) to (i+1, j+1).
        Vector3 p00 = v(i, j), p10 = v(i + 1, j), p01 = v(i, j + 1), p11 = v(i + 1, j + 1);
        if (!hidden(L, p00, p01, p11)) {
            b.setColor(groundColor(L, p00, p01, p11, lowRef, jitter(i, j, 0)));
            b.triangle(p00, p01, p11);
        }
        if (!hidden(L, p00, p11, p10)) {
            b.setColor(groundColor(L, p00, p11, p10, lowRef, jitter(i, j, 1)));
            b.triangle(p00, p11, p10);
        }
    };
    if (s == 1) {
        for (int j = c.j0; j < c.j1; ++j)
            for (int i = c.i0; i < c.i1; ++i)
                fullCell(i, j);
        return b.take();
    }
    // Each block of s x s cells takes the coarsest square size (s, s / 2, ... 1) at which none
    // of its squares strays more than maxError: rough ground keeps its samples, the rest goes
    // coarse.
    const int bw = (c.i1 - c.i0) / s, bh = (c.j1 - c.j0) / s;
    std::vector<int> size(static_cast<size_t>(bw * bh), s);
    for (int bj = 0; bj < bh; ++bj)
        for (int bi = 0; bi < bw; ++bi) {
            int& r = size[static_cast<size_t>(bj * bw + bi)];
            auto rough = [&](int r2) {
                for (int j = 0; j < s; j += r2)
                    for (int i = 0; i < s; i += r2)
                        if (squareError(hf, c.i0 + bi * s + i, c.j0 + bj * s + j, r2) > maxError) return true;
                return false;
            };
            while (r > 1 && rough(r))
                r /= 2;
        }
    // The square size beside a block; the chunk's border keeps every sample (its neighbours may
    // be drawn at any step), as if the ground beyond were full.
    auto sizeAt = [&](int bi, int bj) {
        return bi < 0 || bj < 0 || bi >= bw || bj >= bh ? 1 : size[static_cast<size_t>(bj * bw + bi)];
    };
    std::vector<std::pair<int, int>> ring;
    for (int bj = 0; bj < bh; ++bj)
        for (int bi = 0; bi < bw; ++bi) {
            const int r = sizeAt(bi, bj);
            const int bi0 = c.i0 + bi * s, bj0 = c.j0 + bj * s;
            for (int j = bj0; j < bj0 + s; j += r)
                for (int i = bi0; i < bi0 + s; i += r) {
                    if (r == 1) {
                        fullCell(i, j);
                        continue;
                    }
                    const int I = i + r, J = j + r;
                    // Where a side meets smaller squares it keeps their corners (every sample
                    // of theirs along it), so the two meet without a crack. Sides in the order
                    // the triangles wind: west (up z), north (up x), east, south.
                    auto spacing = [&](bool outer, int nbi, int nbj) {
                        return outer ? std::min(r, sizeAt(nbi, nbj)) : r;
                    };
                    const int west = spacing(i == bi0, bi - 1, bj), north = spacing(J == bj0 + s, bi, bj + 1),
                              east = spacing(I == bi0 + s, bi + 1, bj), south = spacing(j == bj0, bi, bj - 1);
                    if (west == r && north == r && east == r && south == r) {
                        Vector3 p00 = v(i, j), p10 = v(I, j), p01 = v(i, J), p11 = v(I, J);
                        tri(p00, p01, p11);
                        tri(p00, p11, p10);
                        continue;
                    }
                    ring.clear();
                    auto side = [&](int fi, int fj, int di, int dj, int every) {
                        for (int k = 0; k < r; k += every)
                            ring.emplace_back(fi + di * k, fj + dj * k);
                    };
                    side(i, j, 0, 1, west);
                    side(i, J, 1, 0, north);
                    side(I, J, 0, -1, east);
                    side(I, j, -1, 0, south);
                    // A fan from a corner between two whole sides (corners in ring order and
                    // the sides meeting at each: (i, j) south-west, (i, J) west-north, (I, J)
                    // north-east, (I, j) east-south); with none, from the square's centre.
                    const bool cut[4] = {west < r, north < r, east < r, south < r};
                    const std::pair<int, int> corners[4] = {{i, j}, {i, J}, {I, J}, {I, j}};
                    const bool touches[4] = {cut[3] || cut[0], cut[0] || cut[1], cut[1] || cut[2],
                                             cut[2] || cut[3]};
                    int hub = 0;
                    while (hub < 4 && touches[hub])
                        ++hub;
                    if (hub == 4) {
                        const Vector3 h = v(i + r / 2, j + r / 2);
                        for (size_t k = 0; k < ring.size(); ++k) {
                            const auto& p = ring[k];
                            const auto& q = ring[(k + 1) % ring.size()];
                            tri(h, v(p.first, p.second), v(q.first, q.second));
                        }
                        continue;
                    }
                    size_t at = 0;
                    while (ring[at] != corners[hub])
                        ++at;
                    std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(at), ring.end());
                    const Vector3 h = v(ring[0].first, ring[0].second);
                    for (size_t k = 1; k + 1 < ring.size(); ++k)
                        tri(h, v(ring[k].first, ring[k].second), v(ring[k + 1].first, ring[k + 1].second));
                }
        }
    return b.take();
}

float TerrainGeometry::chunkError(const HeightField& hf, int cx, int cz, int step) {
    const ChunkCells c(hf, cx, cz);
    const int s = c.usable(step);
    float worst = 0;
    if (s == 1) return worst;
    for (int j = c.j0; j < c.j1; j += s)
        for (int i = c.i0; i < c.i1; i += s)
            worst = std::max(worst, squareError(hf, i, j, s));
    return worst;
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
