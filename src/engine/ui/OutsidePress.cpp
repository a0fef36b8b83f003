/*
 * Passes outside clicks and slider changes to the control only if the input tape admits them under
 * the control's path. click() therefore returns false either when the tape refuses or when the
 * button cannot be pressed.
 */
#include "engine/ui/OutsidePress.h"

#include "engine/core/GameObject.h"
#include "engine/core/InputTape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace engine {

bool OutsidePress::click(Button& b) {
    if (!InputTape::admitNamed(TapeEvent::Kind::Click, pathOf(b.gameObject()), 0.0f)) return false;
    return b.click();
}

void OutsidePress::setValue(Slider& s, float v) {
    if (!InputTape::admitNamed(TapeEvent::Kind::SliderValue, pathOf(s.gameObject()), v)) return;
    s.setValue(v);
}

std::string OutsidePress::pathOf(const GameObject& g) {
    std::string path = g.name();
    // Each parent goes in front: "GearUp", then "Hud/GearUp", then "Canvas/Hud/GearUp".
    for (const GameObject* p = g.parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

GameObject* OutsidePress::findPath(const std::string& path) {
    // Builds a path for each object until one matches, so the cost grows with the scene.
    for (GameObject* g : allGameObjects())
        if (pathOf(*g) == path) return g;
    return nullptr;
}

} // namespace engine
