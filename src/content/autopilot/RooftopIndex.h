#pragma once
// The buildings whose roofs the autopilot keeps clear of near a point: each counts within its
// reach of the point along x and along z. A grid over the town finds the few near a point
// instead of every building being looked at three times a frame.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace content {

struct Building;

class RooftopIndex {
  public:
    // How far from a building's middle, along x and along z, it counts.
    static float reach(const Building& b);

    // Made for these buildings; asked again whenever the list may have changed.
    bool madeFor(const std::vector<Building>& buildings) const;
    void make(const std::vector<Building>& buildings);

    // The highest of `ground` and the roofs of the buildings whose reach holds p: the same as
    // looking at every building, in any order (the highest of them does not depend on it).
    float highest(const std::vector<Building>& buildings, const engine::Vector3& p, float ground) const;

  private:
    const Building* of_ = nullptr;
    size_t count_ = 0;
    float x0_ = 0, z0_ = 0, perCell_ = 0;
    int cellsX_ = 0, cellsZ_ = 0;
    std::vector<uint32_t> start_, members_; // the buildings of cell c: members_[start_[c], start_[c+1])
    std::vector<uint32_t> always_;          // buildings whose place is not a number: asked every time
};

} // namespace content
