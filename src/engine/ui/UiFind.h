#pragma once
// Finding UI controls by object name or slash path ("HUD/Pause") — for tests, bots and the
// game's own wiring. Only active objects are found, as a player could only see those.
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class Button;
class Slider;
class Text;

class UiFind {
  public:
    static Button* button(std::string_view path);
    static Slider* slider(std::string_view path);
    static Text* text(std::string_view path);
    // Clicks the button with the player's rules (see Button::click). Logs and returns false
    // when there is no such active button.
    static bool click(std::string_view path);
    // The centre of the object's rectangle on the screen, to press it through Input.
    static Vector2 screenCenter(std::string_view path);
};

} // namespace engine
