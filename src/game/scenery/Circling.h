#pragma once
// A flock's flight: drifting along its own axes while it turns about one of them, it flies a
// circle. Worked out in closed form, so a flock nobody saw for a while can be put where its
// flight would have taken it, in one step.
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace scenery {

class Circling {
  public:
    // Whether drifting by `velocity` (per second, own axes) while turning by `degPerSecond` (own
    // axes) flies a closed circle: a turn about one axis only, the drift across that axis.
    static bool closes(const engine::Vector3& velocity, const engine::Vector3& degPerSecond);
    static float radius(const engine::Vector3& velocity, const engine::Vector3& degPerSecond);
    // The middle of the circle the object flies as it stands now.
    static engine::Vector3 centre(const engine::Transform& t, const engine::Vector3& velocity,
                                  const engine::Vector3& degPerSecond);
    // Moves and turns the object as `seconds` of that flight would.
    static void fly(engine::Transform& t, const engine::Vector3& velocity,
                    const engine::Vector3& degPerSecond, double seconds);
};

} // namespace scenery
