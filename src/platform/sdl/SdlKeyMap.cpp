/*
 * Translates a key number from SDL into the engine's KeyCode. Runs of keys that SDL numbers
 * consecutively are converted by offset arithmetic first, and the remaining supported keys go
 * through a switch. Nothing is stored between calls, so the result depends on the argument alone.
 */
#include "platform/sdl/SdlKeyMap.h"

#include <SDL.h>

namespace platform {

using engine::KeyCode;

KeyCode keyFromScancode(int sc) {
    // The offset works only while KeyCode keeps its letters consecutive and in alphabetical order:
    // SDL_SCANCODE_D is 3 past SDL_SCANCODE_A, so it gives KeyCode::A + 3. The digit, keypad and
    // function key ranges below rely on the same match.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return KeyCode(int(KeyCode::A) + (sc - SDL_SCANCODE_A));
    // SDL orders the number row 1..9 then 0.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return KeyCode(int(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc == SDL_SCANCODE_0) return KeyCode::Alpha0;
    // The keypad is numbered like the number row, 1 to 9 and then 0, so its zero also needs a test
    // of its own.
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return KeyCode(int(KeyCode::Keypad1) + (sc - SDL_SCANCODE_KP_1));
    if (sc == SDL_SCANCODE_KP_0) return KeyCode::Keypad0;
    // SDL numbers F13 to F24 in a separate block, so they miss this range and end as None.
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return KeyCode(int(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
    // Keypad Enter stays distinct from Return, so code that accepts either has to check both.
    case SDL_SCANCODE_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDL_SCANCODE_KP_PLUS:
        return KeyCode::KeypadPlus;
    case SDL_SCANCODE_KP_MINUS:
        return KeyCode::KeypadMinus;
    case SDL_SCANCODE_UP:
        return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
        return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
        return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
        return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
        return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
        return KeyCode::Tab;
    case SDL_SCANCODE_DELETE:
        return KeyCode::Delete;
    case SDL_SCANCODE_INSERT:
        return KeyCode::Insert;
    case SDL_SCANCODE_HOME:
        return KeyCode::Home;
    case SDL_SCANCODE_END:
        return KeyCode::End;
    case SDL_SCANCODE_PAGEUP:
        return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
        return KeyCode::PageDown;
    case SDL_SCANCODE_LSHIFT:
        return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
        return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
        return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
        return KeyCode::RightAlt;
    case SDL_SCANCODE_COMMA:
        return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD:
        return KeyCode::Period;
    case SDL_SCANCODE_MINUS:
        return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS:
        return KeyCode::Equals;
    case SDL_SCANCODE_SLASH:
        return KeyCode::Slash;
    case SDL_SCANCODE_BACKSLASH:
        return KeyCode::Backslash;
    case SDL_SCANCODE_SEMICOLON:
        return KeyCode::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
        return KeyCode::Quote;
    case SDL_SCANCODE_LEFTBRACKET:
        return KeyCode::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
        return KeyCode::RightBracket;
    case SDL_SCANCODE_GRAVE:
        return KeyCode::BackQuote;
    // Shares a KeyCode with the Escape key, so the game cannot tell the two apart.
    case SDL_SCANCODE_AC_BACK:
        return KeyCode::Escape; // a phone's back button
    // Also catches SDL_SCANCODE_UNKNOWN, values outside SDL's range and unlisted keys such as Caps
    // Lock.
    default:
        return KeyCode::None;
    }
}

} // namespace platform
