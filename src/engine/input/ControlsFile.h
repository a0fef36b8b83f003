#pragma once
// The plain text file a player edits to change the controls (controls.ini in the save folder):
//
//   [controls]
//   nose_down = Up, W, PadLeftY, PadDpadUp     # one action a line, its keys and pad controls
//   gear = G, PadY
//   [settings]
//   invert_pitch = yes                         # yes/no, on/off, true/false, 1/0
//   key_ramp = 0.35                            # seconds a key takes to move its axis all the way
//
// An action left out keeps its default keys; a line names every control of its action. Text
// after '#' or ';' is a comment. A file with any error is ignored whole and every error is
// reported with its line, so a typo never leaves the player with half a layout.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ControlsConfig.h"

namespace engine {

struct ControlsFileResult {
    ControlsConfig config = ControlsConfig::defaults(); // the defaults when there are errors
    std::vector<std::string> errors;                    // "line 3: unknown key name \"Upp\""
    // The settings the file gives (so they can take the place of the stored ones).
    std::optional<bool> invertPitch, mouseStick, fullScreen, showFps;
    std::optional<float> keyRamp, padDeadZone, renderScale;
    bool ok() const { return errors.empty(); }
};

class ControlsFile {
  public:
    static ControlsFileResult parse(std::string_view text);
    // A file that documents every action with the controls of `c`, and every setting (left
    // commented out, so the stored settings keep their say until the player writes one).
    static std::string format(const ControlsConfig& c);
};

} // namespace engine
