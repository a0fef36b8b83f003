#pragma once
// The race level scene (scene number 3, "race"): the level controller, the eleven race level
// objects with their managers, courses and opponents, the nine aircraft, the cameras, the race
// screens and the sounds. Built from data/race.json like the career scene from career.json.
#include <string>

namespace engine {
class SceneManager;
}

namespace content {

class RaceScene {
  public:
    static constexpr int kSceneNumber = 3;
    static constexpr const char* kSceneName = "race";
    static constexpr int kLevels = 11;
    static constexpr int kFirstLevel = 25;

    static void registerScenes(engine::SceneManager& scenes, std::string raceTable);
    static void build(const std::string& raceTable);
    static std::string defaultRaceTable();
};

} // namespace content
