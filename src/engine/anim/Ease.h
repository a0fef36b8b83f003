#pragma once
// Easing curves for tweens: map linear progress 0..1 to eased progress 0..1.
#include <cmath>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine };

inline float applyEase(Ease ease, float u) {
    u = u < 0.0f ? 0.0f : (u > 1.0f ? 1.0f : u);
    switch (ease) {
    case Ease::Linear:
        return u;
    case Ease::InQuad:
        return u * u;
    case Ease::OutQuad:
        return u * (2.0f - u);
    case Ease::InOutQuad:
        return u < 0.5f ? 2.0f * u * u : -1.0f + (4.0f - 2.0f * u) * u;
    case Ease::InOutSine:
        return 0.5f - 0.5f * std::cos(u * 3.14159265358979f);
    }
    return u;
}

} // namespace engine
