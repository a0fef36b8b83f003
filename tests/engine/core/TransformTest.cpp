// A transform's world placement, once read, follows every later change up the tree: the value
// read again is the one worked out from the local placements as they are now.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// Built from the three local parts alone, without asking the transform for a world value.
Matrix4x4 localOf(const Transform& t) {
    return Matrix4x4::trs(t.localPosition(), t.localRotation(), t.localScale());
}

// Recurses to the root and multiplies with the parent on the left, so a leaf under mid gives root
// * mid * leaf. No world value read earlier can enter the result, which makes it a fair yardstick.
Matrix4x4 byHand(const Transform& t) {
    return t.parent() ? byHand(*t.parent()) * localOf(t) : localOf(t);
}

} // namespace

TEST(TransformTest, WorldPlacementReadOnceFollowsEveryLaterChange) {
    Runtime rt;
    GameObject& root = GameObject::create("root");
    GameObject& mid = GameObject::create("mid", &root);
    GameObject& leaf = GameObject::create("leaf", &mid);
    GameObject& other = GameObject::create("other");
    root.transform().setPosition({1, 2, 3});
    mid.transform().setLocalPosition({0, 0, 5});
    mid.transform().setLocalRotation(Quaternion::euler(0, 30, 0));
    leaf.transform().setLocalPosition({2, 0, 0});
    other.transform().setPosition({-4, 1, 0});
    other.transform().setLocalRotation(Quaternion::euler(10, 0, 0));
    // The cases run in order on one tree, and each starts from what the one before left behind, so
    // reordering them changes what they test. The flag of setParent picks what survives the move:
    // true keeps the world placement, false the local one.
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the root moves",
         [&] {
             root.transform().setPosition({7, 0, -2});
         }},
        {"the root turns", [&] { root.transform().setLocalRotation(Quaternion::euler(0, 0, 45)); }},
        {"the parent grows",
         [&] {
             mid.transform().setLocalScale({2, 1, 3});
         }},
        {"the leaf moves",
         [&] {
             leaf.transform().setLocalPosition({0, 1, 0});
         }},
        {"the leaf goes under another object, staying put", [&] { leaf.setParent(&other, true); }},
        {"its new parent moves",
         [&] {
             other.transform().setPosition({0, 9, 0});
         }},
        {"the old root moves (no longer its ancestor)",
         [&] {
             root.transform().setPosition({0, 0, 0});
         }},
        {"the leaf goes back, keeping its local placement", [&] { leaf.setParent(&mid, false); }},
        {"the leaf becomes a root", [&] { leaf.setParent(nullptr, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)leaf.transform().position(); // read before the change
        (void)leaf.transform().rotation();
        // The change comes after the reads above, so a world value remembered from them would now
        // be out of date and show up as a mismatch.
        c.change();
        const Matrix4x4 expected = byHand(leaf.transform());
        const Matrix4x4 got = leaf.transform().localToWorldMatrix();
        for (int i = 0; i < 16; ++i)
            EXPECT_FLOAT_EQ(got.m[i], expected.m[i]) << i;
        const Vector3 p = leaf.transform().position();
        // Sending the origin through the matrix leaves just its translation, which is the world
        // position.
        const Vector3 e = expected.multiplyPoint3x4({0, 0, 0});
        EXPECT_NEAR((p - e).magnitude(), 0.0f, 1e-4f);
        // Rotation is composed from the local rotations, not taken from the matrix, because the
        // matrix also carries scale ({2, 1, 3} on mid). Each ancestor multiplies from the left,
        // and normalising keeps rounding from building up.
        Quaternion r = leaf.transform().localRotation();
        for (const Transform* t = leaf.transform().parent(); t; t = t->parent())
            r = (t->localRotation() * r).normalized();
        EXPECT_NEAR(Quaternion::angle(leaf.transform().rotation(), r), 0.0f, 0.01f);
    }
}
