/*
 * Checks and stores a grid of heights, hands it out as a collision shape and reads the surface
 * height at a point. setHeights builds a new field each time and swaps it in whole, so a shape
 * described earlier keeps the field it shares. Bad input still ends in a valid field of at least 2
 * by 2 samples, which sampleHeight relies on.
 */
#include "engine/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

void TerrainCollider::setHeights(int samplesX, int samplesZ, std::vector<float> heights,
                                 const Vector3& size) {
    auto data = std::make_shared<HeightFieldData>();
    // Flattens the field to one cell of zero heights but keeps data->size, so the flat ground
    // still covers the requested area when only the samples were wrong.
    auto fail = [&](const std::string& why) {
        Log::error(
            Log::cat("TerrainCollider of \"", gameObject().name(), "\": ", why, "; using flat ground"));
        data->samplesX = data->samplesZ = 2;
        data->heights.assign(4, 0.0f);
    };
    data->size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    if (!std::isfinite(data->size.x) || !std::isfinite(data->size.y) || !std::isfinite(data->size.z) ||
        data->size.x <= 0.0f || data->size.z <= 0.0f) {
        // An unusable size is replaced first, as the cell sizes are derived from it.
        data->size = {1, 1, 1};
        fail("size must be finite with positive x and z");
    } else if (samplesX < 2 || samplesZ < 2) {
        fail(Log::cat("needs at least 2 by 2 samples, got ", samplesX, " by ", samplesZ));
    } else if (heights.size() != static_cast<size_t>(samplesX) * static_cast<size_t>(samplesZ)) {
        fail(Log::cat("expected ", static_cast<size_t>(samplesX) * static_cast<size_t>(samplesZ),
                      " heights, got ", heights.size()));
    } else {
        data->samplesX = samplesX;
        data->samplesZ = samplesZ;
        data->heights = std::move(heights);
        size_t clamped = 0;
        for (float& h : data->heights) {
            // Non-finite heights become 0. NaN differs from everything, so it is counted as
            // clamped too.
            float c = std::isfinite(h) ? Mathf::clamp(h, 0.0f, data->size.y) : 0.0f;
            if (c != h) ++clamped;
            h = c;
        }
        if (clamped > 0)
            Log::warning(Log::cat("TerrainCollider of \"", gameObject().name(), "\": ", clamped,
                                  " heights outside 0..", data->size.y, " clamped"));
    }
    data_ = std::move(data);
    shapeChanged();
}

float TerrainCollider::sampleHeight(const Vector3& worldPosition) const {
    if (!data_) return 0.0f;
    const HeightFieldData& d = *data_;
    Vector3 local = worldPosition - transform().position();
    // n samples span n - 1 cells: 5 samples over 100 units make cells of 25.
    float cellX = d.size.x / static_cast<float>(d.samplesX - 1);
    float cellZ = d.size.z / static_cast<float>(d.samplesZ - 1);
    float gx = Mathf::clamp(local.x / cellX, 0.0f, static_cast<float>(d.samplesX - 1));
    float gz = Mathf::clamp(local.z / cellZ, 0.0f, static_cast<float>(d.samplesZ - 1));
    // On the far edge gx equals samplesX - 1, and x0 + 1 would run past the row. Stepping back one
    // cell gives fx = 1 there, the same point.
    int x0 = std::min(static_cast<int>(gx), d.samplesX - 2);
    int z0 = std::min(static_cast<int>(gz), d.samplesZ - 2);
    float fx = gx - static_cast<float>(x0), fz = gz - static_cast<float>(z0);
    auto h = [&](int x, int z) {
        return d.heights[static_cast<size_t>(z) * static_cast<size_t>(d.samplesX) + static_cast<size_t>(x)];
    };
    // With h00 = 0, h10 = 4 and h11 = 8, the point fx = 0.75, fz = 0.25 gives 0 + 4 * 0.75 + 4 *
    // 0.25 = 4.
    float h00 = h(x0, z0), h10 = h(x0 + 1, z0), h01 = h(x0, z0 + 1), h11 = h(x0 + 1, z0 + 1);
    // The cell's two triangles meet on the diagonal (x0, z0)-(x0+1, z0+1).
    if (fx >= fz) return h00 + (h10 - h00) * fx + (h11 - h10) * fz;
    return h00 + (h01 - h00) * fz + (h11 - h01) * fx;
}

ColliderShape TerrainCollider::describeShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Terrain;
    s.terrain = data_;
    return s;
}

} // namespace engine
