#pragma once
// Exact-type lookups of the UI's own component classes. The draw pass and the hit tests look
// at every component of every visible element each frame; a dynamic cast (or a type-id
// compare, which compares names) costs far more than the rest of the pass. Each component
// type is classified once, then recognised by the address of its type id. The classes are
// final, so an exact match is a complete test. Main thread only, like the rest of the UI.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

enum class UiKind : uint8_t { Other, RectTransform, CanvasGroup, Canvas, Image, Text };

UiKind uiKindOf(const Component& c);

template <class T> constexpr UiKind uiKindFor() = delete;
template <> constexpr UiKind uiKindFor<RectTransform>() {
    return UiKind::RectTransform;
}
template <> constexpr UiKind uiKindFor<CanvasGroup>() {
    return UiKind::CanvasGroup;
}
template <> constexpr UiKind uiKindFor<Canvas>() {
    return UiKind::Canvas;
}
template <> constexpr UiKind uiKindFor<Image>() {
    return UiKind::Image;
}
template <> constexpr UiKind uiKindFor<Text>() {
    return UiKind::Text;
}

template <class T> T* uiPart(Component* c) {
    return c && !c->destroyRequested() && uiKindOf(*c) == uiKindFor<T>()
               ? static_cast<T*>(c)
               : nullptr; // T must be complete where this is used
}

// An Image or a Text: the only graphics there are.
Graphic* uiGraphic(Component* c);

template <class T> T* findUiPart(const GameObject& g) {
    for (const auto& c : g.components())
        if (T* t = uiPart<T>(c.get())) return t;
    return nullptr;
}

} // namespace engine
