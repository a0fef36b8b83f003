/*
 * Builds binding records and keeps the list InputState turns into axis and button values. An edit
 * that changes the list raises revision_, which InputState::syncBindings() compares with the
 * revision it last built from.
 */
#include "engine/input/InputBindings.h"

#include "engine/input/ControlsConfig.h"

#include <algorithm>
#include <utility>

namespace engine {

// The enum is stored as a plain int, so code means nothing without source beside it: Key 3 and
// PadAxis 3 are different controls.
InputBinding InputBinding::key(KeyCode k, BindingTarget t, std::string axis, float scale) {
    return {BindingSource::Key, static_cast<int>(k), t, std::move(axis), false, scale};
}
// The scale of 1 is only a filler: syncBindings() doesn't read it for a button.
InputBinding InputBinding::keyToButton(KeyCode k, BindingTarget t, std::string button) {
    return {BindingSource::Key, static_cast<int>(k), t, std::move(button), true, 1.0f};
}
InputBinding InputBinding::padAxis(GamepadAxis a, BindingTarget t, std::string axis, float scale) {
    return {BindingSource::PadAxis, static_cast<int>(a), t, std::move(axis), false, scale};
}
InputBinding InputBinding::padButton(GamepadButton b, BindingTarget t, std::string axis, float scale) {
    return {BindingSource::PadButton, static_cast<int>(b), t, std::move(axis), false, scale};
}
InputBinding InputBinding::padButtonToButton(GamepadButton b, BindingTarget t, std::string button) {
    return {BindingSource::PadButton, static_cast<int>(b), t, std::move(button), true, 1.0f};
}

void InputBindings::add(InputBinding b) {
    bindings_.push_back(std::move(b));
    ++revision_;
}

int InputBindings::removeSource(BindingSource source, int code) {
    auto gone = std::remove_if(bindings_.begin(), bindings_.end(),
                               [&](const InputBinding& b) { return b.source == source && b.code == code; });
    // Counted before erase(), which invalidates gone. With no match the revision stays put,
    // sparing InputState a rebuild that would restart its ramps.
    int n = static_cast<int>(bindings_.end() - gone);
    bindings_.erase(gone, bindings_.end());
    if (n > 0) ++revision_;
    return n;
}

void InputBindings::clear() {
    bindings_.clear();
    ++revision_;
}

InputBindings InputBindings::desktop() {
    // The layout is kept as actions, so the controls file and the defaults are one table.
    return ControlsConfig::defaults().bindings();
}

} // namespace engine
