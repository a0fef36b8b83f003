#pragma once
// What the living world puts on the flying screen of every mode: the tilt picture shown while
// the tilt controls are new (20 s), the "PULL UP" notice that flashes when the low-flying
// assist lifts the aircraft (2 s), and the start card telling a player what lives in the
// landscapes (8 s; it also puts the time scale back to 1 when a level starts).
namespace engine {
class GameObject;
}

namespace content {

class LandscapeLifeNotices {
  public:
    static constexpr const char* kTiltImage = "Tilt Image";
    static constexpr const char* kPullUpNotice = "PullUpNotice";
    static constexpr const char* kStartCard = "LifeCard";

    // `panel`: the flying screen's panel; `tiltControls`: the object shown with the tilt scheme.
    static void build(engine::GameObject& panel, engine::GameObject& tiltControls);
};

} // namespace content
