#pragma once
// The root of a UI tree. Enabled means drawn and touchable; a higher sortingOrder draws on
// top and is hit first (equal orders: the canvas created later is on top). A canvas inside
// another element is a nested canvas: switching it off hides its subtree, its order is its
// root's. Every canvas lays out its tree in the 1280x720 reference space (see CanvasScaler).
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas final : public Behaviour {
  public:
    Canvas();
    ~Canvas() override;

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = m < 0.0f ? 0.0f : (m > 1.0f ? 1.0f : m); }

    // Screen pixels per reference unit for the current screen.
    float scaleFactor() const;
    // The screen in reference units.
    Vector2 size() const;
    bool isRootCanvas() const;
    // Creation sequence, the tie-break between equal sorting orders.
    uint64_t creationIndex() const { return creationIndex_; }

    // Every enabled canvas (root or nested), in no particular order.
    static const std::vector<Canvas*>& enabledCanvases();

  protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    void unlist();
    int sortingOrder_ = 0;
    float match_ = 0.5f;
    uint64_t creationIndex_;
    bool listed_ = false;
};

} // namespace engine
