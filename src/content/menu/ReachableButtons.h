#pragma once
// The buttons a player could press right now: shown, interactable, and not covered by
// anything drawn over their middle (a dialog, a lock, the loading screen). The keyboard focus
// and the scripted driver both go by this, so neither can press what a player could not.
#include <string_view>
#include <vector>

namespace engine {
class Button;
}

namespace content {

class ReachableButtons {
  public:
    // In reading order: top row first, left to right.
    static std::vector<engine::Button*> all();
    static engine::Button* find(std::string_view name);
    static bool reachable(engine::Button& b);
};

} // namespace content
