#pragma once
// The landscape's sun (or moon): one directional light from the look.
#include "content/landscape/LandscapeLook.h"

namespace engine {
class GameObject;
}

namespace content {

class SunBuilder {
  public:
    static engine::GameObject& build(engine::GameObject& parent, const LandscapeLook& look);
};

} // namespace content
