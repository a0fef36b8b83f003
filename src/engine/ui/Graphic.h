#pragma once
// Something a UI element draws: an Image or a Text. Besides its own settings it answers what
// the renderer needs, resolved: screen rectangle, colour after the control's tint and the
// canvas groups' alpha, and its place in the draw order.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;
class Selectable;

enum class GraphicKind { Image, Text };

// Only Image and Text derive from it: the draw pass recognises graphics by exact type.
class Graphic : public Behaviour {
  public:
    virtual GraphicKind kind() const = 0;

    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    // Whether presses can land on it (a transparent one still can).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* rectTransform() const;

    // Resolved on each call (the draw pass computes the same in one sweep).
    Rect screenRect() const;
    float pixelsPerUnit() const;  // along y: for text sizes and corner radii
    float screenRotation() const; // degrees counter-clockwise about the pivot
    float groupAlpha() const;     // product of the canvas groups above
    Color drawColor() const;      // colour x control tint, alpha x group alpha
    bool visible() const;         // enabled, active, and every canvas above enabled
    // Index in the latest UiDrawList pass (0 drawn first), -1 when that pass skipped it.
    int drawOrder() const;

    // The control (Button, Slider ...) whose state tints this graphic.
    Selectable* tintSource() const { return tintSource_.get(); }
    void setTintSource(Selectable* s);

  private:
    friend class Image;
    friend class Text;
    friend class UiDrawList;
    Graphic() = default;
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Ref<Selectable> tintSource_;
    uint64_t drawPass_ = 0;
    int drawOrder_ = -1;
};

} // namespace engine
