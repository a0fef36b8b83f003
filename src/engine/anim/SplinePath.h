#pragma once
// A smooth path through control points (local to the object): a centripetal Catmull-Rom
// curve, which passes through every point without loops or cusps however unevenly they are
// spaced. Distances along it come from a table of arc lengths, so a follower can move at a
// constant speed. Results are in world space; the table is remade when the points or the
// object's placement change.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class SplinePath : public Component {
  public:
    static constexpr int kSamplesPerSegment = 48;

    const std::vector<Vector3>& points() const { return points_; }
    void setPoints(std::vector<Vector3> points);
    void addPoint(const Vector3& localPoint);
    // Takes the children's local positions, in child order, as the points.
    void setPointsFromChildren();
    // A closed path runs from the last point back to the first.
    bool closed() const { return closed_; }
    void setClosed(bool c);

    // t in 0..1 along the curve's parameter (each segment an equal share), world space.
    Vector3 evaluate(float t) const;
    // World units.
    float length() const;
    // Clamped to 0..length, or wrapped round a closed path.
    Vector3 pointAtDistance(float distance) const;
    // Unit direction of travel there (forward when the path has no extent).
    Vector3 tangentAtDistance(float distance) const;

  private:
    struct Sample {
        float u;        // curve parameter, 0..segments
        float distance; // arc length from the start
    };
    void refresh() const;
    float wrapDistance(float d) const;
    float parameterAt(float distance) const;
    Vector3 curve(float u) const; // world space, u in 0..segments
    int segments() const;

    std::vector<Vector3> points_;
    bool closed_ = false;

    // Cache, rebuilt on demand.
    mutable bool dirty_ = true;
    mutable uint64_t placement_ = ~uint64_t{0};
    mutable std::vector<Vector3> world_; // control points in world space, repeats removed
    mutable std::vector<Sample> table_;
};

} // namespace engine
