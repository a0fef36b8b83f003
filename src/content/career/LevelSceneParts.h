#pragma once
// What the three level scenes (career, race, rescue) build the same way around their own HUD
// and managers: the flown aircraft wired to the screens, the cameras, the scene's sounds, the
// level controller, the flags a manager takes from its table row and the screens every
// manager shares.
//
// A level scene shows one level with one aircraft, and the next level loads the scene again,
// so only the aircraft the store says is flown is built (the garage's models belong to the
// menu); the others stay empty entries, which the managers already treat as "not there".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/career/CareerCameras.h"
#include "content/career/CareerHud.h"
#include "content/career/HudInputWatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class LevelController;
class LevelRun;

namespace content {

struct BuiltLevel;
struct LandscapeLayout;
struct LevelEntry;
struct LevelTableResult;

struct LevelFleet {
    // By aircraft number, entry 0 unused: the flown aircraft (inactive until its manager places
    // it), every other entry empty.
    std::vector<engine::Ref<engine::GameObject>> planes;
    CareerCameras cams;
    int flown = 0; // the aircraft number built, 0 when the store names none
};

// How a race or rescue scene makes its level objects, one per table row.
struct ModeLevels {
    const char* mode = ""; // names the mode in the log
    int firstLevel = 0, count = 0;
    int storedSlot = 0;           // only this level can start in this load of the scene
    float briefingSeconds = 0.0f; // the voiced briefing lasts this plus slot % 3 seconds
    uint32_t briefingSeed = 0;
    // Adds the mode's manager to a level object.
    std::function<LevelRun&(engine::GameObject& level, const LevelEntry* entry)> addManager;
    // What a manager takes from its row besides the shared flags.
    std::function<void(LevelRun& m, const LevelEntry& entry)> takeRow;
    // What only the stored level needs once it is built into the world.
    std::function<void(engine::GameObject& level, LevelRun& m, const LevelEntry& entry,
                       const std::shared_ptr<const LandscapeLayout>& layout, const BuiltLevel& built)>
        buildStored;
};

// By slot: the landscape of each level and the spawn points of the stored one.
struct ModeLevelSlots {
    std::vector<std::string> names;
    std::vector<engine::Ref<engine::GameObject>> sp1, sp2, sp34;
};

class LevelSceneParts {
  public:
    // The crash sound the aircraft carry, then the flown aircraft (Keys::currentplane()) with its
    // wheel relay, a start animator (disabled) and the HUD's objects, then the cameras.
    static LevelFleet buildFleet(const CareerHud& hud);
    // The checkpoint chime, the notification beep and the touchdown thump, found by their tags.
    static void levelSounds();
    // "LevelController" with the briefing and victory sounds and the windows' coin labels.
    static LevelController& levelController(const CareerHud& hud);
    // The briefing a level object gets: only the stored level's can play in this load of the
    // scene, so only that one is voiced; the others share a short silence.
    static std::shared_ptr<engine::AudioClip> briefing(bool stored, float seconds, uint32_t seed);
    // The flags a manager takes from its table row (the race's own flag is set by the race).
    static void takeFlags(LevelRun& m, const LevelEntry& entry);
    // The screens, cameras and aircraft every manager shares: the HUD's windows and buttons as
    // the level run names them, and the start animations of aircraft 1 to 8.
    static void wireShared(LevelRun& m, const CareerHud& hud, const LevelFleet& fleet);
    // The aircraft its manager does not place (aircraft `a` of `numbers`) waits on `spawn`.
    static void waitOn(const LevelFleet& fleet, std::initializer_list<int> numbers,
                       const engine::Ref<engine::GameObject>& spawn);
    // The look of a scene's rain.
    struct RainLook {
        float box = 90.0f; // the width and depth of the box the streaks fall through
        engine::Color color{0.7f, 0.75f, 0.9f, 0.6f};
        float speed = 40.0f, lifetime = 1.6f, rate = 900.0f;
    };
    // A rain of streaks falling through a box that rides over and ahead of the camera, hidden:
    // the race and rescue scenes' weather by default.
    static engine::Ref<engine::GameObject> simpleRain(const RainLook& look);
    static engine::Ref<engine::GameObject> simpleRain() { return simpleRain(RainLook{}); }

    // The flying screen follows the input in use (touch controls, the keys' line, the hints'
    // words for each input) and shows the player's coins.
    static HudInputWatch& watchInput(const CareerHud& hud, std::vector<HudInputWatch::Wording> wordings);
    // The take-off hint in the words of each input, as every mode shows it.
    static HudInputWatch::Wording takeOffWording(const CareerHud& hud);
    // The race and rescue flying screen: the input watch, the hints taking turns and the keys
    // pressing the on-screen buttons.
    static void wireInput(const CareerHud& hud, std::vector<HudInputWatch::Wording> wordings);
    // Every level camera's far distance follows the level.
    static void farClipCameras(const CareerCameras& cams);
    // The level objects of a race or rescue scene with their managers; the stored level's is
    // built into the world.
    static ModeLevelSlots buildModeLevels(LevelController& controller, const LevelTableResult& loaded,
                                          const std::string& table, const ModeLevels& levels);
};

} // namespace content
