/*
 * Hashes the seed and integer lattice points into repeatable values and blends them into smooth
 * noise, one point at a time or over a whole grid. Point calls go through sampleIn, which keeps
 * the last cell's corners in mutable members; grid calls go through layerGrid, which works from
 * local tables and leaves those members alone. Both paths must keep the same octave offsets and
 * the same order of float operations, or a grid no longer matches its point calls bit for bit.
 */
#include "content/landscape/ValueNoise.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope and curvature at both ends, so neighbouring
// cells join without a visible crease.
float fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}
} // namespace

float ValueNoise::lattice(int32_t ix, int32_t iz) const {
    // Going through uint32_t wraps a negative index (-1 becomes 4294967295) instead of
    // sign-extending it into the upper half of the product.
    uint64_t h = seed_ ^ (static_cast<uint64_t>(static_cast<uint32_t>(ix)) * 0x9E3779B185EBCA87ull) ^
                 (static_cast<uint64_t>(static_cast<uint32_t>(iz)) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    // The top 24 bits fit a float exactly: 0 gives -1 and the largest, 2^24 - 1, gives just under
    // 1.
    return static_cast<float>(h >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

float ValueNoise::sampleIn(Cell& cell, float x, float z) const {
    float fx = std::floor(x), fz = std::floor(z);
    // Floor before the cast, since a cast alone rounds towards zero: x = -0.3 belongs to cell -1
    // at fraction 0.7, not to cell 0.
    auto ix = static_cast<int32_t>(fx), iz = static_cast<int32_t>(fz);
    float tx = fade(x - fx), tz = fade(z - fz);
    // The `known` flag matters because a fresh Cell holds index (0, 0), which is also a real cell.
    if (!cell.known || cell.ix != ix || cell.iz != iz)
        cell = {
            true, ix, iz, lattice(ix, iz), lattice(ix + 1, iz), lattice(ix, iz + 1), lattice(ix + 1, iz + 1)};
    float ab = cell.a + (cell.b - cell.a) * tx, cd = cell.c + (cell.d - cell.c) * tx;
    return ab + (cd - ab) * tz;
}

float ValueNoise::sample(float x, float z) const {
    return sampleIn(last_, x, z);
}

float ValueNoise::fbm(float x, float z, int octaves) const {
    float sum = 0.0f, amp = 1.0f, norm = 0.0f, f = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        // Offsetting each octave keeps the lattice points of the layers from lining up.
        Cell spare;
        // Each octave has its own cell, as their frequencies differ and a shared one would be
        // replaced at every step. Octaves past kLayers use an empty spare and hash their corners
        // every time.
        Cell& cell = i < kLayers ? fbmCells_[static_cast<size_t>(i)] : spare;
        sum +=
            amp * sampleIn(cell, x * f + 17.3f * static_cast<float>(i), z * f - 9.1f * static_cast<float>(i));
        norm += amp;
        amp *= 0.5f;
        f *= 2.0f;
    }
    // Dividing by the summed amplitudes (1.75 for three octaves) keeps the range whatever the
    // count; with no octaves the result is 0.
    return norm > 0.0f ? sum / norm : 0.0f;
}

float ValueNoise::ridged(float x, float z, int octaves) const {
    float sum = 0.0f, amp = 1.0f, norm = 0.0f, f = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        Cell spare;
        Cell& cell = i < kLayers ? ridgedCells_[static_cast<size_t>(i)] : spare;
        // Noise of 0 gives the crest, 1, and noise near -1 or 1 falls to about 0.
        float n = 1.0f - std::fabs(sampleIn(cell, x * f + 31.7f * static_cast<float>(i),
                                            z * f + 5.3f * static_cast<float>(i)));
        sum += amp * n * n;
        norm += amp;
        amp *= 0.5f;
        f *= 2.0f;
    }
    return norm > 0.0f ? sum / norm : 0.0f;
}

namespace {
// A layer's cells and fractional weights along one axis of a grid.
struct GridAxis {
    std::vector<int32_t> cell;
    std::vector<float> weight;
    // Lowest and highest cell, found by comparison, so the coordinates need not be sorted; 64 bits
    // keep the differences from overflowing.
    int64_t lo = 0, hi = 0;

    explicit GridAxis(const std::vector<float>& coords) : cell(coords.size()), weight(coords.size()) {
        for (size_t k = 0; k < coords.size(); ++k) {
            const float f = std::floor(coords[k]);
            cell[k] = static_cast<int32_t>(f);
            weight[k] = fade(coords[k] - f);
            lo = k == 0 ? cell[k] : std::min<int64_t>(lo, cell[k]);
            hi = k == 0 ? cell[k] : std::max<int64_t>(hi, cell[k]);
        }
    }
};
} // namespace

template <class Each>
void ValueNoise::layerGrid(const std::vector<float>& us, const std::vector<float>& vs, Each&& each) const {
    if (us.empty() || vs.empty()) return;
    const GridAxis ax(us), az(vs);
    // One for the inclusive range and one for the far corner: cells 3 to 5 need lattice points 3
    // to 6, so 4.
    const int64_t w = ax.hi - ax.lo + 2, h = az.hi - az.lo + 2;
    const auto nu = static_cast<int64_t>(us.size()), nv = static_cast<int64_t>(vs.size());
    // The lattice values the grid touches, each hashed once; a grid far sparser than its lattice
    // (more than one cell between samples) hashes its corners per point instead.
    const bool table = w * h <= 4 * (nu + 1) * (nv + 1);
    std::vector<float> lat;
    // For 100 by 100 samples the limit is 4 * 101 * 101 = 40804 values: a 200 by 200 lattice is
    // tabled, a 400 by 400 one is not.
    if (table) {
        lat.resize(static_cast<size_t>(w * h));
        for (int64_t r = 0; r < h; ++r)
            for (int64_t c = 0; c < w; ++c)
                lat[static_cast<size_t>(r * w + c)] =
                    lattice(static_cast<int32_t>(ax.lo + c), static_cast<int32_t>(az.lo + r));
    }
    // Along a row the two lattice rows a cell lies between are the same for every row in that
    // cell: their blends along x (the first two of sampleIn's three) are kept until iz changes.
    std::vector<float> ab(us.size()), cd(us.size());
    // A separate flag, because 0 is a valid row cell and could not mark "none yet".
    bool haveRow = false;
    int32_t rowCell = 0;
    size_t k = 0;
    for (size_t j = 0; j < vs.size(); ++j) {
        const int32_t iz = az.cell[j];
        const float tz = az.weight[j];
        if (!haveRow || iz != rowCell) {
            haveRow = true;
            rowCell = iz;
            for (size_t i = 0; i < us.size(); ++i) {
                const int32_t ix = ax.cell[i];
                const float tx = ax.weight[i];
                float a, b, c, d;
                if (table) {
                    const auto base = static_cast<size_t>((iz - az.lo) * w + (ix - ax.lo));
                    a = lat[base], b = lat[base + 1], c = lat[base + static_cast<size_t>(w)],
                    d = lat[base + static_cast<size_t>(w) + 1];
                } else {
                    a = lattice(ix, iz), b = lattice(ix + 1, iz), c = lattice(ix, iz + 1),
                    d = lattice(ix + 1, iz + 1);
                }
                // The same operations, in the same order, as sampleIn.
                ab[i] = a + (b - a) * tx;
                cd[i] = c + (d - c) * tx;
            }
        }
        // `k` runs on across rows, so it equals j * us.size() + i, the index the callers write to.
        for (size_t i = 0; i < us.size(); ++i, ++k)
            each(k, ab[i] + (cd[i] - ab[i]) * tz);
    }
}

std::vector<float> ValueNoise::sampleGrid(const std::vector<float>& xs, const std::vector<float>& zs) const {
    std::vector<float> out(xs.size() * zs.size());
    layerGrid(xs, zs, [&](size_t k, float v) { out[k] = v; });
    return out;
}

std::vector<float> ValueNoise::fbmGrid(const std::vector<float>& xs, const std::vector<float>& zs,
                                       int octaves) const {
    std::vector<float> sum(xs.size() * zs.size(), 0.0f), us(xs.size()), vs(zs.size());
    float amp = 1.0f, norm = 0.0f, f = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        for (size_t k = 0; k < xs.size(); ++k)
            us[k] = xs[k] * f + 17.3f * static_cast<float>(i);
        for (size_t k = 0; k < zs.size(); ++k)
            vs[k] = zs[k] * f - 9.1f * static_cast<float>(i);
        // layerGrid reports each index once per octave, so every point gains exactly one term per
        // layer, in the order fbm adds them.
        layerGrid(us, vs, [&](size_t k, float s) { sum[k] += amp * s; });
        norm += amp;
        amp *= 0.5f;
        f *= 2.0f;
    }
    for (float& v : sum)
        v = norm > 0.0f ? v / norm : 0.0f;
    return sum;
}

std::vector<float> ValueNoise::ridgedGrid(const std::vector<float>& xs, const std::vector<float>& zs,
                                          int octaves) const {
    std::vector<float> sum(xs.size() * zs.size(), 0.0f), us(xs.size()), vs(zs.size());
    float amp = 1.0f, norm = 0.0f, f = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        for (size_t k = 0; k < xs.size(); ++k)
            us[k] = xs[k] * f + 31.7f * static_cast<float>(i);
        for (size_t k = 0; k < zs.size(); ++k)
            vs[k] = zs[k] * f + 5.3f * static_cast<float>(i);
        layerGrid(us, vs, [&](size_t k, float s) {
            // Same shaping and multiplication order as ridged; regrouping it as amp * (n * n)
            // could round differently.
            float n = 1.0f - std::fabs(s);
            sum[k] += amp * n * n;
        });
        norm += amp;
        amp *= 0.5f;
        f *= 2.0f;
    }
    for (float& v : sum)
        v = norm > 0.0f ? v / norm : 0.0f;
    return sum;
}

} // namespace content
