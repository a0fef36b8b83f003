#pragma once
// Resolves UI elements against their parents. The root of a UI tree is a root canvas (a
// Canvas whose parent object has no RectTransform): it covers the whole screen, whatever its
// own anchors say. An object without a RectTransform takes its parent's rectangle. An
// element outside any canvas is laid out against the screen as if a canvas held it.
#include "engine/ui/UiSpace.h"

namespace engine {

class GameObject;
class RectTransform;

class UiLayout {
  public:
    // The whole screen as a canvas with the given width/height match.
    static UiSpace screen(float match);
    // A root canvas object: the screen, with the pivot of its RectTransform if it has one.
    static UiSpace rootCanvas(const GameObject& canvasObject);
    // A child element inside its parent's resolved space.
    static UiSpace place(const UiSpace& parent, const RectTransform& rt);
    // Walks up from the object: what the draw pass computes on its way down.
    static UiSpace resolve(const GameObject& obj);
    static bool isRootCanvas(const GameObject& obj);
};

} // namespace engine
