#pragma once
// The landscape's fire site: a burnt patch, fire and smoke effects, and a striped mast that
// marks it from afar. The fire zones of a level ("fireon", the "Drop" checkpoint) sit on it.
#include "content/landscape/LandscapeLayout.h"

namespace engine {
class GameObject;
}

namespace content {

class FireSiteBuilder {
  public:
    static engine::GameObject& build(engine::GameObject& parent, const LandscapeLayout& layout);
};

} // namespace content
