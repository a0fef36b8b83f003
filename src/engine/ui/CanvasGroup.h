#pragma once
// Fades and gates a whole UI subtree. Nested groups multiply their alpha and AND their
// flags. interactable false: the subtree's controls ignore presses but still take them (a
// press does not reach what is underneath); blocksRaycasts false: presses pass straight
// through the subtree to whatever is below.
#include <cmath>

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
  public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = std::isnan(a) ? 1.0f : (a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a)); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool v) { blocksRaycasts_ = v; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace engine
