/*
 * Builds one ControlsConfig from three layers, the defaults, the stored numbers and the controls
 * file, and hands it to the running input. load() starts from stored(), lets the file override it
 * and writes the file's settings back, so they last even if a line is later taken out of the file.
 * apply() is a separate step that passes on only the bindings, the pad dead zone and the mouse
 * stick.
 */
#include "app/DesktopSettings.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/ControlsFile.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"

namespace app {
namespace {

using engine::Prefs;

// A stored number within [lo, hi], or nothing when absent or out of range (logged).
std::optional<int> storedIn(const char* key, int lo, int hi) {
    if (!Prefs::hasKey(key)) return std::nullopt;
    const int v = Prefs::getInt(key);
    if (v < lo || v > hi) {
        engine::Log::warning(engine::Log::cat("settings: ", key, " = ", v, " is out of range (", lo, " to ",
                                              hi, "); the default is used"));
        return std::nullopt;
    }
    return v;
}

// Rounds rather than cuts, so a share of 0.456 is stored as 46.
int percent(float share) {
    return static_cast<int>(std::lround(share * 100.0f));
}

} // namespace

engine::ControlsConfig DesktopSettings::stored() {
    engine::ControlsConfig c = engine::ControlsConfig::defaults();
    if (auto v = storedIn(kInvertPitch, 0, 1)) c.invertPitch = *v == 1;
    if (auto v = storedIn(kMouseStick, 0, 1)) c.mouseStick = *v == 1;
    if (auto v = storedIn(kFullScreen, 0, 1)) c.fullScreen = *v == 1;
    if (auto v = storedIn(kShowFps, 0, 1)) c.showFps = *v == 1;
    // A stored 250 becomes 0.25, while 2001 is out of range and leaves the default in place.
    if (auto v = storedIn(kKeyRampMs, 0, 2000)) c.keyRamp = static_cast<float>(*v) / 1000.0f;
    if (auto v = storedIn(kPadDeadZonePct, 0, 90)) c.padDeadZone = static_cast<float>(*v) / 100.0f;
    if (auto v = storedIn(kRenderScalePct, 50, 100)) c.renderScale = static_cast<float>(*v) / 100.0f;
    return c;
}

engine::ControlsConfig DesktopSettings::load(const std::string& dataDir) {
    engine::ControlsConfig c = stored();
    const std::filesystem::path path = std::filesystem::path(dataDir) / kControlsFile;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // Something to edit, documenting every action and setting; failing to write it only
        // means the player has no template.
        std::ofstream out(path);
        // Written from the stored settings, not the plain defaults, so the new file agrees with
        // what this run uses.
        if (out) out << engine::ControlsFile::format(c);
        return c;
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Catches a file that could not be opened. An empty one sets the fail bit on text, not on in,
    // and so still goes to parse().
    if (!in) {
        engine::Log::warning(
            engine::Log::cat("settings: cannot read ", path.string(), "; the default controls are used"));
        return c;
    }
    const engine::ControlsFileResult r = engine::ControlsFile::parse(text.str());
    if (!r.ok()) {
        for (const std::string& e : r.errors)
            engine::Log::warning(engine::Log::cat("settings: ", path.string(), ": ", e));
        engine::Log::warning(engine::Log::cat(
            "settings: ", path.string(), " was ignored; the default controls are used until it is mended"));
        return c;
    }
    // Bindings come from the file. Each setting is optional in the result, and one the file leaves
    // out is reset below to its value in c.
    engine::ControlsConfig fromFile = r.config;
    // The file's settings win and are kept; the others stay as stored.
    auto keep = [](const char* key, int value) {
        // hasKey() is needed as well: a missing key may read as the very value to be kept, and
        // would then never be stored.
        if (Prefs::getInt(key) != value || !Prefs::hasKey(key)) Prefs::setInt(key, value);
    };
    if (r.invertPitch)
        keep(kInvertPitch, *r.invertPitch ? 1 : 0);
    else
        fromFile.invertPitch = c.invertPitch;
    if (r.mouseStick)
        keep(kMouseStick, *r.mouseStick ? 1 : 0);
    else
        fromFile.mouseStick = c.mouseStick;
    if (r.fullScreen)
        keep(kFullScreen, *r.fullScreen ? 1 : 0);
    else
        fromFile.fullScreen = c.fullScreen;
    if (r.showFps)
        keep(kShowFps, *r.showFps ? 1 : 0);
    else
        fromFile.showFps = c.showFps;
    if (r.keyRamp)
        keep(kKeyRampMs, static_cast<int>(std::lround(*r.keyRamp * 1000.0f)));
    else
        fromFile.keyRamp = c.keyRamp;
    if (r.padDeadZone)
        keep(kPadDeadZonePct, percent(*r.padDeadZone));
    else
        fromFile.padDeadZone = c.padDeadZone;
    // A scale of 0.756 is stored as 76 and so comes back as 0.76 once the file no longer gives it.
    if (r.renderScale)
        keep(kRenderScalePct, percent(*r.renderScale));
    else
        fromFile.renderScale = c.renderScale;
    return fromFile;
}

void DesktopSettings::apply(const engine::ControlsConfig& c) {
    // Edited in place, so the table's revision moves on and the input state rebuilds from it.
    engine::InputBindings& table = engine::Input::bindings();
    const engine::InputBindings wanted = c.bindings();
    // Emptied first, so bindings absent from the new config do not linger and a second call does
    // not double them.
    table.clear();
    for (const engine::InputBinding& b : wanted.all())
        table.add(b);
    engine::Input::setPadDeadZone(c.padDeadZone);
    engine::Input::setMouseAsStick(c.mouseStick);
}

} // namespace app
