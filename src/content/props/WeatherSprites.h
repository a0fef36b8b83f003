#pragma once
// The pictures the weather's particles are drawn with: a cumulus puff (a cluster of soft
// round heaps over a flatter base, bright on top, grey below) and a thin tapered rain drop
// for streaks. Made once per process and shared.
#include <memory>

namespace engine {
class Material;
}

namespace content {

class WeatherSprites {
  public:
    static const std::shared_ptr<engine::Material>& cloudPuff();
    static const std::shared_ptr<engine::Material>& rainStreak();
};

} // namespace content
