#pragma once
// The null backend: no window, no sound card, no events. Frames run on a simulated clock as
// fast as the machine allows, so tests, bots and benchmarks are repeatable. Its device is the
// null device (a FakeDevice: default facts, every request recorded and otherwise ignored).
#include <string>

#include "engine/backend/Backend.h"

namespace platform {

class HeadlessPlatform : public engine::Backend {
  public:
    explicit HeadlessPlatform(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

    bool open(engine::Runtime& rt) override;
    void close() override {}
    void pollEvents() override {}
    double waitForNextFrame() override { return frameSeconds_; }
    void renderTargetSize(int& width, int& height) const override { width = height = 0; }
    void present() override {}

    // Runs frames until `frames` have run (negative: until quit is requested).
    long long run(engine::Runtime& rt, long long frames);
    double frameSeconds() const { return frameSeconds_; }

  private:
    double frameSeconds_;
};

} // namespace platform
