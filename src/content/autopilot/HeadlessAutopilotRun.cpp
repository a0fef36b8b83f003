/*
 * Steps the game frame by frame with an autopilot object in the scene until an end window shows or
 * the simulated time runs out. run attaches the pilot, finds it again by its object name, and
 * polls the outcome it sees. The result keeps the failure reason, which line adds to its one-line
 * report.
 */
#include "content/autopilot/HeadlessAutopilotRun.h"

#include "content/autopilot/CareerAutopilot.h"
#include "content/race/RaceFailReason.h"
#include "content/career/FailReason.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cstdio>

namespace content {

std::string AutopilotResult::line(const char* mode, int level, int coins) const {
    char buf[160];
    std::snprintf(buf, sizeof buf, "outcome=%s level=%s:%d game_seconds=%.1f coins=%d",
                  completed ? "completed" : "failed", mode, level, gameSeconds, coins);
    std::string out = buf;
    // A run stopped by the time limit also prints as failed, but has no reason to add.
    if (!completed && !reason.empty()) out += " reason=\"" + reason + "\"";
    return out;
}

void HeadlessAutopilotRun::attach() {
    engine::GameObject& pilot = engine::GameObject::create("Autopilot");
    pilot.addComponent<CareerAutopilot>();
    engine::GameObject::dontDestroyOnLoad(pilot);
}

std::string HeadlessAutopilotRun::failReasonNow() {
    // A race is mostly lost to the others; a crash keeps the general reason.
    const std::string race = RaceFailReason::reasonNow();
    return race.empty() ? FailReason::text(FailReasonLabel::reasonNow()) : race;
}

AutopilotResult HeadlessAutopilotRun::run(engine::Runtime& rt, double limitSeconds, double frameSeconds) {
    attach();
    engine::GameObject* pilotObj = engine::GameObject::find("Autopilot");
    engine::Ref<CareerAutopilot> pilot(pilotObj ? pilotObj->getComponent<CareerAutopilot>() : nullptr);
    AutopilotResult r;
    // The limit counts simulated seconds, not real ones: 900 at 0.06 a frame is about 15000
    // frames.
    while (r.gameSeconds < limitSeconds) {
        rt.runFrame(frameSeconds);
        ++r.frames;
        r.gameSeconds += frameSeconds;
        // Looks every tenth frame, 0.6 game seconds at the default step, and not before the pilot
        // has left WaitForPlay.
        if (pilot && pilot->phase() != CareerAutopilot::Phase::WaitForPlay && r.frames % 10 == 0) {
            CareerAutopilot::Outcome o = pilot->seenOutcome();
            if (o == CareerAutopilot::Outcome::Completed) {
                r.completed = true;
                break;
            }
            if (o == CareerAutopilot::Outcome::Failed) {
                r.failed = true;
                r.reason = failReasonNow();
                break;
            }
        }
    }
    if (!r.completed && !r.failed) engine::Log::warning("autopilot: game-time limit reached");
    return r;
}

} // namespace content
