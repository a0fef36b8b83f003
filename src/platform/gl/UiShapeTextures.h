#pragma once
// Icon pictures for the UI's generated shapes (circle, star, coin, lock, gear, pause, arrows
// ...), drawn once in white and grey on transparent so the image's colour tints them.
// Rect and RoundedRect are not here: the UI shader draws those at any size.
#include <memory>

#include "engine/ui/Image.h"

namespace engine {
struct Texture;
}

namespace platform {

class UiShapeTextures {
  public:
    static constexpr int kSize = 128;
    // Null for Rect and RoundedRect.
    static std::shared_ptr<engine::Texture> make(engine::ImageShape shape);
    // Brightness and coverage of the shape at (x, y) in [-1, 1]^2, y up.
    static bool sample(engine::ImageShape shape, float x, float y, float& shade);
};

} // namespace platform
