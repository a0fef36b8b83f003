#pragma once
// The career level scene (scene number 2, "career"): the level controller, the 25 level
// objects with their managers and routes, the nine aircraft, cameras, screens and sounds.
#include <string>

namespace engine {
class SceneManager;
}

namespace content {

class CareerScene {
  public:
    static constexpr int kSceneNumber = 2;
    static constexpr const char* kSceneName = "career";
    static constexpr int kLevels = 25;

    // `careerTable` is the path of data/career.json.
    static void registerScenes(engine::SceneManager& scenes, std::string careerTable);
    // Builds the scene into the scene being built (or the active one).
    static void build(const std::string& careerTable);
    // Where the game's level tables live.
    static std::string defaultCareerTable();
};

} // namespace content
