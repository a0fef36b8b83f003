/*
 * Answers a graphic's layout, colour and visibility by resolving its place in the UI tree afresh
 * on each call, so results follow changes to parents without any cache to refresh. Only
 * drawOrder() relies on stored values, left by a draw pass.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/internal/UiHierarchy.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParts.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return findUiPart<RectTransform>(gameObject());
}

Rect Graphic::screenRect() const {
    return UiLayout::resolve(gameObject()).screenRect();
}

float Graphic::pixelsPerUnit() const {
    return UiLayout::resolve(gameObject()).scale.y;
}

float Graphic::screenRotation() const {
    return UiLayout::resolve(gameObject()).rotation;
}

float Graphic::groupAlpha() const {
    return UiHierarchy::of(gameObject()).alpha;
}

Color Graphic::drawColor() const {
    Color c = color_;
    if (Selectable* s = tintSource_.get()) c = c * s->stateTint();
    // The group alpha scales only alpha: an untinted colour with alpha 0.8 under a 0.5 group draws
    // at 0.4.
    c.a *= groupAlpha();
    return c;
}

bool Graphic::visible() const {
    if (!isActiveAndEnabled()) return false;
    UiHierarchy h = UiHierarchy::of(gameObject());
    return h.underCanvas && h.canvasesEnabled;
}

int Graphic::drawOrder() const {
    // The stored index counts only if its pass is the latest: a stamp of 7 when the latest is 8
    // gives -1. Zero is the unstamped starting value.
    return drawPass_ != 0 && drawPass_ == UiDrawList::latestPass() ? drawOrder_ : -1;
}

void Graphic::setTintSource(Selectable* s) {
    tintSource_ = Ref<Selectable>(s);
}

} // namespace engine
