/*
 * Pins down the conventions that Quaternion, Mathf and the transforms share: angles in degrees,
 * roll before pitch before yaw, and +Z as forward. The first tests work on plain values with no
 * Runtime; the last builds a parent and child and converts points and directions between their
 * spaces.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "support/ExpectNear.h"

using namespace engine;

namespace {
using test_support::expectNear;

} // namespace

TEST(Rotation, EulerReadsBackIn0To360) {
    struct Case {
        Vector3 set, read;
    };
    // Every x here lies within 90 degrees of zero; beyond that the same rotation reads back as a
    // different triple.
    const Case cases[] = {
        {{-10, 0, 0}, {350, 0, 0}}, {{10, 20, 30}, {10, 20, 30}}, {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -45}, {0, 0, 315}}, {{30, 400, 0}, {30, 40, 0}},  {{-30, 190, 170}, {330, 190, 170}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
        expectNear(Quaternion::euler(c.set).eulerAngles(), c.read);
    }
}

TEST(Rotation, EulerAppliesZThenXThenY) {
    // Roll first, then pitch, then yaw: the nose of a pitched-up, yawed aircraft.
    Quaternion q = Quaternion::euler(-30, 90, 0);
    // Pitch -30 lifts forward to (0, 0.5, 0.866), then yaw 90 swings it to (0.866, 0.5, 0). Yaw
    // first would give (1, 0, 0), which a turn about X leaves alone.
    expectNear(q * Vector3::forward(), {std::cos(30 * Mathf::Deg2Rad), std::sin(30 * Mathf::Deg2Rad), 0});
    // The roll does not move the nose.
    expectNear(Quaternion::euler(0, 0, 50) * Vector3::forward(), Vector3::forward());
    expectNear(Quaternion::euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(Rotation, RoundTripsAndLookRotation) {
    // x stops at 80 because at 90 yaw and roll turn about the same axis and the angles are no
    // longer unique. Rotations are compared, not triples, since z = -170 reads back as 190.
    for (float x = -80; x <= 80; x += 40)
        for (float y = 0; y < 360; y += 75)
            for (float z = -170; z <= 170; z += 85) {
                Quaternion q = Quaternion::euler(x, y, z);
                Quaternion back = Quaternion::euler(q.eulerAngles());
                EXPECT_LT(Quaternion::angle(q, back), 0.01f) << x << " " << y << " " << z;
            }
    Vector3 dir = Vector3(1, 1, 0).normalized();
    expectNear(Quaternion::lookRotation(dir) * Vector3::forward(), dir);
    // Looking straight along the up vector leaves no sideways direction to derive, yet forward
    // must still come out right.
    expectNear(Quaternion::lookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(), Vector3::up());
    Quaternion half = Quaternion::slerp(Quaternion::identity(), Quaternion::euler(0, 90, 0), 0.5f);
    expectNear(half.eulerAngles(), {0, 45, 0});
}

TEST(Rotation, AnglesTakeTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(10, 350), -20);
    // 350 + 0.5 * 20 = 360: the result is not wrapped to 0.
    EXPECT_NEAR(Mathf::lerpAngle(350, 10, 0.5f), 360, 1e-4);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(9, 10, 3), 10);
}

TEST(Rotation, LocalAndWorldConversions) {
    Runtime rt;
    auto& parent = GameObject::create("P");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(Quaternion::euler(0, 90, 0));
    auto& child = GameObject::create("C", &parent);
    child.transform().setLocalPosition({0, 0, 5});
    expectNear(child.transform().position(), {15, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    expectNear(child.transform().inverseTransformDirection({1, 0, 0}), {0, 0, 1});
    expectNear(parent.transform().inverseTransformPoint({15, 0, 0}), {0, 0, 5});

    Vector3 before = child.transform().position();
    child.setParent(nullptr, true);
    expectNear(child.transform().position(), before);
    // With no parent, local and world position are both (15, 0, 0); keeping the local one moves
    // the child in the world to (10, 0, -15).
    child.setParent(&parent, false);
    expectNear(child.transform().localPosition(), before);
}
