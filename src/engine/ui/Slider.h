#pragma once
// A value in [minValue, maxValue] set by dragging along the slider. The fill child stretches
// from the start to the value and the handle child sits on it; both are RectTransforms whose
// anchors the slider sets along its direction. The drag runs across the handle's parent
// (its slide area), else the fill's parent, else the slider itself.
#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  public:
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers); listeners hear of it only when it changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Changing the range re-clamps the value (and notifies if that changed it).
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool w);
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection d);

    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* r);

  protected:
    void onAwake() override;
    void onPointerDown(const PointerEvent& e) override { followPointer(e); }
    void onDrag(const PointerEvent& e) override { followPointer(e); }

  private:
    float sanitize(float v) const;
    void set(float v, bool notify);
    void followPointer(const PointerEvent& e);
    void updateVisuals();
    bool horizontal() const {
        return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    }
    bool reversed() const {
        return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    }

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

} // namespace engine
