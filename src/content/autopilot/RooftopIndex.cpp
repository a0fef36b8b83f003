/*
 * Answers how high the roofs reach near a point by looking at one grid cell instead of the whole
 * town. make sorts building indices into cells stored back to back, and highest reads the cell
 * under the point and tests each building there exactly. The index keeps numbers, not buildings,
 * so highest must be given the same list make was given; madeFor tells whether it is.
 */
#include "content/autopilot/RooftopIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/landscape/LandscapeLayout.h"

namespace content {

namespace {
constexpr float kCell = 200.0f; // metres; a cell more on every side covers any rounding
constexpr int kMostCells = 256; // a side

// A square test with open edges. A place that is not a number fails it, while an infinite size at
// a finite place passes for every finite point.
bool counts(const Building& b, const engine::Vector3& p) {
    const float r = RooftopIndex::reach(b);
    return std::fabs(p.x - b.base.x) < r && std::fabs(p.z - b.base.z) < r;
}
} // namespace

// A 20 by 40 building reaches 0.75 * 40 + 40 = 70 units from its middle along both axes.
float RooftopIndex::reach(const Building& b) {
    return 0.75f * std::max(b.size.x, b.size.z) + 40.0f;
}

// Compares only the list's address and length, so after changing buildings in place call make
// directly.
bool RooftopIndex::madeFor(const std::vector<Building>& buildings) const {
    return of_ == buildings.data() && count_ == buildings.size();
}

void RooftopIndex::make(const std::vector<Building>& buildings) {
    of_ = buildings.data();
    count_ = buildings.size();
    always_.clear();
    members_.clear();
    start_.assign(1, 0);
    cellsX_ = cellsZ_ = 0;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float x0 = kInf, x1 = -kInf, z0 = kInf, z1 = -kInf;
    auto placed = [](const Building& b) {
        const float r = reach(b);
        return std::isfinite(b.base.x) && std::isfinite(b.base.z) && std::isfinite(r);
    };
    for (const Building& b : buildings) {
        if (!placed(b)) continue;
        const float r = reach(b);
        x0 = std::min(x0, b.base.x - r);
        x1 = std::max(x1, b.base.x + r);
        z0 = std::min(z0, b.base.z - r);
        z1 = std::max(z1, b.base.z + r);
    }
    for (uint32_t i = 0; i < buildings.size(); ++i)
        if (!placed(buildings[i])) always_.push_back(i);
    // With nothing placed the bounds stay inverted and the grid has no cells; highest then asks
    // only always_.
    if (!(x0 <= x1) || !(z0 <= z1)) return; // no building with a place
    // Cells grow when the longer side passes 254 * 200 = 50800 units: a side of 101600 gets cells
    // of 400, which keeps the grid within kMostCells.
    perCell_ = 1.0f / std::max(kCell, std::max(x1 - x0, z1 - z0) / static_cast<float>(kMostCells - 2));
    x0_ = x0;
    z0_ = z0;
    cellsX_ = std::min(kMostCells, static_cast<int>((x1 - x0) * perCell_) + 1);
    cellsZ_ = std::min(kMostCells, static_cast<int>((z1 - z0) * perCell_) + 1);
    auto cellRange = [&](float lo, float hi, float origin, int cells, int& a, int& b) {
        a = std::clamp(static_cast<int>(std::floor((lo - origin) * perCell_)) - 1, 0, cells - 1);
        b = std::clamp(static_cast<int>(std::floor((hi - origin) * perCell_)) + 1, 0, cells - 1);
    };
    // The first pass counts cell c in slot c + 1, so the running sum turns counts of 2, 0, 3 into
    // starts of 0, 2, 2, 5. The second pass uses the same slots as write positions.
    std::vector<uint32_t> count(static_cast<size_t>(cellsX_) * static_cast<size_t>(cellsZ_) + 1, 0);
    for (int pass = 0; pass < 2; ++pass) {
        for (uint32_t i = 0; i < buildings.size(); ++i) {
            const Building& b = buildings[i];
            if (!placed(b)) continue;
            const float r = reach(b);
            int ax, bx, az, bz;
            cellRange(b.base.x - r, b.base.x + r, x0_, cellsX_, ax, bx);
            cellRange(b.base.z - r, b.base.z + r, z0_, cellsZ_, az, bz);
            for (int z = az; z <= bz; ++z)
                for (int x = ax; x <= bx; ++x) {
                    const size_t c =
                        static_cast<size_t>(z) * static_cast<size_t>(cellsX_) + static_cast<size_t>(x);
                    if (pass == 0)
                        ++count[c + 1];
                    else
                        members_[count[c]++] = i;
                }
        }
        if (pass == 0) {
            for (size_t c = 1; c < count.size(); ++c)
                count[c] += count[c - 1];
            // Copied before the second pass, which moves the values in count forward as it fills
            // the cells.
            start_ = count;
            members_.resize(count.back());
        }
    }
}

float RooftopIndex::highest(const std::vector<Building>& buildings, const engine::Vector3& p,
                            float ground) const {
    float h = ground;
    for (uint32_t i : always_)
        if (counts(buildings[i], p)) h = std::max(h, buildings[i].base.y + buildings[i].size.y);
    if (cellsX_ == 0) return h;
    const float fx = (p.x - x0_) * perCell_, fz = (p.z - z0_) * perCell_;
    // More than a cell off the grid (or not a number): no building's reach holds the point.
    if (!(fx >= -1.0f && fx < static_cast<float>(cellsX_) + 1.0f && fz >= -1.0f &&
          fz < static_cast<float>(cellsZ_) + 1.0f))
        return h;
    // A point just off the grid reads the border cell; counts still decides, so this cannot add a
    // roof out of reach.
    const int x = std::clamp(static_cast<int>(std::floor(fx)), 0, cellsX_ - 1);
    const int z = std::clamp(static_cast<int>(std::floor(fz)), 0, cellsZ_ - 1);
    const size_t c = static_cast<size_t>(z) * static_cast<size_t>(cellsX_) + static_cast<size_t>(x);
    for (uint32_t k = start_[c]; k < start_[c + 1]; ++k) {
        const Building& b = buildings[members_[k]];
        if (counts(b, p)) h = std::max(h, b.base.y + b.size.y);
    }
    return h;
}

} // namespace content
