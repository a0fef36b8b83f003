#pragma once
// The null backend: no window, no sound card. Frames run on a simulated clock as fast as the
// machine allows, so tests, bots and benchmarks are repeatable.
#include <string>

namespace engine {
class Runtime;
}

namespace platform {

class HeadlessPlatform {
  public:
    explicit HeadlessPlatform(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}
    // Runs frames until `frames` have run (negative: until quit is requested).
    long long run(engine::Runtime& rt, long long frames);
    double frameSeconds() const { return frameSeconds_; }

  private:
    double frameSeconds_;
};

} // namespace platform
