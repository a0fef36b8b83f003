#pragma once
// A whole screen that says one thing (a level table that was refused, say) before the program
// closes: a title and the message, nothing to press.
#include <string>

namespace engine {
class SceneManager;
}

namespace content {

class MessageScreen {
  public:
    static constexpr const char* kSceneName = "message";
    static constexpr int kSceneNumber = 90;
    // Registers the scene that shows `title` over `message`.
    static void registerScene(engine::SceneManager& scenes, std::string title, std::string message);
    static void build(const std::string& title, const std::string& message);
};

} // namespace content
