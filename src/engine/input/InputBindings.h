#pragma once
// The one table from keys and gamepad controls to the named axes and buttons the game reads.
// The platform reports only raw keys and pad values (Input's feeding side); every binding of
// a key or a pad control to an axis lives here, so remapping a key is an edit of this table
// (Input::bindings()), read from then on.
//
// An axis of a package gets, from its bindings: every held key or pad button adds its scale,
// but keys pointing the same way count once (Right and D together still read 1, and with
// Left held as well they read 0); every pad axis adds its value times its scale; the sum is
// clamped to [-1, 1] and adds to what the on-screen controls feed into the same axis. A
// button is held while any of its bindings is.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/GamepadCode.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class BindingSource : uint8_t { Key, PadAxis, PadButton };
// The on-screen package, the virtual-input package, or Input's own axes ("Horizontal" and
// "Vertical" of Input::getAxis).
enum class BindingTarget : uint8_t { OnScreen, Virtual, Input };

struct InputBinding {
    BindingSource source = BindingSource::Key;
    int code = 0; // a KeyCode, GamepadAxis or GamepadButton, by source
    BindingTarget target = BindingTarget::Virtual;
    std::string name;
    bool toButton = false; // holds the named button instead of moving an axis
    float scale = 1.0f;    // what a held key or pad button gives the axis; a pad axis is multiplied by it
    // Seconds a held key or pad button takes to move its axis all the way, and to let it go
    // again (real time); 0 moves it at once. A pad axis is analogue and never ramps.
    float ramp = 0.0f;

    static InputBinding key(KeyCode k, BindingTarget t, std::string axis, float scale);
    static InputBinding keyToButton(KeyCode k, BindingTarget t, std::string button);
    static InputBinding padAxis(GamepadAxis a, BindingTarget t, std::string axis, float scale = 1.0f);
    static InputBinding padButton(GamepadButton b, BindingTarget t, std::string axis, float scale);
    static InputBinding padButtonToButton(GamepadButton b, BindingTarget t, std::string button);
    InputBinding ramped(float seconds) const {
        InputBinding r = *this;
        r.ramp = seconds;
        return r;
    }
    bool operator==(const InputBinding&) const = default;
};

class InputBindings {
  public:
    // The desktop layout the README lists:
    //   roll   arrows left/right, A/D, left stick x, d-pad  -> on-screen "Horizontal1", virtual "Mouse X"
    //   pitch  arrows up/down, W/S, left stick y, d-pad     -> on-screen "Vertical1",   virtual "Mouse Y"
    //          (up pushes the stick forward: nose down, as on a real stick)
    //   yaw    Q/E, shoulder buttons                        -> virtual "Horizontal1"
    //   power  Shift or R up, Ctrl or F down, triggers      -> virtual "Vertical"
    //   brake  Space, pad B                                 -> virtual button "Fire1"
    //   and Input's own "Horizontal"/"Vertical": arrows or WASD.
    //   the flying buttons, virtual buttons: G or pad Y "Gear", X or pad X "Drop", V or pad
    //   Back "Camera", P "Pause" (Escape and pad Start pause too), T "FastForward",
    //   M "ManualLanding", L "AutomaticLanding", Enter or pad A "Play".
    // The keys of the flying axes ease in and out over kKeyRamp seconds, so a tap asks for a
    // little and a held key for the full deflection a moment later.
    static InputBindings desktop();
    static constexpr float kKeyRamp = 0.35f;

    const std::vector<InputBinding>& all() const { return bindings_; }
    void add(InputBinding b);
    // Takes every binding of one key or pad control out; returns how many there were.
    int removeSource(BindingSource source, int code);
    void clear();
    // Goes up with every edit, so the input state knows to rebuild what it derived.
    uint32_t revision() const { return revision_; }

  private:
    std::vector<InputBinding> bindings_;
    uint32_t revision_ = 0;
};

} // namespace engine
