#pragma once
// The landscapes as scenes, registered by name ("coast", "mountains", "city", "desert",
// "night") under scene numbers from LandscapeCatalog::kFirstSceneNumber. A level manager
// loads its landscape additively by name; the landscape then leaves the sky, fog and ambient
// light to the level scene (which takes them from LandscapeLook, see applyLook). Opened on
// its own (skyhop --scene coast) it sets its own look and adds a preview camera.
#include <string_view>

namespace engine {
class GameObject;
class SceneManager;
} // namespace engine

namespace content {

struct LandscapeLook;
struct WeatherEntry;

void registerLandscapes(engine::SceneManager& scenes);

// Builds the named landscape into the scene being built (or the active one); null for an
// unknown name.
engine::GameObject* buildLandscape(std::string_view name);

// Sets the render settings (sky material, fog, ambient light) to a landscape's look, with a
// level's weather on top when given.
void applyLook(const LandscapeLook& look, const WeatherEntry* weather = nullptr);

} // namespace content
