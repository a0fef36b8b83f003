/*
 * Checks that a SplinePath measures and samples its curve by distance, and that a SplineFollower
 * carries an object along it at constant speed. Points are set on the path, the follower is given
 * the path and a speed, and frames are run until a known time or until it finishes. Expected times
 * come from length divided by speed, with about one frame of slack because the follower moves once
 * a frame. Odd input such as empty, repeated or NaN points must still give finite results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SplineFollower.h"
#include "engine/anim/SplinePath.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Each member uses the ones above it: the Runtime comes before the objects, and pathObject before
// the path component added to it.
class SplineTest : public ::testing::Test {
  protected:
    Runtime rt;
    GameObject& pathObject = GameObject::create("LandingPath");
    SplinePath& path = pathObject.addComponent<SplinePath>();
    GameObject& plane = GameObject::create("Plane");

    // Runs frames until the follower finishes (or the limit); returns the game time it took.
    double timeToFinish(SplineFollower& f, double limit) {
        const double start = Time::time();
        // The limit keeps a follower that never finishes from hanging the test; the time returned
        // is then about the limit, and the caller's check fails. Results are whole frames of game
        // time.
        while (!f.finished() && Time::time() - start < limit)
            rt.runFrame(kFrame);
        return Time::time() - start;
    }
};

} // namespace

TEST_F(SplineTest, StraightPathAtSpeed90TakesTenSeconds) {
    // The segments are 300 and 600 long. A follower that gave each segment equal time would be at
    // 300 after five seconds, not at 90 * 5 = 450.
    path.setPoints({{0, 100, 0}, {0, 100, 300}, {0, 100, 900}}); // uneven spacing, still straight
    EXPECT_NEAR(path.length(), 900.0f, 0.01f);
    auto& f = plane.addComponent<SplineFollower>();
    f.setPath(&path);
    f.setFollowSpeed(90.0f);
    int finishedCalls = 0;
    f.onFinished = [&] { ++finishedCalls; };

    rt.advanceSeconds(5.0, kFrame);
    EXPECT_NEAR(plane.transform().position().z, 450.0f, 1.6f);
    EXPECT_NEAR(f.distance(), 450.0f, 1.6f);
    // The five seconds already run are added back, so t is the time for the whole path: 900 / 90 =
    // 10 s.
    const double t = 5.0 + timeToFinish(f, 20.0);
    EXPECT_NEAR(t, 10.0, kFrame + 1e-4);
    EXPECT_EQ(finishedCalls, 1);
    const Vector3 end = plane.transform().position();
    EXPECT_NEAR(end.z, 900.0f, 1e-3f);
    EXPECT_NEAR(end.y, 100.0f, 1e-3f);
    EXPECT_NEAR(Vector3::angle(plane.transform().forward(), Vector3::forward()), 0.0f, 0.1f);
    // Running on past the end shows that the callback fires once and the plane stays on the last
    // point.
    rt.advanceSeconds(1.0, kFrame);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_NEAR(plane.transform().position().z, 900.0f, 1e-3f);
}

TEST_F(SplineTest, CurvedPathPassesThroughItsPointsAndIsFollowedInLengthOverSpeed) {
    // A quarter circle of radius 500 through five points; its arc is 785.4 units.
    const float r = 500.0f;
    std::vector<Vector3> pts;
    for (int i = 0; i <= 4; ++i) {
        // Five points split the 90 degrees into four steps of 22.5.
        float a = Mathf::PI / 2 * static_cast<float>(i) / 4;
        pts.push_back({r * std::cos(a), 0, r * std::sin(a)});
    }
    path.setPoints(pts);
    // The parameter runs from 0 to 1 over the whole path, so with four segments point i is met at
    // i / 4.
    for (int i = 0; i <= 4; ++i)
        EXPECT_LT(Vector3::distance(path.evaluate(i / 4.0f), pts[static_cast<size_t>(i)]), 1e-3f);
    const float len = path.length();
    // The curve only approximates the circle between its points, so the length may differ by 0.5
    // percent, about 3.9 units.
    EXPECT_NEAR(len, r * Mathf::PI / 2, r * Mathf::PI / 2 * 0.005f);

    // Constant speed: equal distances are equal chords along a circle.
    const float c1 = Vector3::distance(path.pointAtDistance(100), path.pointAtDistance(200));
    const float c2 = Vector3::distance(path.pointAtDistance(500), path.pointAtDistance(600));
    EXPECT_NEAR(c1, c2, 0.5f);
    // The tangent runs along the circle: at right angles to the radius.
    const Vector3 mid = path.pointAtDistance(len / 2);
    EXPECT_NEAR(Vector3::dot(path.tangentAtDistance(len / 2), mid.normalized()), 0.0f, 0.01f);

    auto& f = plane.addComponent<SplineFollower>();
    f.setPath(&path);
    f.setFollowSpeed(90.0f);
    // About 785.4 / 90 = 8.7 s, well below the limit of 30.
    EXPECT_NEAR(timeToFinish(f, 30.0), len / 90.0f, kFrame + 1e-3);
    EXPECT_LT(Vector3::distance(plane.transform().position(), pts.back()), 1e-2f);
}

TEST_F(SplineTest, FollowerAddedAtRunTimeWaitsForItsPath) {
    // The automatic landing: the follower is added first, the path and speed come 0.8 s later.
    path.setPoints({{0, 0, 0}, {0, 0, 90}});
    plane.transform().setPosition({5, 5, 5});
    struct Landing : Behaviour {
        Ref<SplinePath> landingPath;
        Routine land() {
            // The reference is used again after the wait, so the component has to stay on the
            // object until the routine resumes.
            auto& f = gameObject().addComponent<SplineFollower>();
            co_await seconds(0.8f);
            f.setPath(landingPath);
            f.setFollowSpeed(90.0f);
        }
    };
    auto& landing = plane.addComponent<Landing>();
    landing.landingPath = &path;
    rt.runFrame(kFrame);
    landing.startRoutine(landing.land());
    rt.advanceSeconds(0.5, kFrame);
    auto* f = plane.getComponent<SplineFollower>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(plane.transform().position(), Vector3(5, 5, 5)) << "no path yet: left alone";
    // This brings the routine to 0.9 s, about 0.1 s after the path arrived. The plane has jumped
    // from x = 5 onto the path and covered at most about 9 units.
    rt.advanceSeconds(0.4, kFrame);
    EXPECT_LT(plane.transform().position().z, 10.0f);
    EXPECT_NEAR(plane.transform().position().x, 0.0f, 1e-4f);
    // The 90 units take one second from 0.8 s on, so the follower is done by 1.8 s of the 1.9 s
    // run.
    rt.advanceSeconds(1.0, kFrame);
    EXPECT_TRUE(f->finished());
}

TEST_F(SplineTest, ClosedLoopWrapsWorldPlacementAndHaltedFollowers) {
    path.setPoints({{-100, 0, 0}, {0, 0, 100}, {100, 0, 0}, {0, 0, -100}});
    path.setClosed(true);
    const float len = path.length();
    // Four sides of 141.4 are counted, so the length must include the closing stretch from the
    // last point to the first.
    EXPECT_GT(len, 4 * 141.0f); // at least the diamond's sides
    EXPECT_LT(Vector3::distance(path.pointAtDistance(len + 10.0f), path.pointAtDistance(10.0f)), 1e-2f);

    auto& f = plane.addComponent<SplineFollower>();
    f.setPath(&path);
    // At this speed a lap takes 4 s, so 10 s is two and a half laps. The distance wraps at each
    // lap and reads half the length, give or take one frame of travel.
    f.setFollowSpeed(len / 4.0f);
    f.setLoop(true);
    rt.advanceSeconds(10.0, kFrame);
    EXPECT_FALSE(f.finished());
    EXPECT_NEAR(f.distance(), len / 2.0f, len / 4.0f / 60.0f + 0.1f);

    f.setFollow(false);
    const Vector3 held = plane.transform().position();
    rt.advanceSeconds(1.0, kFrame);
    EXPECT_EQ(plane.transform().position(), held);

    // The path's object moves: its points move with it.
    const Vector3 before = path.pointAtDistance(0);
    // Moving the object shifts the sampled points, but a shift leaves the length as it was.
    pathObject.transform().setPosition({0, 1000, 0});
    EXPECT_NEAR(path.pointAtDistance(0).y, before.y + 1000.0f, 1e-3f);
    EXPECT_NEAR(path.length(), len, 0.01f);
}

TEST_F(SplineTest, DegeneratePathsGiveFiniteAnswers) {
    // With no points the length is zero and each query falls back to the position of the path's
    // object.
    EXPECT_EQ(path.length(), 0.0f);
    EXPECT_EQ(path.pointAtDistance(10), pathObject.transform().position());
    path.setPoints({{1, 2, 3}});
    EXPECT_EQ(path.pointAtDistance(10), Vector3(1, 2, 3));
    // Repeated points add no length and the NaN point is left out, so what remains is a straight
    // run of 10 along z.
    path.setPoints({{0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {NAN, 0, 0}});
    EXPECT_NEAR(path.length(), 10.0f, 1e-3f);
    const Vector3 t = path.tangentAtDistance(5);
    EXPECT_NEAR(t.z, 1.0f, 1e-4f);
    EXPECT_TRUE(std::isfinite(path.pointAtDistance(NAN).z));

    // Points from children, in child order.
    auto& a = GameObject::create("A", &pathObject);
    auto& b = GameObject::create("B", &pathObject);
    a.transform().setLocalPosition({0, 0, 0});
    b.transform().setLocalPosition({30, 40, 0});
    // The children replace the points set above, and the two positions are sqrt(30 * 30 + 40 * 40)
    // = 50 apart.
    path.setPointsFromChildren();
    EXPECT_NEAR(path.length(), 50.0f, 1e-3f);
}
