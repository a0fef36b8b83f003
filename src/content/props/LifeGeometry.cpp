/*
 * Models lamps, a lighthouse, birds, animals and an aircraft from boxes, prisms and flat blades.
 * Each model comes from a fresh builder whose data is moved out, so calls share no state. Moving
 * parts are modelled apart, with the origin where they would turn, and joined() merges such parts
 * into one mesh for use at a distance.
 */
#include "content/props/LifeGeometry.h"

#include "content/props/FlatMeshBuilder.h"

namespace content {

using engine::Color;
using engine::Vector3;

MeshData LifeGeometry::mast(float height, Color color) {
    FlatMeshBuilder b;
    b.setColor({0.35f, 0.35f, 0.37f});
    b.prism({0, 0, 0}, 4, 0.35f, 0.25f, height, false, 45.0f); // the lamp housing caps it
    b.setColor(color);
    // The housing spans from height to height + 1.2, so `height` measures the pole alone.
    b.box({0, height + 0.6f, 0}, {1.4f, 1.2f, 1.4f});
    return b.take();
}

MeshData LifeGeometry::lampBlade(float length, Color color) {
    FlatMeshBuilder b;
    b.setColor(color);
    b.box({0, 0, 0}, {length, 0.5f, 0.5f});
    b.box({0, 0, 0}, {0.5f, length * 0.5f, 0.5f});
    return b.take();
}

MeshData LifeGeometry::lighthouseTower(float height) {
    FlatMeshBuilder b;
    const int bands = 5;
    for (int i = 0; i < bands; ++i) {
        b.setColor(i % 2 ? Color{0.85f, 0.12f, 0.10f} : Color{0.96f, 0.96f, 0.94f});
        const float y0 = height * i / bands, y1 = height * (i + 1) / bands;
        // Each band starts at the radius where the one below ended, so the sides run on without a
        // step: band 2 goes from 5.0 to 4.5.
        const float r0 = 6.0f - 2.5f * i / bands, r1 = 6.0f - 2.5f * (i + 1) / bands;
        b.prism({0, y0, 0}, 10, r0, r1, y1 - y0, i == bands - 1);
    }
    b.setColor({0.2f, 0.2f, 0.22f});
    b.prism({0, height, 0}, 10, 4.2f, 4.2f, 0.8f);
    // The cone starts 4.7 above the gallery slab, leaving an open gap between them.
    b.prism({0, height + 5.5f, 0}, 10, 3.5f, 0.0f, 2.5f);
    return b.take();
}

MeshData LifeGeometry::lighthouseBeam(float length) {
    FlatMeshBuilder b;
    b.setColor({1.0f, 0.95f, 0.6f});
    b.box({0, 0, 0}, {2.4f, 2.4f, 2.4f});
    // Centred half its length ahead, the beam starts at the origin, so turning the object sweeps
    // it round.
    b.box({0, 0, length * 0.5f}, {1.2f, 1.2f, length});
    return b.take();
}

MeshData LifeGeometry::birdBody() {
    FlatMeshBuilder b;
    b.setColor({0.22f, 0.18f, 0.15f});
    b.box({0, 0, 0.15f}, {0.5f, 0.45f, 2.1f}, true);
    return b.take();
}

MeshData LifeGeometry::birdWing(bool left) {
    FlatMeshBuilder b;
    b.setColor({0.30f, 0.25f, 0.2f});
    // Mirroring x reverses the winding, which does no harm because both faces are drawn.
    const float s = left ? -1.0f : 1.0f;
    // A flat blade, drawn from both sides by its two faces.
    b.quad({0, 0, 0.4f}, {s * 2.2f, 0, 0.2f}, {s * 2.2f, 0, -0.3f}, {0, 0, -0.4f});
    b.quad({0, 0, -0.4f}, {s * 2.2f, 0, -0.3f}, {s * 2.2f, 0, 0.2f}, {0, 0, 0.4f});
    return b.take();
}

// Parts are only shifted, so their normals can be copied as they are; a turned part would need its
// normals turned too. Each part must have as many normals and colours as vertices, or the later
// parts fall out of step. An empty list gives an empty mesh.
MeshData LifeGeometry::joined(const std::vector<std::pair<MeshData, engine::Vector3>>& parts) {
    MeshData out;
    for (const auto& [part, at] : parts) {
        // Indices move up by the vertices already present: after a part with 36 vertices, the next
        // part's index 0 becomes 36.
        const auto base = static_cast<uint32_t>(out.vertices.size());
        for (const engine::Vector3& v : part.vertices)
            out.vertices.push_back(v + at);
        out.normals.insert(out.normals.end(), part.normals.begin(), part.normals.end());
        out.colors.insert(out.colors.end(), part.colors.begin(), part.colors.end());
        for (uint32_t i : part.indices)
            out.indices.push_back(base + i);
    }
    return out;
}

MeshData LifeGeometry::flock(const std::vector<engine::Vector3>& offsets) {
    std::vector<std::pair<MeshData, engine::Vector3>> parts;
    for (const engine::Vector3& at : offsets)
        for (MeshData part : {birdBody(), birdWing(true), birdWing(false)})
            parts.emplace_back(std::move(part), at);
    return joined(parts);
}

// `headAt` is used as given, so the caller must already have multiplied it by `scale`.
MeshData LifeGeometry::animal(engine::Color coat, float scale, const engine::Vector3& headAt) {
    return joined({{animalBody(coat, scale), {}}, {animalHead(coat, scale), headAt}});
}

MeshData LifeGeometry::animalBody(Color coat, float k) {
    FlatMeshBuilder b;
    b.setColor(coat);
    b.box({0, 1.3f * k, 0}, {1.0f * k, 0.9f * k, 2.0f * k}, true);
    b.setColor(Color{coat.r * 0.6f, coat.g * 0.6f, coat.b * 0.6f});
    for (float z : {-0.75f, 0.75f}) // each pair of legs as one slab
        b.box({0, 0.45f * k, z * k}, {0.9f * k, 0.9f * k, 0.2f * k});
    return b.take();
}

MeshData LifeGeometry::animalHead(Color coat, float k) {
    FlatMeshBuilder b;
    b.setColor(coat);
    // The box starts at z = 0, which puts the origin at the back of the head for nodding.
    b.box({0, 0, 0.35f * k}, {0.55f * k, 0.55f * k, 0.7f * k}, true);
    return b.take();
}

// The origin is the middle of the fuselage, not the ground under it.
MeshData LifeGeometry::sceneryAircraft(Color paint) {
    FlatMeshBuilder b;
    b.setColor(paint);
    b.box({0, 0, 0}, {1.6f, 1.6f, 10.0f}, true);
    b.box({0, 0.2f, 0.8f}, {12.0f, 0.25f, 1.8f}, true);
    b.box({0, 0.3f, -4.4f}, {4.2f, 0.2f, 1.0f}, true);
    b.setColor({0.9f, 0.9f, 0.92f});
    // The fin starts at y = 0.2, inside the fuselage, which hides its open underside; the canopy
    // below does the same.
    b.box({0, 1.3f, -4.4f}, {0.2f, 2.2f, 1.2f});
    b.setColor({0.2f, 0.3f, 0.45f});
    b.box({0, 0.7f, 2.6f}, {1.2f, 0.5f, 1.6f});
    return b.take();
}

} // namespace content
