#pragma once
// Builds the simulation's shape for a collider description (internal to the physics module;
// the simulation's types appear here only by name).
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

class btCollisionShape;

namespace engine {

class ShapeClearance;

struct BuiltShape {
    BuiltShape();
    ~BuiltShape();
    BuiltShape(BuiltShape&&) noexcept;
    BuiltShape& operator=(BuiltShape&&) noexcept;

    btCollisionShape* shape() const { return shape_.get(); }
    // Everything the simulation's exact tests read is made (a mesh's tree may be made late).
    void makeReady() const;
    bool empty() const { return !shape_; }

    std::unique_ptr<btCollisionShape> shape_;
    std::shared_ptr<const void> keepAlive_; // data the shape reads from (mesh tree, heights)
    // Where a mesh or height field has no triangle, if known (the shape's user pointer).
    std::unique_ptr<ShapeClearance> clearance_;
    Vector3 offset;            // the shape's centre in the collider object's frame (scale applied)
    bool worldAligned = false; // placed at the object's position, not turned with it (terrain)
    bool convex = true;        // can carry mass on a moving body
    bool smoothEdges = false;  // has inner-edge data: contacts want it applied
    float volume = 0.0f;
};

// Whether a mesh with a known empty part gets its search tree only when first needed: only
// where every test that reads the tree makes it first (ClearanceCollision's pairs and rays, and
// BuiltShape::makeReady for a body's parts).
void makeMeshTreesWhenTouched(bool late);

// `scale` is the collider object's scale relative to the frame the shape is placed in.
BuiltShape buildShape(const ColliderShape& desc, const Vector3& scale);

} // namespace engine
