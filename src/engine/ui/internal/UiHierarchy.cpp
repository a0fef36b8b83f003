/*
 * Folds the canvas groups and canvases met on the way up from an object into one set of facts.
 * Alphas multiply, so 0.5 inside 0.5 gives 0.25, and one false flag makes the result false.
 */
#include "engine/ui/internal/UiHierarchy.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParts.h"

namespace engine {

UiHierarchy UiHierarchy::of(const GameObject& obj) {
    UiHierarchy h;
    for (const GameObject* g = &obj; g; g = g->parent()) {
        bool root = false;
        for (const auto& c : g->components()) {
            if (auto* grp = uiPart<CanvasGroup>(c.get())) {
                h.alpha *= grp->alpha();
                h.interactable = h.interactable && grp->interactable();
                h.blocksRaycasts = h.blocksRaycasts && grp->blocksRaycasts();
            } else if (auto* cv = uiPart<Canvas>(c.get())) {
                h.canvasesEnabled = h.canvasesEnabled && cv->enabled;
                root = root || UiLayout::isRootCanvas(*g);
            }
        }
        // Tested after the component loop, so a CanvasGroup listed behind the root Canvas still
        // counts.
        if (root) {
            h.underCanvas = true;
            break;
        }
    }
    return h;
}

} // namespace engine
