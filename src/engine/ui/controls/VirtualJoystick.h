#pragma once
// An on-screen stick. A press inside the element grabs it; the offset of the finger from the
// centre, over movementRange, becomes the two axes (inside the unit circle: full right reads
// 1, 0, and the corner reads about 0.71, 0.71). Letting go centres it. Only the first finger
// on it steers. The optional handle (knob) child follows the finger.
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/AxisFeed.h"
#include "engine/input/InputPackage.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class VirtualJoystick : public Selectable {
  public:
    std::string horizontalAxis = "Horizontal1"; // empty: not fed
    std::string verticalAxis = "Vertical1";
    InputPackage package = InputPackage::OnScreen;
    // Reference units from the centre to full deflection; 0: half the element's smaller side.
    float movementRange = 0.0f;
    // Fraction of the range around the centre that reads 0 (the rest is rescaled to 0..1).
    float deadZone = 0.0f;
    // The centre is where the finger lands instead of the element's middle.
    bool floating = false;
    Ref<RectTransform> handle;

    Vector2 value() const { return value_; }

  protected:
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPressCancelled() override;

  private:
    void follow(Vector2 screen);
    void centre();
    float range() const;

    AxisFeed hFeed_, vFeed_;
    Vector2 value_;
    Vector2 centre_; // in the element's units, relative to its pivot
    int pointer_ = 0;
    bool tracking_ = false;
};

} // namespace engine
