#pragma once
// A resolved UI element: its rectangle in its own units (relative to its pivot) and how its
// units map to screen pixels (screen = offset + scale * local). Rotation is carried for the
// renderer only; layout and hit tests ignore it.
#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

struct UiSpace {
    Rect local;
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};
    float rotation = 0.0f; // degrees, counter-clockwise, summed down the hierarchy

    Vector2 toScreen(Vector2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
    bool toLocal(Vector2 screen, Vector2& out) const {
        if (std::fabs(scale.x) < 1e-12f || std::fabs(scale.y) < 1e-12f) return false;
        out = {(screen.x - offset.x) / scale.x, (screen.y - offset.y) / scale.y};
        return true;
    }
    Rect screenRect() const {
        Vector2 a = toScreen(local.min()), b = toScreen(local.max());
        // A negative scale mirrors the element; its rectangle stays the right way round.
        return Rect::minMax({a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y},
                            {a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y});
    }
    Vector2 pivotOnScreen() const { return offset; }
};

} // namespace engine
