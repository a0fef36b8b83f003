/*
 * Defines the actions, their default controls, and the step that turns a configuration into
 * bindings. The action table and the default table are joined by action name: defaults() copies
 * the control lists into entries, and bindings() looks up each entry's action to learn which axes
 * or button its controls drive. Pitch inversion and key easing are worked in at that point. Fixed
 * menu bindings are then added whatever the entries say.
 */
#include "engine/input/ControlsConfig.h"

#include <string_view>

namespace engine {
namespace {

using K = KeyCode;
using P = GamepadButton;

// The enum value is stored as a plain int, and bindings() casts it back according to the source
// kind, so kind and code must always be set as a pair.
ControlSource key(K k) {
    return {BindingSource::Key, static_cast<int>(k)};
}
ControlSource pad(P b) {
    return {BindingSource::PadButton, static_cast<int>(b)};
}
ControlSource stick(GamepadAxis a) {
    return {BindingSource::PadAxis, static_cast<int>(a)};
}

// The action name must match a row of ControlsConfig::table(), otherwise bindings() skips the
// entry.
struct Default {
    const char* action;
    std::vector<ControlSource> sources;
};

// The README's table. A stick or trigger on an axis action moves the axis both ways by its own
// value, so each sits on one action only.
const std::vector<Default>& defaultSources() {
    // Built on the first call and shared afterwards. The order here becomes the order of the
    // entries and of the lines in a written controls file, so keep it equal to table()'s. LeftX
    // stands on roll_right alone: at -0.5 with sign +1 it already banks left, and listing it on
    // roll_left as well would work against that.
    static const std::vector<Default> d = {
        {"roll_right", {key(K::RightArrow), key(K::D), stick(GamepadAxis::LeftX), pad(P::DpadRight)}},
        {"roll_left", {key(K::LeftArrow), key(K::A), pad(P::DpadLeft)}},
        {"nose_down", {key(K::UpArrow), key(K::W), stick(GamepadAxis::LeftY), pad(P::DpadUp)}},
        {"nose_up", {key(K::DownArrow), key(K::S), pad(P::DpadDown)}},
        {"yaw_right", {key(K::E), pad(P::RightShoulder)}},
        {"yaw_left", {key(K::Q), pad(P::LeftShoulder)}},
        {"power_up", {key(K::LeftShift), key(K::RightShift), key(K::R), stick(GamepadAxis::RightTrigger)}},
        {"power_down",
         {key(K::LeftControl), key(K::RightControl), key(K::F), stick(GamepadAxis::LeftTrigger)}},
        {"brake", {key(K::Space), pad(P::B)}},
        {"gear", {key(K::G), pad(P::Y)}},
        {"drop", {key(K::X), pad(P::X)}},
        {"camera", {key(K::V), pad(P::Back)}},
        {"pause", {key(K::P)}},
        {"fast_forward", {key(K::T)}},
        {"manual_landing", {key(K::M)}},
        {"automatic_landing", {key(K::L)}},
        {"play", {key(K::Return), key(K::KeypadEnter), pad(P::A)}},
    };
    return d;
}

} // namespace

const std::vector<ControlAction>& ControlsConfig::table() {
    // Columns are name, help, pitch, sign, on-screen axis, virtual axis, button. A row has either
    // axes or a button: bindings() tests the button first, so axes on a button row would be
    // ignored.
    static const std::vector<ControlAction> t = {
        {"roll_right", "bank right", false, 1, "Horizontal1", "Mouse X", nullptr},
        {"roll_left", "bank left", false, -1, "Horizontal1", "Mouse X", nullptr},
        {"nose_down", "stick forward: nose down", true, 1, "Vertical1", "Mouse Y", nullptr},
        {"nose_up", "stick back: nose up", true, -1, "Vertical1", "Mouse Y", nullptr},
        {"yaw_right", "rudder right", false, 1, nullptr, "Horizontal1", nullptr},
        {"yaw_left", "rudder left", false, -1, nullptr, "Horizontal1", nullptr},
        {"power_up", "more engine power", false, 1, nullptr, "Vertical", nullptr},
        {"power_down", "less engine power", false, -1, nullptr, "Vertical", nullptr},
        {"brake", "air brake", false, 0, nullptr, nullptr, "Fire1"},
        {"gear", "raise or lower the gear", false, 0, nullptr, nullptr, "Gear"},
        {"drop", "drop water or goods", false, 0, nullptr, nullptr, "Drop"},
        {"camera", "change the camera", false, 0, nullptr, nullptr, "Camera"},
        {"pause", "pause (Escape and the pad's Start pause too)", false, 0, nullptr, nullptr, "Pause"},
        {"fast_forward", "fast-forward", false, 0, nullptr, nullptr, "FastForward"},
        {"manual_landing", "land by hand", false, 0, nullptr, nullptr, "ManualLanding"},
        {"automatic_landing", "let the aircraft land itself", false, 0, nullptr, nullptr, "AutomaticLanding"},
        {"play", "play / start the level", false, 0, nullptr, nullptr, "Play"},
    };
    return t;
}

// Exact, case-sensitive match. The pointer leads into the static table and stays valid; an unknown
// name gives null.
const ControlAction* ControlsConfig::action(const std::string& name) {
    for (const ControlAction& a : table())
        if (name == a.name) return &a;
    return nullptr;
}

// Fills in only the control lists; the settings keep the initial values given in the struct.
ControlsConfig ControlsConfig::defaults() {
    ControlsConfig c;
    for (const Default& d : defaultSources())
        c.actions.push_back({d.action, d.sources});
    return c;
}

// The pointer leads into `actions`, so adding or removing entries makes it invalid. Null when no
// entry has the name.
ControlsConfig::Entry* ControlsConfig::entry(const std::string& name) {
    for (Entry& e : actions)
        if (e.action == name) return &e;
    return nullptr;
}

InputBindings ControlsConfig::bindings() const {
    InputBindings t;
    for (const Entry& e : actions) {
        const ControlAction* a = action(e.action);
        // An entry whose action is not in the table adds no bindings and does not stop the rest.
        if (!a) continue;
        // With invert pitch on, nose_down goes from 1 to -1 and nose_up from -1 to 1, while roll,
        // yaw and power keep their sign.
        const float sign = a->sign * (a->pitch && invertPitch ? -1.0f : 1.0f);
        for (const ControlSource& s : e.sources) {
            if (a->button) {
                // A stick or trigger holds no button.
                if (s.source == BindingSource::Key)
                    t.add(
                        InputBinding::keyToButton(static_cast<K>(s.code), BindingTarget::Virtual, a->button));
                if (s.source == BindingSource::PadButton)
                    t.add(InputBinding::padButtonToButton(static_cast<P>(s.code), BindingTarget::Virtual,
                                                          a->button));
                // Ends button actions here, so the code below deals with axes only.
                continue;
            }
            // One control can yield two bindings, one for each steering scheme: W on nose_down
            // drives "Vertical1" on screen and "Mouse Y" in the virtual package.
            for (const auto& [target, axis] : {std::pair{BindingTarget::OnScreen, a->onScreenAxis},
                                               std::pair{BindingTarget::Virtual, a->virtualAxis}}) {
                // Yaw and power have no on-screen axis, so their controls yield the virtual
                // binding alone.
                if (!axis) continue;
                switch (s.source) {
                case BindingSource::Key:
                    // Keys ease in and out; the pad answers as it is pressed.
                    t.add(InputBinding::key(static_cast<K>(s.code), target, axis, sign).ramped(keyRamp));
                    break;
                case BindingSource::PadAxis:
                    t.add(InputBinding::padAxis(static_cast<GamepadAxis>(s.code), target, axis, sign));
                    break;
                case BindingSource::PadButton:
                    t.add(InputBinding::padButton(static_cast<P>(s.code), target, axis, sign));
                    break;
                }
            }
        }
    }
    // Input's own axes (menus read them) stay on the arrows and WASD whatever the flying keys are.
    for (K k : {K::RightArrow, K::D})
        t.add(InputBinding::key(k, BindingTarget::Input, "Horizontal", 1));
    // Neither keyRamp nor the pitch sign is applied to these menu bindings: the up arrow stays +1
    // on "Vertical" even with invert pitch on.
    for (K k : {K::LeftArrow, K::A})
        t.add(InputBinding::key(k, BindingTarget::Input, "Horizontal", -1));
    for (K k : {K::UpArrow, K::W})
        t.add(InputBinding::key(k, BindingTarget::Input, "Vertical", 1));
    for (K k : {K::DownArrow, K::S})
        t.add(InputBinding::key(k, BindingTarget::Input, "Vertical", -1));
    return t;
}

} // namespace engine
