/*
 * Converts corner offsets, fixed placements and margins into the stored layout fields, and answers
 * questions about the final rectangle. Nothing resolved is kept here: these queries walk up the
 * hierarchy through UiLayout::resolve, so they reflect the fields as they stand at the call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiLayout.h"

namespace engine {

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::setOffsetMin(Vector2 v) {
    // Moves one corner and keeps the other: the size shrinks by d, and shifting the pivot by d
    // times (1 - pivot) cancels that in offsetMax.
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2::scale(d, Vector2::one() - pivot_);
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2::scale(d, pivot_);
}

void RectTransform::place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    anchoredPosition_ = position;
    sizeDelta_ = size;
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    // With left 10 and right 30 the width delta is -40 and the pivot shifts by -10, so offsetMin.x
    // is 10 and offsetMax.x is -30.
    sizeDelta_ = {-(left + right), -(bottom + top)};
    anchoredPosition_ = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Rect RectTransform::rect() const {
    return UiLayout::resolve(gameObject()).local;
}

Rect RectTransform::screenRect() const {
    return UiLayout::resolve(gameObject()).screenRect();
}

Vector2 RectTransform::pixelsPerUnit() const {
    return UiLayout::resolve(gameObject()).scale;
}

bool RectTransform::screenToLocal(Vector2 screen, Vector2& local) const {
    return UiLayout::resolve(gameObject()).toLocal(screen, local);
}

Vector2 RectTransform::localToScreen(Vector2 local) const {
    return UiLayout::resolve(gameObject()).toScreen(local);
}

} // namespace engine
