#pragma once
// The rescue level scene (scene number 4, "rescue"): the level controller, the ten rescue level
// objects with their managers, the nine aircraft, the cameras, the rescue screens, the sounds,
// and for the chosen level its fire truck, relief crate, water curtains and landing cut-scene.
// Built from data/rescue.json like the career scene from career.json.
#include <string>

namespace engine {
class SceneManager;
}

namespace content {

class RescueScene {
  public:
    static constexpr int kSceneNumber = 4;
    static constexpr const char* kSceneName = "rescue";
    static constexpr int kLevels = 10;
    static constexpr int kFirstLevel = 37;

    static void registerScenes(engine::SceneManager& scenes, std::string rescueTable);
    static void build(const std::string& rescueTable);
    static std::string defaultRescueTable();
};

} // namespace content
