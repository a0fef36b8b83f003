#pragma once
// A developer's workbench over a landscape: the keyboard test spawners (I drops two markers at
// the "Respawn" points, Q launches a drifting marker, Space drops a short-lived box near the
// origin) around a camera that looks at them. They answer only in developer mode (--dev), so
// the scene is safe to open without it: the keys then do nothing.
#include "content/landscape/LandscapeLayout.h"

namespace engine {
class GameObject;
}

namespace content {

class LandscapeLifeDevTools {
  public:
    static constexpr const char* kSceneSuffix = "-dev";

    static engine::GameObject& build(const LandscapeLayout& layout);
};

} // namespace content
