#include "content/landscape/ValueNoise.h"

#include <cmath>

namespace content {

namespace {
float fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}
} // namespace

float ValueNoise::lattice(int32_t ix, int32_t iz) const {
    uint64_t h = seed_ ^ (static_cast<uint64_t>(static_cast<uint32_t>(ix)) * 0x9E3779B185EBCA87ull) ^
                 (static_cast<uint64_t>(static_cast<uint32_t>(iz)) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<float>(h >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

float ValueNoise::sampleIn(Cell& cell, float x, float z) const {
    float fx = std::floor(x), fz = std::floor(z);
    auto ix = static_cast<int32_t>(fx), iz = static_cast<int32_t>(fz);
    float tx = fade(x - fx), tz = fade(z - fz);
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
        Cell& cell = i < kLayers ? fbmCells_[static_cast<size_t>(i)] : spare;
        sum +=
            amp * sampleIn(cell, x * f + 17.3f * static_cast<float>(i), z * f - 9.1f * static_cast<float>(i));
        norm += amp;
        amp *= 0.5f;
        f *= 2.0f;
    }
    return norm > 0.0f ? sum / norm : 0.0f;
}

float ValueNoise::ridged(float x, float z, int octaves) const {
    float sum = 0.0f, amp = 1.0f, norm = 0.0f, f = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        Cell spare;
        Cell& cell = i < kLayers ? ridgedCells_[static_cast<size_t>(i)] : spare;
        float n = 1.0f - std::fabs(sampleIn(cell, x * f + 31.7f * static_cast<float>(i),
                                            z * f + 5.3f * static_cast<float>(i)));
        sum += amp * n * n;
        norm += amp;
        amp *= 0.5f;
        f *= 2.0f;
    }
    return norm > 0.0f ? sum / norm : 0.0f;
}

} // namespace content
