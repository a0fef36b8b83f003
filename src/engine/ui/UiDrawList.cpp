/*
 * Flattens the canvas trees into one list whose order is the drawing order. rebuild sorts the root
 * canvases, and visit then descends from each, handing down the resolved space and the combined
 * group state so that no element has to walk back up. raycast reads the finished list from its
 * end, so its answers describe the last rebuild.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParts.h"

namespace engine {

namespace {
// Shared by all draw lists, so a graphic's stored pass matches latestPass only if the most recent
// rebuild placed it.
uint64_t g_pass = 0;
}

uint64_t UiDrawList::latestPass() {
    return g_pass;
}

void UiDrawList::rebuild() {
    ++g_pass;
    items_.clear();
    roots_.clear();
    // Nested canvases are skipped here, since the visit of their root reaches them.
    for (Canvas* c : Canvas::enabledCanvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots_.push_back(c);
    std::sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder()
                                                      : a->creationIndex() < b->creationIndex();
    });
    for (Canvas* c : roots_)
        visit(c->gameObject(), UiLayout::rootCanvas(c->gameObject()), {1.0f, true, true}, true, c);
}

// `in` is a copy, so a group changes it for this object and its descendants but not for siblings.
void UiDrawList::visit(GameObject& g, const UiSpace& parent, Inherited in, bool isRoot, const Canvas* root) {
    if (!g.activeSelf() || g.destroyRequested()) return;
    const RectTransform* rt = nullptr;
    // The components are read fully before a graphic is emitted, because a group may stand after
    // the graphic it affects.
    for (const auto& c : g.components()) {
        Component* comp = c.get();
        if (auto* r = uiPart<RectTransform>(comp)) {
            rt = r;
        } else if (auto* grp = uiPart<CanvasGroup>(comp)) {
            // Alphas multiply down the tree: a group of 0.5 inside another of 0.5 leaves 0.25.
            in.alpha *= grp->alpha();
            in.blocks = in.blocks && grp->blocksRaycasts();
            in.interactable = in.interactable && grp->interactable();
        } else if (auto* cv = uiPart<Canvas>(comp); cv && !isRoot) {
            if (!cv->enabled) return;              // a switched-off nested canvas hides its subtree
            if (UiLayout::isRootCanvas(g)) return; // a root canvas of its own: drawn in its own turn
        }
    }
    // A root's space arrives already resolved; an object without a RectTransform passes its
    // parent's space on unchanged.
    const UiSpace space = isRoot ? parent : (rt ? UiLayout::place(parent, *rt) : parent);
    const Rect screen = space.screenRect();
    for (const auto& c : g.components()) {
        Graphic* gr = uiGraphic(c.get());
        if (!gr || !gr->isActiveAndEnabled()) continue;
        UiDrawItem it;
        it.graphic = gr;
        it.screenRect = screen;
        Color col = gr->color();
        if (Selectable* s = gr->tintSource()) {
            // A control on this very object shares the groups seen on the way down.
            if (&s->gameObject() == &g) {
                const ColorBlock& cb = s->colors();
                bool on = in.interactable && s->interactable() && s->isActiveAndEnabled();
                col = col * (!on ? cb.disabledColor : (s->isPressed() ? cb.pressedColor : cb.normalColor));
            } else {
                // The control sits on another object, perhaps under different groups, so it has to
                // work out its own state by walking up.
                col = col * s->stateTint();
            }
        }
        col.a *= in.alpha;
        it.color = col;
        it.rotation = space.rotation;
        it.pivot = space.pivotOnScreen();
        it.pixelsPerUnit = space.scale.y;
        it.canvas = root;
        it.sortingOrder = root->sortingOrder();
        it.raycastable = in.blocks && gr->raycastTarget();
        gr->drawPass_ = g_pass;
        // The index this graphic is about to get, so it must be read before the push.
        gr->drawOrder_ = static_cast<int>(items_.size());
        items_.push_back(it);
    }
    // Children follow the object's own graphics and therefore cover them.
    for (GameObject* child : g.children())
        visit(*child, space, in, false, root);
}

// The pointer refers into items_, so the next rebuild invalidates it.
const UiDrawItem* UiDrawList::raycast(Vector2 p) const {
    // The test reads i before lowering it, so the unsigned index runs from the last item to 0 and
    // an empty list is never entered.
    for (size_t i = items_.size(); i-- > 0;) {
        const UiDrawItem& it = items_[i];
        if (it.raycastable && it.screenRect.contains(p)) return &it;
    }
    return nullptr;
}

} // namespace engine
