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
    static void drawAsStreaks(engine::ParticleSystem& ps, float width = 0.11f, float seconds = 0.035f);
    // Draws a system's particles as cumulus puffs, each cut down to the part of the picture the
    // puff fills (about half of its square is empty sky).
    static void drawAsPuffs(engine::ParticleSystem& ps);
    // That part, in the picture's 0..1 coordinates from the bottom-left.
    static constexpr float kPuffLeft = 0.03f, kPuffRight = 0.97f, kPuffBottom = 0.175f, kPuffTop = 0.785f;
};

} // namespace content
