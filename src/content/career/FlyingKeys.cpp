#include "content/career/FlyingKeys.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace content {

const std::vector<std::pair<const char*, std::vector<const char*>>>& FlyingKeys::table() {
    static const std::vector<std::pair<const char*, std::vector<const char*>>> t{
        {"Gear", {"GearUp", "GearDown"}},
        {"Drop", {"DropButton"}},
        {"Camera", {"Cambtn"}},
        {"Pause", {"PResume", "Pausebtn"}},
        {"FastForward", {"SpeedUp", "SpeedDown"}},
        {"ManualLanding", {"Manual"}},
        {"AutomaticLanding", {"Automatic"}},
        {"Play", {"Play", "CNext", "FRestart"}},
    };
    return t;
}

engine::Button* FlyingKeys::find(const char* name) {
    for (auto& [n, ref] : cache_)
        if (n == name && ref) return ref.get();
    for (engine::GameObject* g : engine::allGameObjects())
        if (g->name() == name)
            if (auto* b = g->getComponent<engine::Button>()) {
                cache_.emplace_back(name, engine::Ref<engine::Button>(b));
                return b;
            }
    return nullptr;
}

namespace {

const engine::Canvas* rootCanvasOf(const engine::GameObject& g) {
    const engine::Canvas* root = nullptr;
    for (const engine::GameObject* o = &g; o; o = o->parent())
        if (auto* c = o->getComponent<engine::Canvas>()) root = c;
    return root;
}

// Whether another canvas is drawn over the button's middle (a full-screen ad, the loading
// screen, a window): a click there would not reach the button, so its key does not either.
bool coveredByAnotherCanvas(engine::Button& b) {
    engine::EventSystem* events = engine::EventSystem::current();
    auto* rect = b.getComponent<engine::RectTransform>();
    if (!events || !rect) return false;
    const engine::Graphic* hit = events->raycastGraphic(rect->screenRect().center());
    return hit && rootCanvasOf(hit->gameObject()) != rootCanvasOf(b.gameObject());
}

} // namespace

bool FlyingKeys::pressFirstShown(const std::vector<const char*>& names) {
    for (const char* name : names)
        if (engine::Button* b = find(name); b && b->gameObject().activeInHierarchy())
            return !coveredByAnotherCanvas(*b) && b->click();
    return false;
}

void FlyingKeys::onUpdate() {
    // Under the start screen only the play key does anything: the flight has not begun.
    const bool start = engine::Input::getGamepadButton(engine::GamepadButton::Start);
    if (engine::Button* play = find("Play"); play && play->gameObject().activeInHierarchy()) {
        if (engine::VirtualInput::getButtonDown("Play")) pressFirstShown({"Play"});
        startHeld_ = start;
        return;
    }
    // The power keys move the power slider too, so no mouse is needed to set the engine's power
    // (only the keys: the on-screen throttle buttons feed the same axis and leave it alone).
    float power = 0.0f;
    for (const engine::InputBinding& b : engine::Input::bindings().all())
        if (b.source == engine::BindingSource::Key && b.target == engine::BindingTarget::Virtual &&
            b.name == "Vertical" && engine::Input::getKey(static_cast<engine::KeyCode>(b.code)))
            power = b.scale > 0 ? std::max(power, 1.0f) : std::min(power, -1.0f);
    if (power != 0.0f) {
        if (!slider_)
            for (engine::GameObject* g : engine::allGameObjects())
                if (g->compareTag("Power"))
                    if (auto* s = g->getComponent<engine::Slider>()) slider_ = engine::Ref<engine::Slider>(s);
        if (slider_ && slider_->gameObject().activeInHierarchy())
            slider_->setValue(
                std::clamp(slider_->value() + power * kPowerPerSecond * engine::Time::unscaledDeltaTime(),
                           slider_->minValue(), slider_->maxValue()));
    }
    for (const auto& [button, names] : table())
        if (engine::VirtualInput::getButtonDown(button)) pressFirstShown(names);
    if (engine::Input::getKeyDown(engine::KeyCode::Escape) || (start && !startHeld_))
        pressFirstShown({"PResume", "Pausebtn"});
    startHeld_ = start;
}

} // namespace content
