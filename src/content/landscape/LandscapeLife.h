#pragma once
// What lives in a landscape besides its ground and buildings: spinning beacons and runway
// lamps at every airfield, a lighthouse on a sea shore, a waterfall on a mountain side, bird
// flocks and grazing herds placed by their spawners, a scenery aircraft that crashes into
// its marked site, the low-flying zones of the pull-up assist, and the clouds and rain that
// the level chooses.
#include "content/landscape/LandscapeLayout.h"

namespace engine {
class GameObject;
}

namespace content {

class LandscapeLife {
  public:
    static engine::GameObject& build(engine::GameObject& parent, const LandscapeLayout& layout);

    // Where the scenery aircraft comes down, and how long it flies before it gets there.
    static constexpr float kSceneryAircraftSpeed = 55.0f;
    static constexpr float kSceneryAircraftFlight = 25.0f; // seconds
};

} // namespace content
