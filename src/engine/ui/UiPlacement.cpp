/*
 * Copies a placement's five layout values into a RectTransform through its setters, anchors first.
 */
#include "engine/ui/UiPlacement.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void UiPlacement::applyTo(RectTransform& rt) const {
    rt.setAnchors(anchorMin, anchorMax);
    rt.setPivot(pivot);
    rt.setAnchoredPosition(position);
    rt.setSizeDelta(size);
}

} // namespace engine
