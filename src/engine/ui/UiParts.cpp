/*
 * Maps a component to its UiKind by exact dynamic type and remembers the answer for the rest of
 * the run. uiKindOf scans the table of known types first and calls classify only on a miss;
 * uiGraphic builds on it to hand out an Image or a Text as its Graphic base.
 */
#include "engine/ui/UiParts.h"

#include <array>
#include <typeinfo>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
UiKind classify(const std::type_info& t) {
    if (t == typeid(RectTransform)) return UiKind::RectTransform;
    if (t == typeid(CanvasGroup)) return UiKind::CanvasGroup;
    if (t == typeid(Canvas)) return UiKind::Canvas;
    if (t == typeid(Image)) return UiKind::Image;
    if (t == typeid(Text)) return UiKind::Text;
    return UiKind::Other;
}

// Every component class the program has would fit many times over.
std::array<std::pair<const std::type_info*, UiKind>, 128> g_known{};
size_t g_knownCount = 0;
} // namespace

UiKind uiKindOf(const Component& c) {
    const std::type_info* t = &typeid(c);
    for (size_t i = 0; i < g_knownCount; ++i)
        if (g_known[i].first == t) return g_known[i].second;
    UiKind k = classify(*t);
    // Once the table is full, a new type is classified again on each call, with the same answer.
    if (g_knownCount < g_known.size()) g_known[g_knownCount++] = {t, k};
    return k;
}

Graphic* uiGraphic(Component* c) {
    if (!c || c->destroyRequested()) return nullptr;
    switch (uiKindOf(*c)) {
    case UiKind::Image:
        return static_cast<Image*>(c);
    case UiKind::Text:
        return static_cast<Text*>(c);
    default:
        return nullptr;
    }
}

} // namespace engine
