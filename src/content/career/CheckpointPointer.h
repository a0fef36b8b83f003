#pragma once
// Shows the way to the next checkpoint of the running level: a ring over it while it is in
// view, an arrow at the edge of the screen pointing towards it while it is not, its distance
// in metres beside either, and the rings passed of the route's total. Once the route is flown
// on a level that ends on the runway, it shows the way down: first to a point on the long
// final, then to the touchdown point ("LAND"). Sits on a HUD element that fills the screen;
// it builds its own parts.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Text;
}

namespace content {

class RouteHighlight;

class CheckpointPointer : public engine::Behaviour {
  public:
    // What a person reads off the pointer (for tests and the keyboard pilot).
    bool shown() const { return shown_; }
    bool onScreen() const { return onScreen_; }
    engine::Vector2 where() const { return where_; }  // reference units from the screen's middle
    float direction() const { return directionDeg_; } // arrow: degrees counter-clockwise from up
    int distance() const { return distance_; }
    int passed() const { return passed_; }
    int total() const { return total_; }
    bool landing() const { return landing_; } // leading to the runway, not to a ring
    bool onFinal() const { return final_; }

    static constexpr float kFinalLength = 1300.0f; // metres before the threshold the final starts
    static constexpr float kFinalHeight = 100.0f;  // over the runway there

  protected:
    void onAwake() override;
    void onLateUpdate() override;

  private:
    void countRings(engine::GameObject& route);
    bool landingTarget(engine::Vector3& out);
    engine::Ref<engine::GameObject> mark_, arrow_, count_;
    engine::Ref<engine::Text> distanceText_, countText_;
    engine::Ref<engine::GameObject> route_;
    std::vector<engine::Ref<engine::GameObject>> rings_;
    std::vector<bool> seen_;
    bool shown_ = false, onScreen_ = false, landing_ = false, final_ = false;
    engine::Vector2 where_;
    float directionDeg_ = 0;
    int distance_ = 0, passed_ = 0, total_ = 0;
};

} // namespace content
