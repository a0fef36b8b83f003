/*
 * Answers point and name queries by scanning the layout's lists; the highest surface wins for
 * height, the first match for water and anchors.
 */
#include "content/landscape/LandscapeLayout.h"

#include <algorithm>
#include <cmath>

namespace content {

float LandscapeLayout::groundHeight(float x, float z) const {
    float h = terrain.heightAt(x, z);
    for (const Runway& r : runways)
        if (r.contains(x, z)) h = std::max(h, r.height());
    float half = spotSize * 0.5f;
    if (std::fabs(x - spot.x) <= half && std::fabs(z - spot.z) <= half) h = std::max(h, spot.y);
    // Water is tested against bare terrain: with terrain 5, water 8 and a runway at 12, the result
    // stays 12.
    if (const WaterBody* w = waterAt(x, z)) h = std::max(h, w->level);
    return h;
}

const WaterBody* LandscapeLayout::waterAt(float x, float z) const {
    for (const WaterBody& w : water)
        if (w.contains(x, z) && terrain.heightAt(x, z) < w.level) return &w;
    return nullptr;
}

std::optional<Anchor> LandscapeLayout::anchor(std::string_view name) const {
    for (const auto& [n, a] : anchors)
        if (n == name) return a;
    return std::nullopt;
}

} // namespace content
