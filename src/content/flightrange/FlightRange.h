#pragma once
// The flight test range: a flat landscape with one long runway, the take-off volume past its
// end, the in-level read-outs, power slider and gear buttons, a chase camera, the aircraft
// stored in "currentplane" (1 when none) ready to fly at the runway's start and one parked
// aircraft of each other gear kind on the apron beside it.
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class SceneManager;
} // namespace engine

namespace content {

struct FlightRangeLayout {
    static constexpr float kRunwayLength = 1800.0f; // along +z from the origin
    static constexpr float kRunwayWidth = 45.0f;
    static constexpr float kStartAlong = 40.0f; // where the flying aircraft waits
    static constexpr float kTakeOffVolumeAlong = 1850.0f;
    static constexpr float kApronX = -90.0f; // the parked aircraft's line
};

// Registers the scene "flight-range" (scene number kFlightRangeSceneNumber).
void registerFlightRange(engine::SceneManager& scenes);
// Builds it into the scene being built; returns the flying aircraft's root.
engine::GameObject* buildFlightRange();

inline constexpr int kFlightRangeSceneNumber = 90;
inline constexpr const char* kFlightRangeSceneName = "flight-range";

} // namespace content
