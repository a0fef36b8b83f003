#pragma once
// Seeded 2D value noise and its fractal sums; the hills, ridges and dunes of the landscapes.
// An object remembers the lattice cell each layer sampled last (neighbouring samples of a height
// field mostly fall in the same cell): the answers are the same, but one object is not to be
// shared between threads.
#include <array>
#include <cstdint>

namespace content {

class ValueNoise {
  public:
    explicit ValueNoise(uint64_t seed) : seed_(seed) {}

    // Smoothly interpolated lattice noise in [-1, 1]; one lattice cell per unit.
    float sample(float x, float z) const;
    // Sum of `octaves` layers, each twice the frequency and half the amplitude; about [-1, 1].
    float fbm(float x, float z, int octaves) const;
    // Sharp crests (1 - |noise|, squared), in [0, 1]: mountain ridges.
    float ridged(float x, float z, int octaves) const;

  private:
    // The values at the four corners of lattice cell (ix, iz).
    struct Cell {
        bool known = false;
        int32_t ix = 0, iz = 0;
        float a = 0, b = 0, c = 0, d = 0;
    };
    static constexpr int kLayers = 8; // layers of fbm and ridged that remember their cell

    float lattice(int32_t ix, int32_t iz) const;
    float sampleIn(Cell& cell, float x, float z) const;

    uint64_t seed_;
    mutable Cell last_;
    mutable std::array<Cell, kLayers> fbmCells_, ridgedCells_;
};

} // namespace content
