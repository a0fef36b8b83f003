#include "engine/input/InputBindings.h"

#include <algorithm>
#include <utility>

namespace engine {

InputBinding InputBinding::key(KeyCode k, BindingTarget t, std::string axis, float scale) {
    return {BindingSource::Key, static_cast<int>(k), t, std::move(axis), false, scale};
}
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
    using K = KeyCode;
    using P = GamepadButton;
    using B = InputBinding;
    constexpr BindingTarget OnScreen = BindingTarget::OnScreen, Virtual = BindingTarget::Virtual;
    InputBindings t;
    // Roll and pitch drive both steering schemes' axes.
    struct Stick {
        BindingTarget target;
        const char *roll, *pitch;
    };
    for (const Stick& s :
         {Stick{OnScreen, "Horizontal1", "Vertical1"}, Stick{Virtual, "Mouse X", "Mouse Y"}}) {
        for (K k : {K::RightArrow, K::D})
            t.add(B::key(k, s.target, s.roll, 1));
        for (K k : {K::LeftArrow, K::A})
            t.add(B::key(k, s.target, s.roll, -1));
        t.add(B::padAxis(GamepadAxis::LeftX, s.target, s.roll));
        t.add(B::padButton(P::DpadRight, s.target, s.roll, 1));
        t.add(B::padButton(P::DpadLeft, s.target, s.roll, -1));
        for (K k : {K::UpArrow, K::W})
            t.add(B::key(k, s.target, s.pitch, 1));
        for (K k : {K::DownArrow, K::S})
            t.add(B::key(k, s.target, s.pitch, -1));
        t.add(B::padAxis(GamepadAxis::LeftY, s.target, s.pitch));
        t.add(B::padButton(P::DpadUp, s.target, s.pitch, 1));
        t.add(B::padButton(P::DpadDown, s.target, s.pitch, -1));
    }
    t.add(B::key(K::E, Virtual, "Horizontal1", 1));
    t.add(B::key(K::Q, Virtual, "Horizontal1", -1));
    t.add(B::padButton(P::RightShoulder, Virtual, "Horizontal1", 1));
    t.add(B::padButton(P::LeftShoulder, Virtual, "Horizontal1", -1));
    for (K k : {K::LeftShift, K::RightShift, K::R})
        t.add(B::key(k, Virtual, "Vertical", 1));
    for (K k : {K::LeftControl, K::RightControl, K::F})
        t.add(B::key(k, Virtual, "Vertical", -1));
    t.add(B::padAxis(GamepadAxis::RightTrigger, Virtual, "Vertical", 1));
    t.add(B::padAxis(GamepadAxis::LeftTrigger, Virtual, "Vertical", -1));
    // Every key on an axis eases in and out; the pad's controls answer as they are pressed.
    for (InputBinding& b : t.bindings_)
        if (b.source == BindingSource::Key && !b.toButton) b.ramp = kKeyRamp;
    t.add(B::keyToButton(K::Space, Virtual, "Fire1"));
    t.add(B::padButtonToButton(P::B, Virtual, "Fire1"));
    // The flying buttons, each on a key and most on a pad button too.
    struct Press {
        K key;
        const char* button;
    };
    for (const Press& p :
         {Press{K::G, "Gear"}, Press{K::X, "Drop"}, Press{K::V, "Camera"}, Press{K::P, "Pause"},
          Press{K::T, "FastForward"}, Press{K::M, "ManualLanding"}, Press{K::L, "AutomaticLanding"},
          Press{K::Return, "Play"}, Press{K::KeypadEnter, "Play"}})
        t.add(B::keyToButton(p.key, Virtual, p.button));
    t.add(B::padButtonToButton(P::Y, Virtual, "Gear"));
    t.add(B::padButtonToButton(P::X, Virtual, "Drop"));
    t.add(B::padButtonToButton(P::Back, Virtual, "Camera"));
    t.add(B::padButtonToButton(P::A, Virtual, "Play"));

    for (K k : {K::RightArrow, K::D})
        t.add(B::key(k, BindingTarget::Input, "Horizontal", 1));
    for (K k : {K::LeftArrow, K::A})
        t.add(B::key(k, BindingTarget::Input, "Horizontal", -1));
    for (K k : {K::UpArrow, K::W})
        t.add(B::key(k, BindingTarget::Input, "Vertical", 1));
    for (K k : {K::DownArrow, K::S})
        t.add(B::key(k, BindingTarget::Input, "Vertical", -1));
    return t;
}

} // namespace engine
