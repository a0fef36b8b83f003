/*
 * Builds basic shapes by pushing vertices, normals, uvs and indices into a new mesh, then
 * computing its bounds. Triangles wind clockwise as seen from outside, and the index orders below
 * all depend on that. Round shapes repeat their first column of vertices at the end, so the
 * texture can run from 0 to 1 without a jump back. Flat faces get vertices of their own to keep
 * edges sharp. Extrusion first makes its outline counter-clockwise, because its side normals and
 * its triangulation both assume that order.
 */
#include "engine/render/MeshGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

constexpr float kTau = 6.28318530718f;

// Corners come counter-clockwise as seen from outside. The indices reverse that to clockwise, as
// a, c, b and a, d, c, sharing the diagonal from a to c.
void addQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    uint32_t base = uint32_t(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c, d});
    m.normals.insert(m.normals.end(), {n, n, n, n});
    m.uv.insert(m.uv.end(), {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}});
    m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// Twice the signed area of triangle abc: positive when the path turns left at b, zero when the
// points lie on a line. For (0,0), (1,0), (0,1) it gives 1.
float cross2(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Needs a counter-clockwise triangle. Points on an edge count as inside.
bool pointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; indices into the outline.
std::vector<uint32_t> triangulate(const std::vector<Vector2>& pts) {
    // Each pass finds a corner b whose triangle with its neighbours a and c holds no other outline
    // point, emits it and drops b. Five points take two clips, and the three left over give the
    // third triangle.
    std::vector<uint32_t> out;
    std::vector<uint32_t> idx(pts.size());
    for (uint32_t i = 0; i < idx.size(); ++i)
        idx[i] = i;
    int guard = int(pts.size() * pts.size()) + 8;
    while (idx.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            uint32_t a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
            // Corners on a straight line are passed over too, as their triangle has no area.
            if (cross2(pts[a], pts[b], pts[c]) <= 0) continue; // reflex corner
            bool empty = true;
            for (uint32_t o : idx)
                if (o != a && o != b && o != c && pointInTriangle(pts[o], pts[a], pts[b], pts[c])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // not simple: fan the rest rather than loop for ever
    }
    // Also the normal ending: with three corners left this loop runs once and emits the last
    // triangle.
    for (size_t i = 1; i + 1 < idx.size(); ++i)
        out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
    return out;
}

// Shoelace sum over the edges, with j trailing one point behind i and starting at the last to
// close the loop. It is positive for a counter-clockwise outline: the unit square gives 1, and -1
// when reversed.
float signedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

} // namespace

// Every face has its own four vertices, 24 in all, so each corner can carry three different
// normals and the edges stay hard.
std::shared_ptr<Mesh> MeshGenerator::box(Vector3 size) {
    auto m = Mesh::create("Box");
    Vector3 h = size * 0.5f;
    // Each face seen from outside, counter-clockwise (a, b, c, d) with b to the right of a.
    addQuad(*m, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, Vector3::right());
    addQuad(*m, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, Vector3::left());
    addQuad(*m, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, Vector3::up());
    addQuad(*m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, Vector3::down());
    addQuad(*m, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, Vector3::forward());
    addQuad(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, Vector3::back());
    m->recalculateBounds();
    return m;
}

std::shared_ptr<Mesh> MeshGenerator::sphere(float radius, int segments, int rings) {
    auto m = Mesh::create("Sphere");
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    for (int r = 0; r <= rings; ++r) {
        // Runs from 0 at the top pole (+y) to half a turn at the bottom one.
        float phi = float(r) / float(rings) * (kTau * 0.5f);
        // One column more than there are segments: the last lies on the first but has u = 1
        // instead of 0.
        for (int s = 0; s <= segments; ++s) {
            float th = float(s) / float(segments) * kTau;
            Vector3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
            m->vertices.push_back(n * radius);
            m->normals.push_back(n);
            m->uv.push_back({float(s) / float(segments), 1.0f - float(r) / float(rings)});
        }
    }
    const uint32_t row = uint32_t(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Here a lies on ring r and b directly below it on the next ring.
            uint32_t a = uint32_t(r) * row + uint32_t(s), b = a + row;
            // On the first ring a and a + 1 are both the top pole, and on the last b and b + 1 are
            // both the bottom one, so the triangle without area is left out. With 12 segments and
            // 8 rings that leaves 168 triangles.
            if (r != 0) m->indices.insert(m->indices.end(), {a, a + 1, b});
            if (r != rings - 1) m->indices.insert(m->indices.end(), {a + 1, b + 1, b});
        }
    m->recalculateBounds();
    return m;
}

std::shared_ptr<Mesh> MeshGenerator::cylinder(float rb, float rt, float height, int segments, bool caps) {
    auto m = Mesh::create(rt <= 0.0f ? "Cone" : "Cylinder");
    segments = std::max(3, segments);
    float y0 = -height * 0.5f, y1 = height * 0.5f;
    // The side normal leans up by the amount the radius shrinks per unit of height: a cone of
    // radius 0.5 and height 1 gets 0.5. The floor avoids dividing by a zero height.
    float slope = (rb - rt) / std::max(1e-6f, height);
    for (int s = 0; s <= segments; ++s) {
        float th = float(s) / float(segments) * kTau;
        float c = std::cos(th), sn = std::sin(th);
        Vector3 n = Vector3{c, slope, sn}.normalized();
        // Vertices go in as bottom, top pairs, so column s starts at index 2 * s. A cone keeps a
        // separate tip vertex per column, because each needs its own normal.
        m->vertices.push_back({c * rb, y0, sn * rb});
        m->vertices.push_back({c * rt, y1, sn * rt});
        m->normals.insert(m->normals.end(), {n, n});
        float u = float(s) / float(segments);
        m->uv.insert(m->uv.end(), {Vector2{u, 0}, Vector2{u, 1}});
    }
    for (int s = 0; s < segments; ++s) {
        uint32_t a = uint32_t(s) * 2;
        m->indices.insert(m->indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    // A disc fanned from a centre vertex. It does not reuse the side's vertices, whose normals
    // point outwards instead of along y.
    auto cap = [&](float y, float r, bool top) {
        // A cone has no top disc.
        if (r <= 0.0f) return;
        uint32_t centre = uint32_t(m->vertices.size());
        Vector3 n = top ? Vector3::up() : Vector3::down();
        m->vertices.push_back({0, y, 0});
        m->normals.push_back(n);
        m->uv.push_back({0.5f, 0.5f});
        for (int s = 0; s < segments; ++s) {
            float th = float(s) / float(segments) * kTau;
            m->vertices.push_back({std::cos(th) * r, y, std::sin(th) * r});
            m->normals.push_back(n);
            m->uv.push_back({0.5f + std::cos(th) * 0.5f, 0.5f + std::sin(th) * 0.5f});
        }
        for (int s = 0; s < segments; ++s) {
            // The rim has no repeated vertex, so the modulo closes the fan: with 12 segments, rim
            // vertex 11 pairs with 0.
            uint32_t a = centre + 1 + uint32_t(s), b = centre + 1 + uint32_t((s + 1) % segments);
            if (top)
                m->indices.insert(m->indices.end(), {centre, b, a});
            else
                m->indices.insert(m->indices.end(), {centre, a, b});
        }
    };
    if (caps) {
        cap(y0, rb, false);
        cap(y1, rt, true);
    }
    m->recalculateBounds();
    return m;
}

std::shared_ptr<Mesh> MeshGenerator::planeGrid(float sizeX, float sizeZ, int cellsX, int cellsZ,
                                               const std::function<float(float, float)>& height) {
    auto m = Mesh::create("Grid");
    cellsX = std::max(1, cellsX);
    cellsZ = std::max(1, cellsZ);
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x) {
            float u = float(x) / float(cellsX), v = float(z) / float(cellsZ);
            // Centres the grid on the origin: a sizeX of 10 in two cells puts columns at -5, 0 and
            // 5.
            float px = (u - 0.5f) * sizeX, pz = (v - 0.5f) * sizeZ;
            m->vertices.push_back({px, height ? height(px, pz) : 0.0f, pz});
            m->uv.push_back({u, v});
        }
    const uint32_t row = uint32_t(cellsX + 1);
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            // Vertices are stored row by row along x, so c and d are the neighbours of a and b one
            // step further along z.
            uint32_t a = uint32_t(z) * row + uint32_t(x), b = a + 1, c = a + row, d = c + 1;
            m->indices.insert(m->indices.end(), {a, c, b, b, c, d});
        }
    // Lifted vertices need normals taken from the finished triangles, so this has to follow the
    // index loop. A flat grid simply points up.
    if (height)
        m->recalculateNormals();
    else
        m->normals.assign(m->vertices.size(), Vector3::up());
    m->recalculateBounds();
    return m;
}

std::shared_ptr<Mesh> MeshGenerator::torus(float radius, float tube, int segments, int tubeSegments) {
    auto m = Mesh::create("Torus");
    segments = std::max(3, segments);
    tubeSegments = std::max(3, tubeSegments);
    for (int s = 0; s <= segments; ++s) {
        float th = float(s) / float(segments) * kTau;
        // Points from the centre of the ring to the centre of the tube at this step.
        Vector3 dir{std::cos(th), std::sin(th), 0};
        for (int t = 0; t <= tubeSegments; ++t) {
            float ph = float(t) / float(tubeSegments) * kTau;
            // Goes round the tube in the plane of dir and z. It has unit length, so it serves as
            // both the normal and the offset from the tube's centre.
            Vector3 n = dir * std::cos(ph) + Vector3::forward() * std::sin(ph);
            m->vertices.push_back(dir * radius + n * tube);
            m->normals.push_back(n);
            m->uv.push_back({float(s) / float(segments), float(t) / float(tubeSegments)});
        }
    }
    const uint32_t row = uint32_t(tubeSegments + 1);
    for (int s = 0; s < segments; ++s)
        for (int t = 0; t < tubeSegments; ++t) {
            uint32_t a = uint32_t(s) * row + uint32_t(t), b = a + row;
            m->indices.insert(m->indices.end(), {a, b, a + 1, b, b + 1, a + 1});
        }
    m->recalculateBounds();
    return m;
}

std::shared_ptr<Mesh> MeshGenerator::extrusion(const std::vector<Vector2>& outlineIn, float depth) {
    auto m = Mesh::create("Extrusion");
    if (outlineIn.size() < 3) return m;
    std::vector<Vector2> outline = outlineIn;
    // A negative area means clockwise. Left that way, the side normals would point inwards and
    // triangulate() would find no proper ears.
    if (signedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const float z0 = -depth * 0.5f, z1 = depth * 0.5f;
    // Sides: one quad per edge with its own normal (faceted).
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The edge direction turned a quarter clockwise, which is outwards for a counter-clockwise
        // outline. A bottom edge running along +x gives (0, -1, 0).
        Vector3 n = Vector3{b.y - a.y, -(b.x - a.x), 0}.normalized();
        addQuad(*m, {a.x, a.y, z0}, {a.x, a.y, z1}, {b.x, b.y, z1}, {b.x, b.y, z0}, n);
    }
    std::vector<uint32_t> tris = triangulate(outline);
    Vector2 mn = outline[0], mx = outline[0];
    for (Vector2 p : outline) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Adds the outline's points again at depth z, since the side vertices carry side normals. The
    // uvs stretch the outline's bounding box over 0..1, with a floor against zero width or height.
    auto cap = [&](float z, Vector3 n, bool flip) {
        uint32_t base = uint32_t(m->vertices.size());
        for (Vector2 p : outline) {
            m->vertices.push_back({p.x, p.y, z});
            m->normals.push_back(n);
            m->uv.push_back(
                {(p.x - mn.x) / std::max(1e-6f, mx.x - mn.x), (p.y - mn.y) / std::max(1e-6f, mx.y - mn.y)});
        }
        for (size_t i = 0; i < tris.size(); i += 3) {
            // triangulate() returns counter-clockwise triangles in x-y. That order suits the +z
            // cap, and the -z cap swaps the last two indices.
            if (flip)
                m->indices.insert(m->indices.end(), {base + tris[i], base + tris[i + 1], base + tris[i + 2]});
            else
                m->indices.insert(m->indices.end(), {base + tris[i], base + tris[i + 2], base + tris[i + 1]});
        }
    };
    // Front faces wind clockwise as the viewer sees them; the outline is counter-clockwise
    // seen from -z and so clockwise seen from +z.
    cap(z1, Vector3::forward(), true);
    cap(z0, Vector3::back(), false);
    m->recalculateBounds();
    return m;
}

// Sizes the colours to the vertices present now, so it belongs after the geometry is built.
// Vertices added later without a colour would make Mesh::valid() fail.
void MeshGenerator::paint(Mesh& mesh, Color c) {
    mesh.colors.assign(mesh.vertices.size(), c);
    mesh.markChanged();
}

} // namespace engine
