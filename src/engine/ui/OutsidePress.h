#pragma once
// A press on a button or a push of a slider from outside the game (the autopilot, a scripted
// menu run), with the player's rules, noted on the input tape by the object's path so a
// replay can press the same control at the same moment. The game's own presses (keyboard
// shortcuts, focus) call Button::click directly: they follow from recorded keys.
#include <string>

namespace engine {

class Button;
class GameObject;
class Slider;

class OutsidePress {
  public:
    static bool click(Button& b);
    static void setValue(Slider& s, float v);

    // "Canvas/Hud/GearUp": the names from the root down.
    static std::string pathOf(const GameObject& g);
    // The first object, in the order of allGameObjects(), whose path is `path`.
    static GameObject* findPath(const std::string& path);
};

} // namespace engine
