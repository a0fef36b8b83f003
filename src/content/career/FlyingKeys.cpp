#include "content/career/FlyingKeys.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"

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

bool FlyingKeys::pressFirstShown(const std::vector<const char*>& names) {
    for (const char* name : names)
        if (engine::Button* b = find(name))
            if (b->gameObject().activeInHierarchy() && b->click()) return true;
    return false;
}

void FlyingKeys::onUpdate() {
    for (const auto& [button, names] : table())
        if (engine::VirtualInput::getButtonDown(button)) pressFirstShown(names);
    if (engine::Input::getKeyDown(engine::KeyCode::Escape)) pressFirstShown({"PResume", "Pausebtn"});
}

} // namespace content
