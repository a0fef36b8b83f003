/*
 * Turns control points in the object's local space into a smooth world-space curve that can be
 * walked by distance. The public queries call refresh() first, which rebuilds the world points and
 * a table of running lengths if the points, the closed flag or the transform changed. segments(),
 * curve(), wrapDistance() and parameterAt() read that cache without refreshing it, so they must
 * come after. A distance is wrapped or clamped, looked up in the table as a curve parameter, and
 * then evaluated.
 */
#include "engine/anim/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void SplinePath::setPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    dirty_ = true;
}

void SplinePath::addPoint(const Vector3& p) {
    points_.push_back(p);
    dirty_ = true;
}

// Takes a copy of the children's positions, so moving a child later has no effect until this is
// called again.
void SplinePath::setPointsFromChildren() {
    points_.clear();
    for (GameObject* c : gameObject().children())
        points_.push_back(c->transform().localPosition());
    dirty_ = true;
}

void SplinePath::setClosed(bool c) {
    closed_ = c;
    dirty_ = true;
}

// Counts the cleaned world points, not points_, which may hold more. Four points make 3 segments
// when open and 4 when closed.
int SplinePath::segments() const {
    const int n = static_cast<int>(world_.size());
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

void SplinePath::refresh() const {
    const uint64_t placement = transform().version();
    if (!dirty_ && placement == placement_) return;
    dirty_ = false;
    placement_ = placement;

    world_.clear();
    const Transform& tr = transform();
    for (const Vector3& p : points_) {
        // A single NaN would spread into the running length and leave the table unsearchable.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
        Vector3 w = tr.transformPoint(p);
        // A point on top of the previous one would make a segment of no length.
        if (world_.empty() || (w - world_.back()).sqrMagnitude() > 1e-8f) world_.push_back(w);
    }
    // If the last point repeats the first, the closing segment would have no length. At least two
    // points remain.
    if (closed_ && world_.size() > 2 && (world_.front() - world_.back()).sqrMagnitude() <= 1e-8f)
        world_.pop_back();

    table_.clear();
    const int segs = segments();
    table_.reserve(static_cast<size_t>(segs * kSamplesPerSegment + 1));
    // This entry exists even without points, so table_.back() is valid after any refresh.
    table_.push_back(Sample{0.0f, 0.0f});
    if (segs == 0) return;
    double total = 0.0;
    Vector3 prev = curve(0.0f);
    for (int s = 0; s < segs; ++s)
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            // The whole part of u is the segment and the fraction the place within it, so the last
            // sample of a segment falls exactly on the next point.
            const float u = static_cast<float>(s) + static_cast<float>(k) / kSamplesPerSegment;
            const Vector3 p = curve(u);
            total += Vector3::distance(prev, p);
            prev = p;
            table_.push_back(Sample{u, static_cast<float>(total)});
        }
}

Vector3 SplinePath::curve(float u) const {
    const int n = static_cast<int>(world_.size());
    const int segs = segments();
    if (n == 0) return transform().position();
    if (segs == 0) return world_[0];
    u = std::clamp(u, 0.0f, static_cast<float>(segs));
    // At the very end of 3 segments u is 3, which must give segment 2 with s = 1, not a fourth
    // segment.
    int i = std::min(static_cast<int>(u), segs - 1);
    const float s = u - static_cast<float>(i);

    // The four points around segment i; open ends get a mirrored point.
    auto at = [&](int k) -> Vector3 {
        // % keeps the sign in C++, hence the second step: with n = 4, k = -1 gives 3 and k = 4
        // gives 0.
        if (closed_) return world_[static_cast<size_t>(((k % n) + n) % n)];
        if (k < 0) return world_[0] * 2.0f - world_[1];
        if (k >= n) return world_[static_cast<size_t>(n - 1)] * 2.0f - world_[static_cast<size_t>(n - 2)];
        return world_[static_cast<size_t>(k)];
    };
    const Vector3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Centripetal knots (square root of the chord lengths).
    auto gap = [](const Vector3& a, const Vector3& b) {
        // The lower bound keeps the knots strictly increasing, since their differences are
        // divisors below.
        return std::max(1e-4f, std::sqrt(Vector3::distance(a, b)));
    };
    const float t0 = 0.0f, t1 = t0 + gap(p0, p1), t2 = t1 + gap(p1, p2), t3 = t2 + gap(p2, p3);
    // s = 0 yields p1 and s = 1 yields p2, so the curve passes through its points and neighbouring
    // segments meet.
    const float t = t1 + (t2 - t1) * s;
    const Vector3 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
    const Vector3 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
    const Vector3 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
    const Vector3 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
    const Vector3 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
    return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

Vector3 SplinePath::evaluate(float t) const {
    refresh();
    if (!std::isfinite(t)) t = 0.0f;
    // Progress is shared equally among segments, whatever their lengths: with 3 segments, t = 0.5
    // is u = 1.5.
    return curve(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments()));
}

float SplinePath::length() const {
    refresh();
    return table_.back().distance;
}

// On a closed path of length 10, -3 becomes 7 and 12 becomes 2; an open one clamps them to 0 and
// 10.
float SplinePath::wrapDistance(float d) const {
    const float len = table_.back().distance;
    if (!std::isfinite(d)) d = 0.0f;
    if (closed_ && len > 0.0f) {
        d = std::fmod(d, len);
        if (d < 0.0f) d += len;
        return d;
    }
    return std::clamp(d, 0.0f, len);
}

// Finds the first sample at or beyond d and interpolates from the one before: d = 5 between
// samples at 4 and 6 gives the u halfway between theirs.
float SplinePath::parameterAt(float d) const {
    if (table_.size() < 2) return 0.0f;
    auto it = std::lower_bound(table_.begin(), table_.end(), d,
                               [](const Sample& s, float v) { return s.distance < v; });
    if (it == table_.begin()) return 0.0f;
    if (it == table_.end()) return table_.back().u;
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    const float span = b.distance - a.distance;
    const float f = span > 0.0f ? (d - a.distance) / span : 0.0f;
    return a.u + (b.u - a.u) * f;
}

Vector3 SplinePath::pointAtDistance(float distance) const {
    refresh();
    return curve(parameterAt(wrapDistance(distance)));
}

Vector3 SplinePath::tangentAtDistance(float distance) const {
    refresh();
    const float len = table_.back().distance;
    if (len <= 0.0f) return transform().forward();
    // A short chord around the point, kept inside an open path at its ends.
    const float h = std::min(0.05f, len * 0.001f);
    float a = distance - h;
    // Leaves room for the whole chord, so at the end of an open path it reaches backwards instead
    // of shrinking. On a closed path pointAtDistance() wraps both ends across the seam.
    if (!closed_) a = std::clamp(a, 0.0f, len - 2.0f * h);
    const float b = a + 2.0f * h;
    const Vector3 d = pointAtDistance(b) - pointAtDistance(a);
    return d.sqrMagnitude() > 0.0f ? d.normalized() : transform().forward();
}

} // namespace engine
