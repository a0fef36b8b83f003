/*
 * Computes where an element lands on the screen. resolve climbs to the root canvas or the topmost
 * object, starts from a space covering the screen, and applies place once per RectTransform on the
 * way back down. Each space holds a rectangle relative to its own pivot, plus the scale, offset
 * and rotation that carry it to pixels.
 */
#include "engine/ui/UiLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {

namespace {
// Roll of a UI element about the screen normal, in degrees.
float zRotation(const Quaternion& q) {
    // Unrotated elements skip the Euler conversion and get exactly 0.
    if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) return 0.0f;
    float z = q.eulerAngles().z;
    // Brings the angle to a signed value: 350 becomes -10.
    return z > 180.0f ? z - 360.0f : z;
}

UiSpace screenWithPivot(float match, Vector2 pivot) {
    int w = Input::screenWidth(), h = Input::screenHeight();
    float s = CanvasScaler::scaleFactor(w, h, match);
    Vector2 size = CanvasScaler::canvasSize(w, h, match);
    UiSpace sp;
    sp.local = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    sp.scale = {s, s};
    // The pivot in pixels, which puts the lower-left corner of the rectangle at the screen origin.
    sp.offset = {pivot.x * size.x * s, pivot.y * size.y * s};
    return sp;
}
} // namespace

UiSpace UiLayout::screen(float match) {
    return screenWithPivot(match, {0.5f, 0.5f});
}

UiSpace UiLayout::rootCanvas(const GameObject& obj) {
    const Canvas* c = findUiPart<Canvas>(obj);
    const RectTransform* rt = findUiPart<RectTransform>(obj);
    return screenWithPivot(c ? c->matchWidthOrHeight() : CanvasScaler::kDefaultMatch,
                           rt ? rt->pivot() : Vector2{0.5f, 0.5f});
}

UiSpace UiLayout::place(const UiSpace& parent, const RectTransform& rt) {
    const Rect& pr = parent.local;
    // Anchors become points in the parent's units. In a parent 200 wide with a centred pivot,
    // anchors 0 and 1 give -100 and 100; a sizeDelta of -40 then makes the width 160.
    Vector2 aMin{pr.x + rt.anchorMin().x * pr.width, pr.y + rt.anchorMin().y * pr.height};
    Vector2 aMax{pr.x + rt.anchorMax().x * pr.width, pr.y + rt.anchorMax().y * pr.height};
    Vector2 size = (aMax - aMin) + rt.sizeDelta();
    const Transform& tf = rt.gameObject().transform();
    Vector2 pivotPos = aMin + Vector2::scale(aMax - aMin, rt.pivot()) + rt.anchoredPosition() +
                       Vector2{tf.localPosition().x, tf.localPosition().y};
    UiSpace sp;
    sp.local = Rect(-rt.pivot().x * size.x, -rt.pivot().y * size.y, size.x, size.y);
    sp.offset = parent.toScreen(pivotPos);
    // Scale stays out of local, whose origin is the pivot, so the element grows about that point
    // and children inherit the product.
    sp.scale = Vector2::scale(parent.scale, {tf.localScale().x, tf.localScale().y});
    sp.rotation = parent.rotation + zRotation(tf.localRotation());
    return sp;
}

bool UiLayout::isRootCanvas(const GameObject& obj) {
    if (!findUiPart<Canvas>(obj)) return false;
    const GameObject* p = obj.parent();
    // A canvas whose direct parent has no RectTransform is a root, even when another canvas stands
    // higher up.
    return !p || !findUiPart<RectTransform>(*p);
}

UiSpace UiLayout::resolve(const GameObject& obj) {
    if (isRootCanvas(obj)) return rootCanvas(obj);
    const RectTransform* rt = findUiPart<RectTransform>(obj);
    // Without any canvas above, the topmost object is laid out against the whole screen at the
    // default match.
    UiSpace parent = obj.parent() ? resolve(*obj.parent()) : screen(CanvasScaler::kDefaultMatch);
    return rt ? place(parent, *rt) : parent;
}

} // namespace engine
