#pragma once
// Plays a replay: runs its frames with the recorded steps and feeds what was recorded at the
// moment it was recorded: the platform's input before its frame, a driver's writes from a
// stand-in that takes the driver's place in the frame (made where the driver was made). The
// input tape is locked meanwhile, so the backend's own keys, pointer, pads and pauses are
// shut out; the window still draws, paces and closes.
#include <functional>
#include <string>

#include "content/autopilot/HeadlessAutopilotRun.h"
#include "content/replay/ReplayFile.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Backend;
class PrefsStore;
class Runtime;
} // namespace engine

namespace content {

class ReplayPlayer {
  public:
    // Runs the replay's frames (at most `frameLimit`, negative: all of them) and calls
    // `afterFrame` with the number run so far after each; it returns false to stop. Returns
    // the frames run.
    static long long play(engine::Runtime& rt, engine::Backend& backend, const Replay& replay,
                          long long frameLimit, const std::function<bool(long long)>& afterFrame = {});
    // Plays a replay of a headless autopilot run and works out its outcome again, as the run did.
    static AutopilotResult playAutopilotRun(engine::Runtime& rt, engine::Backend& backend,
                                            const Replay& replay);

    // The stored values the run started from, in memory: a replay never touches the save.
    static std::unique_ptr<engine::PrefsStore> recordedPrefs(const Replay& replay);

    // Feeds one recorded input (through the locked tape).
    static void apply(const engine::TapeEvent& e);
    // The inputs of the frame being played that the driver `source` wrote.
    static void feedDriver(int source);
};

// Where a recorded driver was: feeds its writes in its place in the frame.
class ReplayStandIn : public engine::Behaviour {
  public:
    int source = 0;

  protected:
    void onUpdate() override { ReplayPlayer::feedDriver(source); }
};

// "final_position=x,y,z bits=XXXXXXXX,XXXXXXXX,XXXXXXXX": the player's aircraft, to the last bit
// (no aircraft: "final_position=none").
std::string finalPositionLine();

} // namespace content
