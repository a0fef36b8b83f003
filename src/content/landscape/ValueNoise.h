#pragma once
// Seeded 2D value noise and its fractal sums; the hills, ridges and dunes of the landscapes.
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
    float lattice(int32_t ix, int32_t iz) const;
    uint64_t seed_;
};

} // namespace content
