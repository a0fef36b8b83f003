#pragma once
// The pictures the weather's particles are drawn with: a cumulus puff (a cluster of soft
// round heaps over a flatter base, bright on top, grey below) and a thin tapered rain drop
// for streaks. Made once per process and shared.
#include <memory>

namespace engine {
class Material;
class ParticleSystem;
} // namespace engine

namespace content {

class WeatherSprites {
  public:
    static const std::shared_ptr<engine::Material>& cloudPuff();
    static const std::shared_ptr<engine::Material>& rainStreak();
    // Draws a falling system's drops as streaks `width` metres wide, as long as the way each
    // falls in `seconds`.
    static void drawAsStreaks(engine::ParticleSystem& ps, float width = 0.08f, float seconds = 0.035f);
};

} // namespace content
