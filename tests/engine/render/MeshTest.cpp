/*
 * Checks the geometry of generated meshes, the batching of several meshes into one, and meshes and
 * textures whose content is made on first read. Shapes are judged by their bounds, counts and
 * triangle winding instead of exact vertices, so a generator may change its layout freely. The
 * winding test relies on the centre of the bounds lying inside the shape; the torus needs a
 * reference point of its own. The deferred test counts how often each maker runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Every triangle of a closed, convex-ish shape faces away from its centre (front faces wind
// clockwise as seen from outside, so the cross product points out).
void expectOutwardWinding(const Mesh& m, const char* what) {
    Vector3 centre = m.bounds().center;
    int inward = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        Vector3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]],
                c = m.vertices[m.indices[i + 2]];
        Vector3 n = Vector3::cross(b - a, c - a);
        // A triangle with almost no area has no usable direction, so it is skipped.
        if (n.sqrMagnitude() < 1e-10f) continue;
        // The vector from the shape's centre to the triangle's centre points outwards, so a
        // negative product means that the triangle faces in.
        if (Vector3::dot(n, (a + b + c) / 3.0f - centre) < 0) ++inward;
    }
    EXPECT_EQ(inward, 0) << what;
}

TEST(MeshTest, GeneratorsAreValidAndFaceOutwards) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vector3 size;
    };
    const Case cases[] = {
        {"box", MeshGenerator::box({2, 4, 6}), {2, 4, 6}},
        {"sphere", MeshGenerator::sphere(1.0f, 10, 6), {2, 2, 2}},
        {"cylinder", MeshGenerator::cylinder(1.0f, 1.0f, 3.0f, 8), {2, 3, 2}},
        {"cone", MeshGenerator::cone(1.0f, 2.0f, 8), {2, 2, 2}},
        {"extrusion", MeshGenerator::extrusion({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 4.0f), {2, 1, 4}},
    };
    for (const Case& c : cases) {
        // Asserting here stops the test before the winding check uses the indices to read
        // vertices.
        ASSERT_TRUE(c.mesh->valid()) << c.name;
        EXPECT_GT(c.mesh->triangleCount(), 0u) << c.name;
        EXPECT_EQ(c.mesh->normals.size(), c.mesh->vertices.size()) << c.name;
        EXPECT_EQ(c.mesh->uv.size(), c.mesh->vertices.size()) << c.name;
        Vector3 s = c.mesh->bounds().size();
        // The tolerance allows for coarse rings. One of ten segments with a corner on one axis
        // reaches only 0.951 of the radius on the axis across it, so a diameter of 2 measures
        // about 1.90.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(s[k], c.size[k], 0.15f) << c.name << " axis " << k;
        expectOutwardWinding(*c.mesh, c.name);
    }
}

TEST(MeshTest, TorusFacesAwayFromTheTube) {
    auto t = MeshGenerator::torus(5.0f, 0.5f, 16, 6);
    ASSERT_TRUE(t->valid());
    // The outer radius is 5 + 0.5, giving 11 across; the tube alone gives a thickness of 1 along
    // z.
    EXPECT_NEAR(t->bounds().size().x, 11.0f, 0.05f);
    EXPECT_NEAR(t->bounds().size().z, 1.0f, 0.15f) << "the ring's hole faces +z";
    for (size_t i = 0; i < t->indices.size(); i += 3) {
        Vector3 a = t->vertices[t->indices[i]], b = t->vertices[t->indices[i + 1]],
                c = t->vertices[t->indices[i + 2]];
        Vector3 mid = (a + b + c) / 3.0f;
        // This is the point on the tube's centre line nearest to the triangle. The middle of the
        // whole torus would not do, since triangles on the inner side rightly face towards it.
        Vector3 ring = Vector3{mid.x, mid.y, 0}.normalized() * 5.0f;
        ASSERT_GT(Vector3::dot(Vector3::cross(b - a, c - a), mid - ring), 0) << "triangle " << i / 3;
    }
}

TEST(MeshTest, GridHeightsNormalsAndConcaveExtrusion) {
    auto g = MeshGenerator::planeGrid(100, 50, 10, 5, [](float x, float) { return x * 0.1f; });
    // Ten by five cells have 11 by 6 corners and two triangles each, which makes 100. The height
    // grows by 0.1 per unit over a width of 100, hence the rise of 10.
    EXPECT_EQ(g->vertexCount(), 11u * 6u);
    EXPECT_EQ(g->triangleCount(), 100u);
    EXPECT_NEAR(g->bounds().size().y, 10.0f, 1e-3f);
    // A slope rising to +x tilts the normals towards -x.
    EXPECT_LT(g->normals[0].x, 0.0f);
    EXPECT_GT(g->normals[0].y, 0.9f);

    // An L-shaped outline, given clockwise: the ear clipper handles the notch and the winding.
    auto l = MeshGenerator::extrusion({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1.0f);
    ASSERT_TRUE(l->valid());
    // An outline of six corners splits into 4 triangles for each of the two caps, and its six
    // sides take 2 each: 12 + 8 = 20.
    EXPECT_EQ(l->triangleCount(), 6u * 2u + 4u * 2u);
    // Two points enclose no area, so the result is an empty mesh.
    EXPECT_TRUE(MeshGenerator::extrusion({{0, 0}, {1, 1}}, 1.0f)->vertices.empty());
}

TEST(MeshTest, AppendBatchesAndValidityCatchesBadIndices) {
    Mesh batch;
    auto box = MeshGenerator::box();
    batch.append(*box, Matrix4x4::trs({10, 0, 0}, Quaternion::identity(), {2, 2, 2}), Color::red());
    batch.append(*box, Matrix4x4::trs({-10, 0, 0}, Quaternion::identity(), Vector3::one()));
    EXPECT_TRUE(batch.valid());
    EXPECT_EQ(batch.triangleCount(), 24u);
    // The second box reaches from -10 by half its size, to -10.5; the first is doubled and reaches
    // 10 + 1 = 11.
    EXPECT_NEAR(batch.bounds().min().x, -10.5f, 1e-4f);
    EXPECT_NEAR(batch.bounds().max().x, 11.0f, 1e-4f);
    EXPECT_EQ(batch.colors[0], Color::red());
    // Appending without a colour fills in white, so the batch keeps a colour for the uncoloured
    // box too.
    EXPECT_EQ(batch.colors.back(), Color::white());
    // The first box was scaled by 2, so its normals must be brought back to unit length.
    EXPECT_NEAR(batch.normals[0].magnitude(), 1.0f, 1e-4f);

    // Three indices are added so that the count stays a multiple of three and 9999, far past the
    // last vertex, is what makes the mesh invalid.
    batch.indices.push_back(9999);
    batch.indices.push_back(0);
    batch.indices.push_back(1);
    EXPECT_FALSE(batch.valid());
    Mesh parts;
    parts.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    parts.addSubMesh({0, 2, 1});
    parts.addSubMesh({1, 2, 3});
    EXPECT_EQ(parts.subMeshCount(), 2);
    // The first part has three indices, so the second starts at 3. Asking for a part that does not
    // exist gives an empty range.
    EXPECT_EQ(parts.subMesh(1).indexStart, 3u);
    EXPECT_EQ(parts.subMesh(5).indexCount, 0u);
}

// Deferred geometry and pictures are made once, by whichever read comes first, and not before:
// a run that never draws must never pay for them, and one that draws must see them whole.
TEST(MeshTest, DeferredMeshesAndTexturesAreMadeOnceByTheirFirstRead) {
    int made = 0;
    auto mesh = Mesh::deferred("Later", [&made](Mesh& m) {
        ++made;
        m.vertices = {{0, 0, 0}, {4, 0, 0}, {0, 2, 0}};
        m.indices = {0, 2, 1};
        m.recalculateBounds(); // a maker may use the mesh's own functions
    });
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(mesh->realized());
    EXPECT_NEAR(mesh->bounds().max().x, 4.0f, 1e-5f) << "bounds are a first read";
    EXPECT_EQ(mesh->triangleCount(), 1u);
    EXPECT_TRUE(mesh->valid());
    Mesh batch;
    batch.append(*mesh);
    // Bounds, count, validity and appending have all read the mesh by now, yet the maker ran a
    // single time.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(batch.vertexCount(), 3u);
    auto other = Mesh::deferred("Appended", [](Mesh& m) {
        m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        m.indices = {0, 2, 1};
    });
    batch.append(*other);
    EXPECT_EQ(batch.triangleCount(), 2u) << "appending reads the other mesh";

    int drawn = 0;
    auto tex = Texture::deferred("Later", 4, 2, Color::blue(), [&drawn](Texture& t) {
        ++drawn;
        t.setPixel(1, 1, Color::red());
    });
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(tex->width, 4);
    EXPECT_TRUE(tex->valid());
    EXPECT_EQ(tex->getPixel(1, 1), Color::red());
    EXPECT_EQ(tex->getPixel(0, 0), Color::blue()) << "drawn over its fill";
    EXPECT_EQ(tex->rgba.size(), 4u * 2u * 4u);
    EXPECT_EQ(drawn, 1);
}

} // namespace
