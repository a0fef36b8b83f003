/*
 * Counts from zero on each late update, so a hint that closes leaves no gap.
 */
#include "content/career/HintStack.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content {

void HintStack::onLateUpdate() {
    int shown = 0;
    for (engine::GameObject* hint : gameObject().children()) {
        if (!hint->activeSelf()) continue;
        if (auto* rt = hint->getComponent<engine::RectTransform>()) {
            engine::Vector2 p = rt->anchoredPosition();
            // With the defaults, the second shown hint gets 250 + 80 * 1 = 330.
            p.y = baseY + spacing * static_cast<float>(shown);
            rt->setAnchoredPosition(p);
        }
        ++shown;
    }
}

} // namespace content
