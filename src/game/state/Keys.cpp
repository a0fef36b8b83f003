/*
 * Holds the key rules that need more than a plain read or write: range checks for aircraft
 * ownership, the choice of selected-level key, and the items that are open without any stored
 * value.
 */
#include "game/state/Keys.h"

#include "engine/core/Log.h"

namespace {
// Aircraft 1 has no key because it is always owned, so valid numbers are 2 to 9.
bool ownershipKeyExists(int32_t aircraft) {
    return aircraft >= 2 && aircraft <= state::kLastAircraft;
}
} // namespace

std::string Keys::planeKeyName(int32_t aircraft) {
    return "Plane" + std::to_string(aircraft);
}

int32_t Keys::Plane(int32_t aircraft) {
    if (!ownershipKeyExists(aircraft)) return 0;
    return engine::Prefs::getInt(planeKeyName(aircraft));
}

void Keys::setPlane(int32_t aircraft, int32_t v) {
    if (!ownershipKeyExists(aircraft)) {
        engine::Log::warning(
            engine::Log::cat("Keys: no ownership key for aircraft ", aircraft, ", not written"));
        return;
    }
    engine::Prefs::setInt(planeKeyName(aircraft), v);
}

std::string_view Keys::selectedLevelKey(state::GameMode m) {
    switch (m) {
    case state::GameMode::Race:
        return kRWhichLevel;
    case state::GameMode::Rescue:
        return kRescueLevels;
    default:
        return kWhichLevel;
    }
}

bool Keys::levelUnlocked(int32_t levelIndex) {
    // Levels 0, 25 and 37 open without reading their keys.
    if (levelIndex == state::kCareerLevels.first || levelIndex == state::kRaceLevels.first ||
        levelIndex == state::kRescueLevels.first)
        return true;
    // Exactly 1 unlocks a level, whereas any nonzero value counts as owning an aircraft.
    return UnlockKey(levelIndex) == 1;
}

bool Keys::aircraftOwned(int32_t aircraft) {
    if (aircraft == state::kFirstAircraft) return true;
    return Plane(aircraft) != 0;
}
