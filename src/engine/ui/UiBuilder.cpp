/*
 * Assembles UI objects from smaller steps: element creates the object and places it, image and
 * text add a graphic to it, and button and slider combine those with a control component. Objects
 * are created under their parent before components are added, and children are added in drawing
 * order, since later siblings are drawn on top.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

Canvas& UiBuilder::canvas(std::string name, int sortingOrder, GameObject* parent) {
    GameObject& g = GameObject::create(std::move(name), parent);
    g.setLayer(5); // "UI"
    // UiLayout recognises a nested canvas by the RectTransform on its parent, so this one makes
    // canvases placed directly below count as nested.
    g.addComponent<RectTransform>();
    Canvas& c = g.addComponent<Canvas>();
    c.setSortingOrder(sortingOrder);
    return c;
}

RectTransform& UiBuilder::element(GameObject& parent, std::string name, const UiPlacement& at) {
    GameObject& g = GameObject::create(std::move(name), &parent);
    // Elements take the parent's layer, so the layer set on the canvas object passes down through
    // the whole tree built here.
    g.setLayer(parent.layer());
    RectTransform& rt = g.addComponent<RectTransform>();
    at.applyTo(rt);
    return rt;
}

Image& UiBuilder::image(GameObject& parent, std::string name, const UiPlacement& at, Color color,
                        ImageShape shape) {
    GameObject& g = element(parent, std::move(name), at).gameObject();
    Image& img = g.addComponent<Image>();
    img.setColor(color);
    img.setShape(shape);
    return img;
}

Text& UiBuilder::text(GameObject& parent, std::string name, const UiPlacement& at, std::string s,
                      int fontSize, TextAnchor alignment, Color color) {
    GameObject& g = element(parent, std::move(name), at).gameObject();
    Text& t = g.addComponent<Text>();
    t.setText(std::move(s));
    t.setFontSize(fontSize);
    t.setAlignment(alignment);
    t.setColor(color);
    // A press on the label falls through to the graphic under it, such as the image of a button.
    t.setRaycastTarget(false);
    return t;
}

Button& UiBuilder::button(GameObject& parent, std::string name, const UiPlacement& at, std::string label,
                          std::function<void()> onClick, Color color, ImageShape shape) {
    Image& img = image(parent, std::move(name), at, color, shape);
    GameObject& g = img.gameObject();
    if (!label.empty()) {
        // The font follows the button height: 50 units give 22 after truncation, while a height of
        // 10 gives 4 and is raised to 8.
        int size = static_cast<int>(at.size.y * 0.45f);
        text(g, "Text", UiPlacement::fill(), std::move(label), size > 8 ? size : 8, TextAnchor::MiddleCenter,
             Color::black());
    }
    Button& b = g.addComponent<Button>();
    b.setTargetGraphic(&img);
    if (onClick) b.onClick.addListener(std::move(onClick));
    return b;
}

Slider& UiBuilder::slider(GameObject& parent, std::string name, const UiPlacement& at, float minValue,
                          float maxValue, float value, SliderDirection direction) {
    RectTransform& root = element(parent, std::move(name), at);
    GameObject& g = root.gameObject();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const float thickness = horizontal ? at.size.y : at.size.x;
    // A horizontal slider 20 units high has an inset of 5 on both long sides, which leaves a bar
    // 10 units thick, half the knob's height.
    const float inset = thickness * 0.25f;
    image(g, "Background",
          horizontal ? UiPlacement::fill(0, inset, 0, inset) : UiPlacement::fill(inset, 0, inset, 0),
          Color(0.25f, 0.25f, 0.25f, 1.0f), ImageShape::RoundedRect);
    RectTransform& fillArea =
        element(g, "Fill Area",
                horizontal ? UiPlacement::fill(0, inset, 0, inset) : UiPlacement::fill(inset, 0, inset, 0));
    Image& fill = image(fillArea.gameObject(), "Fill", UiPlacement::fill(), Color(0.3f, 0.75f, 1.0f, 1.0f),
                        ImageShape::RoundedRect);
    fill.setRaycastTarget(false);
    RectTransform& slide = element(g, "Handle Slide Area", UiPlacement::fill());
    Image& handle =
        image(slide.gameObject(), "Handle", UiPlacement::fill(), Color::white(), ImageShape::Circle);
    RectTransform* hr = handle.rectTransform();
    // A square knob as thick as the slider, sliding along it.
    hr->setAnchors({0, 0}, horizontal ? Vector2{0, 1} : Vector2{1, 0});
    // Along the slider the anchors coincide, so the delta is the full knob length; across it they
    // span the slide area, so a delta of 0 keeps its full thickness.
    hr->setSizeDelta(horizontal ? Vector2{thickness, 0} : Vector2{0, thickness});
    hr->setAnchoredPosition({0, 0});

    Slider& s = g.addComponent<Slider>();
    s.setTargetGraphic(&handle);
    s.setDirection(direction);
    // Setting the ends one by one can leave the range reversed for a moment and move the value,
    // but no listener exists yet to hear of it.
    s.setMinValue(minValue);
    s.setMaxValue(maxValue);
    s.setFillRect(fill.rectTransform());
    s.setHandleRect(hr);
    // The value comes after the range, because the default range of 0 to 1 would clamp it: 7 on a
    // slider from 0 to 10 would become 1.
    s.setValueWithoutNotify(value);
    return s;
}

} // namespace engine
