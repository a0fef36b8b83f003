#pragma once
// A RectTransform's layout in one value, for builders: fixed size at an anchor point, or
// stretched over the parent with insets.
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

struct UiPlacement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};

    // A fixed-size element whose pivot sits on `anchor` of the parent (0,0 lower-left,
    // 1,1 upper-right), moved by `position`.
    static UiPlacement at(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    // Centred on the parent's centre.
    static UiPlacement centered(Vector2 position, Vector2 size) { return at({0.5f, 0.5f}, position, size); }
    // Covers the parent less the insets.
    static UiPlacement fill(float left = 0, float bottom = 0, float right = 0, float top = 0) {
        return {{0, 0},
                {1, 1},
                {0.5f, 0.5f},
                {(left - right) * 0.5f, (bottom - top) * 0.5f},
                {-(left + right), -(bottom + top)}};
    }
    void applyTo(RectTransform& rt) const;
};

} // namespace engine
