/*
 * Turns a collider description and a scale into a Bullet shape, together with its offset, its
 * volume if convex, and the data it must keep alive. Boxes, spheres and capsules have the scale
 * worked into their dimensions, while a mesh wraps a search tree shared through a cache and a
 * terrain reads its heights in place. Meshes and terrains also get a clearance object, reachable
 * through the shape's user pointer. A mesh's tree is made during the build, or left to the
 * clearance's prepare step, which has to run before anything reads the tree.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/math/Mathf.h"
#include "engine/physics/internal/ShapeClearance.h"

namespace engine {

namespace {

// A mesh's search tree is built once per mesh data and shared by every collider using it,
// whatever their scales.
struct MeshTree {
    // Declared in order of dependence: the arrays point into the data and the shape reads the
    // arrays, so destruction in reverse order never leaves a pointer dangling.
    std::shared_ptr<const TriangleMeshData> data;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    std::unique_ptr<btTriangleInfoMap> edges; // lets things slide over inner edges without a bump
    std::once_flag made;
    // The search tree and the inner-edge table, made once: at once, or (for a mesh whose
    // colliders know where it is empty) when something first may touch it. Most of a level's
    // skirt is never touched, and its tree was a fifth of a start.
    void make() {
        // Colliders sharing the tree may ask at the same moment; one builds and the others wait.
        // The tree must come first, because generating the edge table searches it for each
        // triangle's neighbours.
        std::call_once(made, [this] {
            shape->buildOptimizedBvh();
            btGenerateInternalEdgeInfo(shape.get(), edges.get());
        });
    }
};

std::atomic<bool> g_lateTrees{false};

// Keyed by the data's address. A living tree holds its data, so that address cannot be reused
// under it; expired entries are swept first, so new data at an old address never finds a stale
// one. Weak pointers let a tree go with its last collider.
std::shared_ptr<MeshTree> meshTree(const std::shared_ptr<const TriangleMeshData>& data) {
    static std::mutex mutex;
    static std::map<const TriangleMeshData*, std::weak_ptr<MeshTree>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = cache.begin(); it != cache.end();)
        it = it->second.expired() ? cache.erase(it) : std::next(it);
    // The last owner may let go between the sweep and this lock; the code then falls through and
    // replaces the entry.
    if (auto it = cache.find(data.get()); it != cache.end())
        if (auto tree = it->second.lock()) return tree;
    auto tree = std::make_shared<MeshTree>();
    tree->data = data;
    // Bullet copies neither indices nor vertices, only these pointers and strides, so the mesh
    // data must not change or move while the tree lives.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(uint32_t));
    part.m_numVertices = static_cast<int>(data->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = static_cast<int>(sizeof(Vector3));
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    tree->arrays = std::make_unique<btTriangleIndexVertexArray>();
    tree->arrays->addIndexedMesh(part, PHY_INTEGER);
    // The same tree as building it here would give, made by make().
    tree->shape = std::make_unique<btBvhTriangleMeshShape>(tree->arrays.get(), true, false);
    tree->edges = std::make_unique<btTriangleInfoMap>();
    cache[data.get()] = tree;
    return tree;
}

float absMax(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

} // namespace

// Defined here because the owning pointers need the complete shape and clearance types, which the
// header only names.
BuiltShape::BuiltShape() = default;
BuiltShape::~BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;

// Takes effect for shapes built afterwards; those already built keep their choice.
void makeMeshTreesWhenTouched(bool late) {
    g_lateTrees.store(late, std::memory_order_relaxed);
}

// Does nothing when no prepare step was set, as buildShape then made any mesh tree itself.
void BuiltShape::makeReady() const {
    if (clearance_) clearance_->prepare();
}

// A missing or empty mesh, or a missing terrain, gives a result whose empty() is true, which
// callers must check before using shape().
BuiltShape buildShape(const ColliderShape& d, const Vector3& scale) {
    BuiltShape out;
    Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // The offset keeps the scale's sign while sizes use its magnitude: with scale.x = -2, a centre
    // at 1 goes to -2 and a box 3 wide gets a half size of 3.
    out.offset = Vector3::scale(d.center, scale);
    switch (d.kind) {
    case ColliderShape::Kind::Box: {
        btVector3 half(0.5f * d.size.x * s.x, 0.5f * d.size.y * s.y, 0.5f * d.size.z * s.z);
        auto box = std::make_unique<btBoxShape>(half);
        // The default rounding margin would swallow a thin box.
        float smallest = std::min({half.x(), half.y(), half.z()});
        // A half size of 0.05 gets a margin of 0.01; from 0.2 upwards it stays at 0.04.
        box->setMargin(std::min(0.04f, 0.2f * smallest));
        out.volume = 8.0f * half.x() * half.y() * half.z();
        out.shape_ = std::move(box);
        break;
    }
    case ColliderShape::Kind::Sphere: {
        // A sphere cannot be stretched, so the largest scale wins: radius 0.5 under (1, 3, 2)
        // becomes 1.5.
        float r = d.radius * std::max({s.x, s.y, s.z});
        out.shape_ = std::make_unique<btSphereShape>(r);
        out.volume = 4.0f / 3.0f * Mathf::PI * r * r * r;
        break;
    }
    case ColliderShape::Kind::Capsule: {
        int axis = std::clamp(d.direction, 0, 2);
        float axisScale = axis == 0 ? s.x : (axis == 1 ? s.y : s.z);
        float r =
            d.radius * (axis == 0 ? absMax(s.y, s.z) : (axis == 1 ? absMax(s.x, s.z) : absMax(s.x, s.y)));
        // The described height includes both caps, while Bullet wants only the part between their
        // centres: height 2 with radius 0.5 leaves 1. When the caps alone exceed the height this
        // is 0 and the capsule is a ball.
        float cylinder = std::max(0.0f, d.height * axisScale - 2.0f * r);
        if (axis == 0)
            out.shape_ = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (axis == 1)
            out.shape_ = std::make_unique<btCapsuleShape>(r, cylinder);
        else
            out.shape_ = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        out.volume = Mathf::PI * r * r * cylinder + 4.0f / 3.0f * Mathf::PI * r * r * r;
        break;
    }
    case ColliderShape::Kind::Mesh: {
        out.convex = false;
        if (!d.mesh || d.mesh->indices.empty()) break; // nothing to collide with
        auto tree = meshTree(d.mesh);
        // The wrapper applies the signed scale, so mirrored colliders share the tree too. It holds
        // a bare pointer to the tree's shape, which keepAlive_ keeps valid.
        out.shape_ = std::make_unique<btScaledBvhTriangleMeshShape>(tree->shape.get(),
                                                                    btVector3(scale.x, scale.y, scale.z));
        out.keepAlive_ = tree;
        out.smoothEdges = true;
        out.clearance_ = ShapeClearance::forMesh(d.mesh, scale);
        out.shape_->setUserPointer(out.clearance_.get());
        // Putting it off needs a clearance to carry the step; without one the tree is made now.
        // The lambda shares ownership of the tree.
        if (out.clearance_ && g_lateTrees.load(std::memory_order_relaxed))
            out.clearance_->setPrepare([tree] { tree->make(); });
        else
            tree->make();
        break;
    }
    case ColliderShape::Kind::Terrain: {
        out.convex = false;
        out.worldAligned = true;
        if (!d.terrain) break;
        const HeightFieldData& t = *d.terrain;
        auto field = std::make_unique<btHeightfieldTerrainShape>(t.samplesX, t.samplesZ, t.heights.data(),
                                                                 0.0f, t.size.y, 1, true);
        // Samples are one unit apart before scaling: 101 samples over 100 units give a factor of
        // 1. Heights are already in world units, so y stays 1.
        field->setLocalScaling(btVector3(t.size.x / static_cast<float>(t.samplesX - 1), 1.0f,
                                         t.size.z / static_cast<float>(t.samplesZ - 1)));
        field->buildAccelerator();
        // The field is centred on its bounds; our terrain starts at its corner.
        out.offset = {0.5f * t.size.x, 0.5f * t.size.y, 0.5f * t.size.z};
        out.keepAlive_ = d.terrain;
        out.shape_ = std::move(field);
        out.clearance_ = ShapeClearance::forHeightField(t);
        out.shape_->setUserPointer(out.clearance_.get());
        break;
    }
    }
    return out;
}

} // namespace engine
