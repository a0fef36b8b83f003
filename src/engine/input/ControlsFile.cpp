/*
 * Reads the controls text into a configuration and writes a configuration out as commented text.
 * Parsing works on a copy of the defaults and goes on after an error, so the player gets the full
 * list of mistakes, but the copy is handed over only if there were none. An action named in the
 * text gets a new control list, and the controls it takes are then removed from actions the text
 * leaves alone. Settings are also returned as optionals, which tells a setting that was written
 * from one left out.
 */
#include "engine/input/ControlsFile.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Returns a view into the caller's text, so it lasts only as long as that text does.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string o(s);
    for (char& c : o)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
}

// An empty result means the word was not understood, which the caller must keep apart from a plain
// "no".
std::optional<bool> parseBool(std::string_view v) {
    const std::string l = lower(v);
    if (l == "yes" || l == "on" || l == "true" || l == "1") return true;
    if (l == "no" || l == "off" || l == "false" || l == "0") return false;
    return std::nullopt;
}

std::optional<float> parseNumber(std::string_view v, float lo, float hi) {
    float f = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // The whole value has to be a number, so "0.5x" fails on the end check. NaN needs the isfinite
    // test because it would pass both range comparisons. The limits themselves are accepted.
    if (ec != std::errc{} || end != v.data() + v.size() || !std::isfinite(f) || f < lo || f > hi)
        return std::nullopt;
    return f;
}

std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

} // namespace

ControlsFileResult ControlsFile::parse(std::string_view text) {
    ControlsFileResult r;
    ControlsConfig c = ControlsConfig::defaults();
    enum class Section { None, Controls, Settings } section = Section::None;
    // Remembers which action and line first claimed a control, so that a second claim can name
    // both in its error.
    struct Taken {
        ControlSource source;
        std::string action;
        int line;
    };
    std::vector<Taken> taken; // controls named by the file so far
    std::vector<std::string> rebound;
    int lineNo = 0;
    auto error = [&](const std::string& what) {
        r.errors.push_back("line " + std::to_string(lineNo) + ": " + what);
    };
    // Each pass takes one line off the front of `text`. The lineNo test only lets an empty text
    // through once, and that pass then leaves at the break.
    while (!text.empty() || lineNo == 0) {
        ++lineNo;
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Either sign starts a comment anywhere in a line, so neither can be part of a value; the
        // semicolon key has to be written "Semicolon".
        if (const size_t hash = line.find_first_of("#;"); hash != std::string_view::npos)
            line = line.substr(0, hash);
        // Also removes the carriage return of a Windows line ending.
        line = trim(line);
        if (line.empty()) {
            if (text.empty()) break;
            continue;
        }
        if (line.front() == '[') {
            // For "[Controls]", 10 characters long, this takes 8 from position 1 and gives
            // "controls". Without a closing bracket the length is 0, so the name is empty and the
            // line ends up as an error. An unknown section leaves the previous one in force for
            // the lines below it.
            const std::string name =
                lower(trim(line.substr(1, line.size() >= 2 && line.back() == ']' ? line.size() - 2 : 0)));
            if (line.back() == ']' && name == "controls")
                section = Section::Controls;
            else if (line.back() == ']' && name == "settings")
                section = Section::Settings;
            else
                error("unknown section " + quoted(line) + " (there are [controls] and [settings])");
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            error("expected NAME = VALUE, got " + quoted(line));
            continue;
        }
        // Only the first '=' splits the line. The name is lowercased, while the value keeps its
        // case so that errors quote what the player wrote.
        const std::string name = lower(trim(line.substr(0, eq)));
        const std::string_view value = trim(line.substr(eq + 1));
        if (section == Section::None) {
            error("a line before any [controls] or [settings] section");
            continue;
        }
        if (section == Section::Settings) {
            // Stores only a value that could be read. A setting written twice is no error: the
            // later line wins.
            auto boolSetting = [&](std::optional<bool>& out) {
                if (auto b = parseBool(value))
                    out = *b;
                else
                    error(name + " needs yes or no, got " + quoted(value));
            };
            auto numberSetting = [&](std::optional<float>& out, float lo, float hi) {
                if (auto f = parseNumber(value, lo, hi))
                    out = *f;
                else {
                    char range[64];
                    // %g prints the limits briefly, as in "a number from 0.5 to 1".
                    std::snprintf(range, sizeof range, "a number from %g to %g", lo, hi);
                    error(name + " needs " + range + ", got " + quoted(value));
                }
            };
            if (name == "invert_pitch")
                boolSetting(r.invertPitch);
            else if (name == "mouse_stick")
                boolSetting(r.mouseStick);
            else if (name == "full_screen")
                boolSetting(r.fullScreen);
            else if (name == "show_fps")
                boolSetting(r.showFps);
            else if (name == "key_ramp")
                numberSetting(r.keyRamp, 0.0f, 2.0f);
            else if (name == "pad_deadzone")
                numberSetting(r.padDeadZone, 0.0f, 0.9f);
            else if (name == "render_scale")
                numberSetting(r.renderScale, 0.5f, 1.0f);
            else
                error("unknown setting " + quoted(name));
            continue;
        }
        // Searches the copied defaults, so the actions listed there are the ones a file may name.
        // The pointer stays good through the line's work because `actions` does not grow here.
        ControlsConfig::Entry* e = c.entry(name);
        if (!e) {
            error("unknown action " + quoted(name));
            continue;
        }
        // A repeated action is reported but still read on, so mistakes in its control list show up
        // in the same run.
        for (const std::string& a : rebound)
            if (a == name) error(quoted(name) + " is given twice");
        rebound.push_back(name);
        std::vector<ControlSource> sources;
        std::string_view rest = value;
        // Empty items between commas are skipped. An empty value is allowed: "gear =" leaves the
        // gear without any control.
        while (!rest.empty()) {
            const size_t comma = rest.find(',');
            const std::string_view item = trim(rest.substr(0, comma));
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            if (item.empty()) continue;
            const std::optional<ControlSource> s = ControlNames::parse(item);
            if (!s) {
                error("unknown key name " + quoted(item));
                continue;
            }
            // The lookup is not null here because each default action has a row in table(); a new
            // default without one would crash on this line. A stick on a button action is refused
            // because bindings() would drop it without a word.
            if (ControlsConfig::action(name)->button && s->source == BindingSource::PadAxis) {
                error(quoted(item) + " is a stick or trigger and cannot hold the button " + quoted(name));
                continue;
            }
            bool duplicate = false;
            // Compares kind and code, not spelling, so "up" and "UP" clash, and so does a key
            // listed twice on one line. Only controls named in the file count here; clashes with
            // defaults are settled after the loop.
            for (const Taken& t : taken)
                if (t.source == *s) {
                    error(quoted(item) + " is already bound to " + t.action + " (line " +
                          std::to_string(t.line) + ")");
                    duplicate = true;
                }
            if (duplicate) continue;
            taken.push_back({*s, name, lineNo});
            sources.push_back(*s);
        }
        // Replaces the default list instead of adding to it: "gear = H" gives up both G and PadY.
        e->sources = std::move(sources);
    }
    // A control the file moved to another action leaves its default place too, so it never
    // does two things at once.
    for (ControlsConfig::Entry& e : c.actions) {
        bool own = false;
        for (const std::string& a : rebound)
            own = own || a == e.action;
        // Actions named in the file must be skipped: their controls are all in `taken`, so the
        // erase below would empty them.
        if (own) continue;
        // With "brake = G" in the file, the gear loses G here and keeps PadY.
        std::erase_if(e.sources, [&](const ControlSource& s) {
            for (const Taken& t : taken)
                if (t.source == s) return true;
            return false;
        });
    }
    // All or nothing: settings that were read correctly are cleared too, so a caller cannot apply
    // half of a faulty file.
    if (!r.ok()) {
        r.invertPitch = r.mouseStick = r.fullScreen = r.showFps = std::nullopt;
        r.keyRamp = r.padDeadZone = r.renderScale = std::nullopt;
        return r; // config stays the defaults
    }
    // Each written setting goes into the configuration, while its optional in `r` stays set to
    // show that the file gave it.
    if (r.invertPitch) c.invertPitch = *r.invertPitch;
    if (r.mouseStick) c.mouseStick = *r.mouseStick;
    if (r.fullScreen) c.fullScreen = *r.fullScreen;
    if (r.showFps) c.showFps = *r.showFps;
    if (r.keyRamp) c.keyRamp = *r.keyRamp;
    if (r.padDeadZone) c.padDeadZone = *r.padDeadZone;
    if (r.renderScale) c.renderScale = *r.renderScale;
    r.config = std::move(c);
    return r;
}

// Lists each action with its controls and help text, then the settings as commented-out lines.
// Reading the text back therefore sets no settings until the player removes a '#'.
std::string ControlsFile::format(const ControlsConfig& c) {
    std::string o =
        "# Skyhop controls. One action a line: ACTION = KEY, KEY, PAD CONTROL ...\n"
        "# Key names: A..Z, 0..9, Up Down Left Right, Space Enter Escape Tab, LeftShift RightShift,\n"
        "# LeftCtrl RightCtrl, LeftAlt RightAlt, F1..F12, Keypad0..Keypad9, KeypadEnter ...\n"
        "# Pad: PadA PadB PadX PadY PadLeftShoulder PadRightShoulder PadBack PadStart PadDpadUp ...,\n"
        "# sticks and triggers PadLeftX PadLeftY PadRightX PadRightY PadLeftTrigger PadRightTrigger.\n"
        "# An action left out keeps its default keys. A file with an error is ignored whole\n"
        "# (the game says which line); delete this file to get the defaults back.\n\n[controls]\n";
    for (const ControlsConfig::Entry& e : c.actions) {
        // Null for an action outside the table; its help text is then left empty.
        const ControlAction* a = ControlsConfig::action(e.action);
        std::string line = e.action + " = ";
        for (size_t i = 0; i < e.sources.size(); ++i)
            line += (i ? ", " : "") + ControlNames::name(e.sources[i]);
        // Pads to column 56 so the help texts line up: "gear = G, PadY" is 14 characters and gets
        // 42 spaces. Longer lines are left as they are.
        while (line.size() < 56)
            line += ' ';
        o += line + " # " + (a ? a->what : "") + "\n";
    }
    char buf[1024];
    // The arguments must follow the order of the placeholders. Text beyond 1023 characters would
    // be cut off, so the buffer has to grow if the settings list does.
    std::snprintf(buf, sizeof buf,
                  "\n[settings]\n"
                  "# Settings written here take the place of the ones the game keeps; remove the '#'.\n"
                  "# invert_pitch = %s      # stick back: nose down\n"
                  "# key_ramp = %g        # seconds a key takes to move its axis all the way (0 to 2)\n"
                  "# pad_deadzone = %g    # of a stick's travel that does nothing (0 to 0.9)\n"
                  "# mouse_stick = %s       # the mouse's place in the window steers like a stick\n"
                  "# full_screen = %s\n"
                  "# render_scale = %g      # of the window's size for the 3D picture (0.5 to 1)\n"
                  "# show_fps = %s\n",
                  c.invertPitch ? "yes" : "no", c.keyRamp, c.padDeadZone, c.mouseStick ? "yes" : "no",
                  c.fullScreen ? "yes" : "no", c.renderScale, c.showFps ? "yes" : "no");
    return o + buf;
}

} // namespace engine
