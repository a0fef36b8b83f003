#pragma once
// Quick construction of common UI elements for scene builders and tests. Each call makes
// one object (and the children a control needs) under `parent` and returns its main part.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class RectTransform;
class Text;

class UiBuilder {
  public:
    // A root canvas (or a nested one when `parent` has a RectTransform).
    static Canvas& canvas(std::string name, int sortingOrder = 0, GameObject* parent = nullptr);
    // An element with no graphic: a container or a layout group.
    static RectTransform& element(GameObject& parent, std::string name, const UiPlacement& at);
    static Image& image(GameObject& parent, std::string name, const UiPlacement& at,
                        Color color = Color::white(), ImageShape shape = ImageShape::Rect);
    // Labels do not take presses (they never hide the control under them).
    static Text& text(GameObject& parent, std::string name, const UiPlacement& at, std::string text,
                      int fontSize = 32, TextAnchor alignment = TextAnchor::MiddleCenter,
                      Color color = Color::white());
    // An image with a Button and, when `label` is not empty, a child "Text" filling it.
    static Button& button(GameObject& parent, std::string name, const UiPlacement& at, std::string label,
                          std::function<void()> onClick = {}, Color color = Color::white(),
                          ImageShape shape = ImageShape::RoundedRect);
    // Children: "Background", "Fill Area/Fill", "Handle Slide Area/Handle".
    static Slider& slider(GameObject& parent, std::string name, const UiPlacement& at, float minValue,
                          float maxValue, float value,
                          SliderDirection direction = SliderDirection::LeftToRight);
};

} // namespace engine
