#pragma once
// Where a UI element sits inside its parent element, in reference units (the 1280x720
// space). As in any anchor layout: the anchors are fractions of the parent's rectangle; when
// they coincide the element has the fixed size sizeDelta, when they are apart the element
// stretches with the parent and sizeDelta is added to the anchored span. anchoredPosition
// places the pivot relative to the anchors' reference point. The object's Transform still
// counts: its local x/y position is added and its local x/y scale scales the element (and its
// children) about the pivot, so animations and tweens move and pulse UI too.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform final : public Component {
  public:
    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vector2 v) { anchorMin_ = v; }
    void setAnchorMax(Vector2 v) { anchorMax_ = v; }
    void setAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void setPivot(Vector2 v) { pivot_ = v; }
    void setAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    void setSizeDelta(Vector2 v) { sizeDelta_ = v; }

    // Lower-left and upper-right corners relative to the anchors (margins when stretched).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);

    // Fixed size at one anchor point of the parent, pivot on that point as well.
    void place(Vector2 anchor, Vector2 position, Vector2 size);
    // Fill the parent with the given insets (left, bottom, right, top).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The resolved rectangle in reference units relative to the pivot (before scale).
    Rect rect() const;
    // The resolved rectangle on the screen in pixels, origin at the bottom-left corner.
    Rect screenRect() const;
    // Screen pixels per reference unit along x and y (canvas scale times Transform scales).
    Vector2 pixelsPerUnit() const;
    // A screen point in this element's units relative to its pivot; false when the element
    // is scaled to nothing.
    bool screenToLocal(Vector2 screen, Vector2& local) const;
    Vector2 localToScreen(Vector2 local) const;
    bool containsScreenPoint(Vector2 screen) const { return screenRect().contains(screen); }

  private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

} // namespace engine
