#pragma once
// Seeded 2D value noise and its fractal sums; the hills, ridges and dunes of the landscapes.
// An object remembers the lattice cell each layer sampled last (neighbouring samples of a height
// field mostly fall in the same cell): the answers are the same, but one object is not to be
// shared between threads.
#include <array>
#include <cstdint>
#include <vector>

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

    // The same answers for every point of a grid at once: out[j * xs.size() + i] is bit for bit
    // sample / fbm / ridged(xs[i], zs[j]). A height field asks for its noise this way: a
    // layer's cell and weights along x depend on the column alone and along z on the row alone,
    // so they are worked out once per column and row, and each lattice value once per grid.
    std::vector<float> sampleGrid(const std::vector<float>& xs, const std::vector<float>& zs) const;
    std::vector<float> fbmGrid(const std::vector<float>& xs, const std::vector<float>& zs, int octaves) const;
    std::vector<float> ridgedGrid(const std::vector<float>& xs, const std::vector<float>& zs,
                                  int octaves) const;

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
    // One layer over the grid of layer coordinates (us, vs), as sampleIn answers each point;
    // `each(index, value)` takes the answers row by row.
    template <class Each>
    void layerGrid(const std::vector<float>& us, const std::vector<float>& vs, Each&& each) const;

    uint64_t seed_;
    mutable Cell last_;
    mutable std::array<Cell, kLayers> fbmCells_, ridgedCells_;
};

} // namespace content
