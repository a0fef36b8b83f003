#pragma once
// Pictures made in code until painted ones exist: paint schemes, terrain detail and decals.
// Every generator is deterministic for the same arguments.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

struct Texture;

// Sticker outlines drawn on a transparent background.
enum class DecalShape { Circle, Ring, Star, Chevron, Lightning, Heart, Flame, Stripes, Checker, Triangle };

class TextureGenerator {
  public:
    // Squares of `cells` x `cells` alternating a and b.
    static std::shared_ptr<Texture> checker(int size, int cells, Color a, Color b,
                                            std::string name = "checker");
    // Smooth value noise between low and high; `scale` is the number of noise cells across.
    static std::shared_ptr<Texture> noise(int size, float scale, Color low, Color high, uint32_t seed = 1,
                                          std::string name = "noise");
    // From `from` at the bottom (or left) to `to` at the top (or right).
    static std::shared_ptr<Texture> gradient(int width, int height, Color from, Color to,
                                             bool vertical = true, std::string name = "gradient");
    // `count` bands alternating a and b, across x (vertical bands) or across y.
    static std::shared_ptr<Texture> stripes(int size, int count, Color a, Color b, bool vertical = false,
                                            std::string name = "stripes");
    // A shape in `color` with antialiased edges; outside the shape is transparent.
    static std::shared_ptr<Texture> decal(DecalShape shape, int size, Color color, std::string name = "");
    // Whether the point (x, y) in [-1, 1]^2 lies inside the shape (used by decal and tests).
    static bool insideDecal(DecalShape shape, float x, float y);
};

} // namespace engine
