#pragma once
// Runs the open career level under the autopilot without a window, as fast as the machine
// allows, until the level is completed or failed or the game-time limit passes.
#include <string>

namespace engine {
class Runtime;
}

namespace content {

struct AutopilotResult {
    bool completed = false;
    bool failed = false;
    double gameSeconds = 0.0; // simulated seconds
    long long frames = 0;
    std::string reason; // why it failed, as the fail window says it
    // "outcome=completed|failed level=<mode>:<shown number> game_seconds=... coins=..."
    std::string line(const char* mode, int level, int coins) const;
    std::string line(int level, int coins) const { return line("career", level, coins); }
};

class HeadlessAutopilotRun {
  public:
    // Adds the autopilot (it survives the scene load) and runs frames of `frameSeconds`.
    static AutopilotResult run(engine::Runtime& rt, double limitSeconds = 900.0,
                               double frameSeconds = kFrameSeconds);
    // Three physics steps a frame: the autopilot still steers about 17 times a second.
    static constexpr double kFrameSeconds = 0.06;
    // Puts the autopilot in charge of the windowed run (it plays like the headless one).
    static void attach();
    // Why the level failed, as the fail window says it now.
    static std::string failReasonNow();
};

} // namespace content
