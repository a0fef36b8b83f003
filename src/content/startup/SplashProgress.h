#pragma once
// The splash's loading bar: the start-up steps that have answered and the splash delay fill the
// first part, the menu's asynchronous load the rest, so the bar only moves when work is done.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SplashScript;
namespace engine {
class Image;
}

namespace content {

class SplashProgress : public engine::Behaviour {
  public:
    engine::Ref<SplashScript> splash;
    engine::Ref<engine::Image> fill;
    float delaySeconds = 1.0f;

    float progress() const { return progress_; }

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    float started_ = 0.0f;
    float progress_ = 0.0f;
};

} // namespace content
