#pragma once
// Gives the services that work on their own schedule (due notifications) a turn about once a
// second of real time, at the end of a frame. The program creates it; tests need not.
#include "engine/core/Subsystem.h"

namespace engine {

class ServicesPump : public Subsystem {
  public:
    int order() const override { return 900; }
    void onFrameEnd() override;

  private:
    double lastPoll_ = -1.0;
};

} // namespace engine
