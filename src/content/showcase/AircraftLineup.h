#pragma once
// A picture scene: the nine aircraft side by side on an apron, in garage order, for the
// README and for a designer checking that each one reads at a glance.
namespace engine {
class SceneManager;
}

namespace content {

inline constexpr int kAircraftLineupSceneNumber = 91;
inline constexpr const char* kAircraftLineupSceneName = "aircraft-lineup";

void registerAircraftLineup(engine::SceneManager& scenes);

} // namespace content
