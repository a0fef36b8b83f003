#pragma once
// The player's controls as actions ("nose_down", "gear" ...) each on a list of keys and pad
// controls, plus the desktop settings that shape them (invert pitch, how fast keys ease in, the
// pads' dead zone ...). `bindings()` turns it into the one binding table the game reads; the
// defaults are the desktop layout the README lists (InputBindings::desktop() is built here).
#include <string>
#include <vector>

#include "engine/input/ControlNames.h"
#include "engine/input/InputBindings.h"

namespace engine {

// What an action moves: an axis of the two steering schemes' packages (by `sign`), or a
// virtual button.
struct ControlAction {
    const char* name;
    const char* what;         // a line of help for the controls file
    bool pitch;               // flipped by invert pitch
    float sign;               // +1 / -1 on its axes; 0 for a button action
    const char* onScreenAxis; // the button and joystick schemes' axis, or null
    const char* virtualAxis;  // the tilt scheme's (virtual-input) axis, or null
    const char* button;       // the virtual button, for a button action
};

struct ControlsConfig {
    struct Entry {
        std::string action;
        std::vector<ControlSource> sources;
    };
    std::vector<Entry> actions; // every action of `table()`, in its order
    bool invertPitch = false;
    float keyRamp = InputBindings::kKeyRamp; // seconds
    float padDeadZone = 0.15f;               // of a stick's travel
    bool mouseStick = false;                 // the mouse's place in the window steers like a stick
    bool fullScreen = false;
    float renderScale = 1.0f; // of the window's size, for the 3D picture
    bool showFps = false;

    static const std::vector<ControlAction>& table();
    static const ControlAction* action(const std::string& name);
    static ControlsConfig defaults();

    Entry* entry(const std::string& action);
    InputBindings bindings() const;
};

} // namespace engine
