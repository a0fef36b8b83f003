#pragma once
// The career level scene (scene number 2, "career"): the level controller, the 25 level
// objects with their managers and routes, the nine aircraft, cameras, screens and sounds;
// and until the real menu exists a small menu scene (number 1, "mainmenu").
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
    // The placeholder menu: a title and a button that opens the career.
    static void buildMenu();
    // What the menu writes once per installation: aircraft 1, 500 coins, sound and vibration on.
    static void writeFirstRunValues();
    // Where the game's level tables live.
    static std::string defaultCareerTable();
};

} // namespace content
