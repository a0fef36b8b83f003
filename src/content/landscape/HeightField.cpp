/*
 * Stores the samples in one row-by-row array and answers height queries by finding the cell, then
 * the triangle within it.
 */
#include "content/landscape/HeightField.h"

#include <algorithm>
#include <cmath>

namespace content {

// At least two samples a side, so there is always one cell and the cell size never divides by
// zero.
HeightField::HeightField(int samplesX, int samplesZ, float originX, float originZ, float sizeX, float sizeZ)
    : nx_(std::max(2, samplesX)), nz_(std::max(2, samplesZ)), x0_(originX), z0_(originZ), sx_(sizeX),
      sz_(sizeZ), h_(static_cast<size_t>(nx_) * static_cast<size_t>(nz_), 0.0f) {}

float HeightField::heightAt(float x, float z) const {
    // A default-built field has no samples.
    if (h_.empty()) return 0.0f;
    float u = (x - x0_) / cellX(), v = (z - z0_) / cellZ();
    u = std::clamp(u, 0.0f, static_cast<float>(nx_ - 1));
    v = std::clamp(v, 0.0f, static_cast<float>(nz_ - 1));
    // On the far edge the last cell is used in full: with 5 samples, u = 4 gives i = 3 and fu = 1.
    int i = std::min(static_cast<int>(std::floor(u)), nx_ - 2);
    int j = std::min(static_cast<int>(std::floor(v)), nz_ - 2);
    float fu = u - static_cast<float>(i), fv = v - static_cast<float>(j);
    float h00 = at(i, j), h10 = at(i + 1, j), h01 = at(i, j + 1), h11 = at(i + 1, j + 1);
    // Triangles (i, j), (i, j+1), (i+1, j+1) and (i, j), (i+1, j+1), (i+1, j).
    if (fu <= fv) return h00 + (h11 - h01) * fu + (h01 - h00) * fv;
    // Here fu > fv: climb along x first, then along z on the far side.
    return h00 + (h10 - h00) * fu + (h11 - h10) * fv;
}

float HeightField::minHeight() const {
    return h_.empty() ? 0.0f : *std::min_element(h_.begin(), h_.end());
}
float HeightField::maxHeight() const {
    return h_.empty() ? 0.0f : *std::max_element(h_.begin(), h_.end());
}

} // namespace content
