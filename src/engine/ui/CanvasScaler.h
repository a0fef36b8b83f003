#pragma once
// Maps the 1280x720 reference space the UI is laid out in onto the real screen. The scale
// blends the width and height ratios geometrically: match 0 follows the width, 1 the
// height, 0.5 (the default) sits between, so a wider screen shows a little more on the sides
// and a taller one a little more above and below.
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

inline constexpr float kReferenceWidth = 1280.0f;
inline constexpr float kReferenceHeight = 720.0f;

struct CanvasScaler {
    static constexpr float kDefaultMatch = 0.5f;

    // Screen pixels per reference unit.
    static float scaleFactor(int screenWidth, int screenHeight, float match = kDefaultMatch) {
        if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
        match = match < 0.0f ? 0.0f : (match > 1.0f ? 1.0f : match);
        float lw = std::log2(static_cast<float>(screenWidth) / kReferenceWidth);
        float lh = std::log2(static_cast<float>(screenHeight) / kReferenceHeight);
        return std::exp2(lw + (lh - lw) * match);
    }
    // The screen in reference units: the size a full-screen canvas has.
    static Vector2 canvasSize(int screenWidth, int screenHeight, float match = kDefaultMatch) {
        float s = scaleFactor(screenWidth, screenHeight, match);
        return {static_cast<float>(screenWidth > 0 ? screenWidth : 1) / s,
                static_cast<float>(screenHeight > 0 ? screenHeight : 1) / s};
    }
};

} // namespace engine
