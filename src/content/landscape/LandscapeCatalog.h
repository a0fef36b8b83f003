#pragma once
// The landscapes of the game by name: "coast", "mountains", "city", "desert", "night".
// Each is a scene that the level managers load additively by that name.
#include <string>
#include <string_view>
#include <vector>

#include "content/landscape/LandscapeParams.h"

namespace content {

class LandscapeCatalog {
  public:
    static const std::vector<LandscapeParams>& all();
    static const LandscapeParams* find(std::string_view name);
    static std::vector<std::string> names();
    // Scene number of a landscape scene (they sit after the menu and level scenes).
    static int sceneNumber(std::string_view name);
    static constexpr int kFirstSceneNumber = 100;
};

} // namespace content
