#pragma once
// Everything the UI draws this frame, back to front: root canvases by sorting order (equal
// orders by creation), each tree parent before children and children in order. Built in one
// sweep, allocation-free once its buffers have grown. Also answers which graphic a press at a
// screen point lands on (the top-most raycast target whose canvas groups all block).
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSpace.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;

struct UiDrawItem {
    Graphic* graphic = nullptr;     // an Image or a Text (graphic->kind())
    Rect screenRect;                // pixels, origin bottom-left
    Color color;                    // colour x control tint; alpha x canvas groups
    float rotation = 0.0f;          // degrees counter-clockwise about `pivot`
    Vector2 pivot;                  // screen pixels
    float pixelsPerUnit = 1.0f;     // screen pixels per reference unit (font sizes, corner radii)
    const Canvas* canvas = nullptr; // its root canvas
    int sortingOrder = 0;
    bool raycastable = false; // a raycast target under groups that all block
};

class UiDrawList {
  public:
    void rebuild();
    const std::vector<UiDrawItem>& items() const { return items_; }
    // The top-most raycastable item containing the point, or null.
    const UiDrawItem* raycast(Vector2 screenPoint) const;

    // Count of passes made by any draw list; graphics remember the pass that placed them.
    static uint64_t latestPass();

  private:
    struct Inherited {
        float alpha;       // canvas groups' alphas so far
        bool blocks;       // every group so far blocks raycasts
        bool interactable; // every group so far is interactable
    };
    void visit(GameObject& g, const UiSpace& parent, Inherited in, bool isRoot, const Canvas* root);
    std::vector<UiDrawItem> items_;
    std::vector<Canvas*> roots_;
};

} // namespace engine
