#pragma once
// The cockpit camera: sits at the pilot's eye of the flying aircraft and looks where the
// aircraft looks (its nose, its bank, its pitch), so the view turns with the aircraft.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace content {

class CockpitView : public engine::Behaviour {
  public:
    // The pilot's eye of each aircraft number, local to its root (entry 0 unused).
    std::vector<engine::Vector3> seats;

  protected:
    void onEnable() override;
    void onLateUpdate() override;

  private:
    engine::Ref<engine::GameObject> aircraft_;
    engine::Vector3 seat_;
};

} // namespace content
