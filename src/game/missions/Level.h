#pragma once
// One per landscape: the automatic-landing approach path and the camera point of that landscape.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SplinePath;
}

class Level : public engine::Behaviour {
  public:
    static engine::Ref<Level> instance;

    engine::Ref<engine::SplinePath> path;
    engine::Ref<engine::GameObject> pointcam;
    bool newCam = false;
    engine::Ref<engine::GameObject> timeLine;

    // Puts the current aircraft on `path`; the aircraft's controller runs it.
    engine::Routine kk();

    static constexpr float kFollowSpeed = 90.0f;

  protected:
    void onAwake() override;
};
