#pragma once
// The desktop player's settings: the controls file (controls.ini in the save folder, written
// with every action and its keys on the first start so there is something to edit) and the
// settings kept in the store beside the progress, under keys of their own. A setting the file
// gives takes the place of the stored one and is stored; a file with errors is ignored whole,
// each error logged with its line.
#include <string>

#include "engine/input/ControlsConfig.h"

namespace app {

class DesktopSettings {
  public:
    static constexpr const char* kControlsFile = "controls.ini";
    // Store keys (whole numbers): on/off as 1/0, times in milliseconds, shares in percent.
    static constexpr const char* kInvertPitch = "DeskInvertPitch";
    static constexpr const char* kKeyRampMs = "DeskKeyRampMs";
    static constexpr const char* kPadDeadZonePct = "DeskPadDeadZonePct";
    static constexpr const char* kMouseStick = "DeskMouseStick";
    static constexpr const char* kFullScreen = "DeskFullScreen";
    static constexpr const char* kRenderScalePct = "DeskRenderScalePct";
    static constexpr const char* kShowFps = "DeskShowFps";

    // Needs the store open. Reads the stored settings, then the controls file in `dataDir`.
    static engine::ControlsConfig load(const std::string& dataDir);
    // The stored settings alone (absent or out-of-range keys read as the defaults).
    static engine::ControlsConfig stored();
    // Puts the bindings and the pad and mouse settings into the running input (needs a runtime).
    static void apply(const engine::ControlsConfig& c);
};

} // namespace app
