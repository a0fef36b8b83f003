#pragma once
// The one numbering of all levels, the game modes and the scene numbers they load. Every
// place that turns a mode into a level range or a scene number reads it from here.
#include <cstdint>

namespace state {

// Stored in "modedb".
enum class GameMode : int32_t { Career = 0, Race = 1, Rescue = 2 };

struct LevelRange {
    int32_t first;
    int32_t last; // the last level of the mode: no next level after it
    constexpr bool contains(int32_t level) const { return level >= first && level <= last; }
    constexpr int32_t count() const { return last - first + 1; }
};

inline constexpr LevelRange kCareerLevels{0, 24};
inline constexpr LevelRange kRaceLevels{25, 35};
inline constexpr LevelRange kRescueLevels{37, 46};
// Belongs to no level; its unlock key is written when race level 35 is completed.
inline constexpr int32_t kNoLevelIndex = 36;

inline constexpr int32_t kMenuScene = 1; // "mainmenu"
inline constexpr int32_t kCareerScene = 2;
inline constexpr int32_t kRaceScene = 3;
inline constexpr int32_t kRescueScene = 4;
inline constexpr const char* kMenuSceneName = "mainmenu";

// Aircraft numbers in garage order; aircraft 1 is always owned.
inline constexpr int32_t kFirstAircraft = 1;
inline constexpr int32_t kLastAircraft = 9;
inline constexpr int32_t kAircraftCount = kLastAircraft - kFirstAircraft + 1;
constexpr bool isAircraftNumber(int32_t n) {
    return n >= kFirstAircraft && n <= kLastAircraft;
}

// A sticker index meaning "no sticker on that part".
inline constexpr int32_t kNoSticker = 16;

// Mode of a stored "modedb" value; false for values that name no mode.
constexpr bool modeFromStored(int32_t stored, GameMode& out) {
    if (stored < 0 || stored > 2) return false;
    out = static_cast<GameMode>(stored);
    return true;
}

constexpr LevelRange levelRange(GameMode m) {
    switch (m) {
    case GameMode::Race:
        return kRaceLevels;
    case GameMode::Rescue:
        return kRescueLevels;
    default:
        return kCareerLevels;
    }
}

constexpr int32_t sceneNumber(GameMode m) {
    switch (m) {
    case GameMode::Race:
        return kRaceScene;
    case GameMode::Rescue:
        return kRescueScene;
    default:
        return kCareerScene;
    }
}

} // namespace state
