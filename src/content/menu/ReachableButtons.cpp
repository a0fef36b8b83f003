/*
 * Decides which buttons can be pressed by asking the event system what lies at each button's
 * middle. The list and the search by name both filter through that one test, after checking that
 * the button is active and enabled.
 */
#include "content/menu/ReachableButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace content {

using engine::Button;

bool ReachableButtons::reachable(Button& b) {
    if (!b.isInteractable()) return false;
    auto* rt = b.getComponent<engine::RectTransform>();
    if (!rt) return false;
    engine::EventSystem* es = engine::EventSystem::current();
    // Without an event system there is no way to test for cover, so the button counts as
    // reachable.
    if (!es) return true;
    return es->raycast(rt->screenRect().center()) == &b;
}

std::vector<Button*> ReachableButtons::all() {
    std::vector<Button*> out;
    for (Button* b : engine::GameObject::findObjectsOfType<Button>())
        if (b->isActiveAndEnabled() && reachable(*b)) out.push_back(b);
    // The RectTransform needs no null check here, since reachable() has already turned away
    // buttons without one.
    auto key = [](Button* b) { return b->getComponent<engine::RectTransform>()->screenRect().center(); };
    std::stable_sort(out.begin(), out.end(), [&](Button* a, Button* c) {
        const auto pa = key(a), pc = key(c);
        if (std::abs(pa.y - pc.y) > 20.0f) return pa.y > pc.y;
        return pa.x < pc.x;
    });
    return out;
}

// Where several reachable buttons share a name, the first one found wins; null means that none can
// be pressed now.
Button* ReachableButtons::find(std::string_view name) {
    for (Button* b : engine::GameObject::findObjectsOfType<Button>())
        if (b->gameObject().name() == name && b->isActiveAndEnabled() && reachable(*b)) return b;
    return nullptr;
}

} // namespace content
