#pragma once
// What the three level scenes (career, race, rescue) build the same way around their own HUD
// and managers: the flown aircraft wired to the screens, the cameras, the scene's sounds, the
// level controller, the flags a manager takes from its table row and the screens every
// manager shares.
//
// A level scene shows one level with one aircraft, and the next level loads the scene again,
// so only the aircraft the store says is flown is built (the garage's models belong to the
// menu); the others stay empty entries, which the managers already treat as "not there".
#include <memory>
#include <vector>

#include "content/career/CareerCameras.h"
#include "content/career/CareerHud.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class LevelController;
class LevelRun;

namespace content {

struct LevelEntry;

struct LevelFleet {
    // By aircraft number, entry 0 unused: the flown aircraft (inactive until its manager places
    // it), every other entry empty.
    std::vector<engine::Ref<engine::GameObject>> planes;
    CareerCameras cams;
    int flown = 0; // the aircraft number built, 0 when the store names none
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
    // A rain of streaks, hidden: the race and rescue scenes' weather.
    static engine::Ref<engine::GameObject> simpleRain();
};

} // namespace content
