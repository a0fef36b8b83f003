/*
 * Translates control names to a source kind and code, and back. Three tables, for keys, pad axes
 * and pad buttons, hold the names at the position of their enum value, so a position found by
 * searching is the code itself. Parsing tries the keys, a few other spellings, the axes and then
 * the buttons, and the first match wins.
 */
#include "engine/input/ControlNames.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// clang-format off
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kKeyNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "KeypadEnter", "KeypadPlus", "KeypadMinus",
    "Up", "Down", "Left", "Right",
    "Space", "Enter", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "Comma", "Period", "Minus", "Equals", "Slash", "Backslash", "Semicolon", "Quote", "LeftBracket",
    "RightBracket", "BackQuote",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// The order must follow GamepadAxis. A name too few would still compile but leave a null pointer
// at the end for the search to read.
constexpr std::array<const char*, static_cast<size_t>(GamepadAxis::Count)> kPadAxisNames = {
    "PadLeftX", "PadLeftY", "PadRightX", "PadRightY", "PadLeftTrigger", "PadRightTrigger",
};
// Ordered as GamepadButton. The "Pad" prefix keeps these apart from the keys: "A" is a key, "PadA"
// a button.
constexpr std::array<const char*, static_cast<size_t>(GamepadButton::Count)> kPadButtonNames = {
    "PadA", "PadB", "PadX", "PadY", "PadLeftShoulder", "PadRightShoulder", "PadStart", "PadBack",
    "PadLeftStick", "PadRightStick", "PadDpadUp", "PadDpadDown", "PadDpadLeft", "PadDpadRight",
};
// clang-format on

bool sameName(std::string_view a, std::string_view b) {
    // Equal lengths are needed before the loop, which indexes both names by the size of the first.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Gives the position of the first match at or after `from`, or -1 when there is none.
template <size_t N> int find(const std::array<const char*, N>& names, std::string_view name, size_t from) {
    for (size_t i = from; i < N; ++i)
        if (sameName(names[i], name)) return static_cast<int>(i);
    return -1;
}

} // namespace

std::optional<ControlSource> ControlNames::parse(std::string_view name) {
    // Starting at 1 skips "None", so a player cannot bind the empty key by name.
    if (int k = find(kKeyNames, name, 1); k >= 0) return ControlSource{BindingSource::Key, k};
    // A few spellings people write for the same keys.
    if (sameName(name, "Return")) return ControlSource{BindingSource::Key, static_cast<int>(KeyCode::Return)};
    // The table spells these with "Ctrl", so the long form needs its own test.
    if (sameName(name, "LeftControl"))
        return ControlSource{BindingSource::Key, static_cast<int>(KeyCode::LeftControl)};
    if (sameName(name, "RightControl"))
        return ControlSource{BindingSource::Key, static_cast<int>(KeyCode::RightControl)};
    if (int a = find(kPadAxisNames, name, 0); a >= 0) return ControlSource{BindingSource::PadAxis, a};
    if (int b = find(kPadButtonNames, name, 0); b >= 0) return ControlSource{BindingSource::PadButton, b};
    return std::nullopt;
}

std::string ControlNames::name(ControlSource s) {
    // A negative code becomes a huge index, so it fails the size checks below and gives "?"
    // instead of reading before the table.
    const size_t i = static_cast<size_t>(s.code);
    switch (s.source) {
    case BindingSource::Key:
        return i < kKeyNames.size() ? kKeyNames[i] : "?";
    case BindingSource::PadAxis:
        return i < kPadAxisNames.size() ? kPadAxisNames[i] : "?";
    case BindingSource::PadButton:
        return i < kPadButtonNames.size() ? kPadButtonNames[i] : "?";
    }
    return "?";
}

} // namespace engine
