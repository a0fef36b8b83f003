#include "content/replay/ReplayPlayer.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "content/autopilot/CareerAutopilot.h"
#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputTape.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenAxes.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/OutsidePress.h"
#include "engine/ui/Slider.h"
#include "game/flight/AeroplaneController.h"

namespace content {

using engine::TapeEvent;

namespace {

const ReplayFrame* g_frame = nullptr; // the frame being played
bool g_playPressed = false;           // a replayed press of the level's play button went through

// Unlocks the tape however the replay ends.
struct LockedTape {
    LockedTape() { engine::InputTape::setLocked(true); }
    ~LockedTape() { engine::InputTape::setLocked(false); }
};

// The codes come from a file and are checked against the enum's Count before the cast; apply()
// skips an input whose code fails.
template <class Enum> bool validCode(int32_t v) {
    return v >= 0 && v < static_cast<int32_t>(Enum::Count);
}

} // namespace

void ReplayPlayer::apply(const TapeEvent& e) {
    using K = TapeEvent::Kind;
    using engine::Input;
    // Has to live until the end of the function: play() keeps the tape locked, and this marks the
    // calls below as the replay's own input.
    engine::InputTape::Feeding feeding;
    const engine::Vector2 xy{e.x, e.y};
    switch (e.kind) {
    case K::Key:
        if (validCode<engine::KeyCode>(e.a)) Input::setKey(static_cast<engine::KeyCode>(e.a), e.b != 0);
        break;
    case K::PadAxis:
        if (validCode<engine::GamepadAxis>(e.a))
            Input::setGamepadAxis(static_cast<engine::GamepadAxis>(e.a), e.x);
        break;
    case K::PadButton:
        if (validCode<engine::GamepadButton>(e.a))
            Input::setGamepadButton(static_cast<engine::GamepadButton>(e.a), e.b != 0);
        break;
    case K::MousePosition:
        Input::setMousePosition(xy);
        break;
    case K::MouseButton:
        Input::setMouseButton(e.a, e.b != 0);
        break;
    case K::MouseScroll:
        Input::addMouseScroll(xy);
        break;
    case K::TouchBegan:
        Input::touchBegan(e.a, xy);
        break;
    case K::TouchMoved:
        Input::touchMoved(e.a, xy);
        break;
    case K::TouchEnded:
        Input::touchEnded(e.a, xy);
        break;
    case K::TouchCanceled:
        Input::touchCanceled(e.a);
        break;
    case K::Acceleration:
        Input::setAcceleration({e.x, e.y, e.z});
        break;
    case K::ScreenSize:
        // A size with a zero or negative side is skipped, leaving the earlier one in force.
        if (e.a > 0 && e.b > 0) Input::setScreenSize(e.a, e.b);
        break;
    case K::ReleaseAll:
        Input::releaseAll();
        break;
    case K::Pause:
        engine::Runtime::current().sendApplicationPause(e.b != 0);
        break;
    case K::OnScreenAxis:
        engine::OnScreenAxes::setAxis(e.name, e.x);
        break;
    case K::OnScreenButton:
        engine::OnScreenAxes::setButton(e.name, e.b != 0);
        break;
    case K::VirtualAxis:
        engine::VirtualInput::setAxis(e.name, e.x);
        break;
    case K::VirtualButton:
        engine::VirtualInput::setButton(e.name, e.b != 0);
        break;
    case K::Click:
    case K::SliderValue: {
        // The path may lead to nothing if the replay has drifted from the recording. Both branches
        // then only warn, and playing continues.
        engine::GameObject* g = engine::OutsidePress::findPath(e.name);
        if (e.kind == K::Click) {
            if (auto* b = g ? g->getComponent<engine::Button>() : nullptr) {
                // The flag is set only when click() reports success, so a press that didn't go
                // through doesn't start the outcome checks.
                if (engine::OutsidePress::click(*b) && g->name() == "Play") g_playPressed = true;
            } else
                engine::Log::warning("replay: no button " + e.name +
                                     " to press; the replay goes its own way");
        } else if (auto* s = g ? g->getComponent<engine::Slider>() : nullptr) {
            engine::OutsidePress::setValue(*s, e.x);
        } else {
            engine::Log::warning("replay: no slider " + e.name + " to move; the replay goes its own way");
        }
        break;
    }
    case K::SourceOpened: {
        engine::GameObject& g = engine::GameObject::create(e.name);
        g.addComponent<ReplayStandIn>().source = e.a;
        if (e.b) engine::GameObject::dontDestroyOnLoad(g);
        break;
    }
    }
}

void ReplayPlayer::feedDriver(int source) {
    // g_frame is set only while play() is inside runFrame(), so a call at another time feeds
    // nothing.
    if (!g_frame) return;
    for (const auto& [s, e] : g_frame->during)
        if (s == source) apply(e);
}

long long ReplayPlayer::play(engine::Runtime& rt, engine::Backend& backend, const Replay& replay,
                             long long frameLimit, const std::function<bool(long long)>& afterFrame) {
    // Held for the whole call, so each way out of the loop unlocks the tape again.
    LockedTape locked;
    long long n = 0;
    for (const ReplayFrame& f : replay.frames) {
        // Tested before the frame, so a limit of 0 runs none and a negative limit runs them all.
        if (rt.quitRequested() || (frameLimit >= 0 && n >= frameLimit)) break;
        // The frame as engine::runOneFrame runs it, with the recorded input for the machine's.
        backend.pollEvents();
        // These must go in before runFrame(), since the recorded run had them in place when this
        // frame started.
        for (const TapeEvent& e : f.before)
            apply(e);
        int w = 0, h = 0;
        backend.renderTargetSize(w, h);
        // Without a drawable area only the rendering is turned off; the frame still runs, so none
        // of the recorded steps is lost.
        const bool target = w > 0 && h > 0;
        if (target) rt.subsystem<engine::RenderSystem>().setTargetSize(w, h);
        rt.setRendering(target);
        g_frame = &f;
        rt.runFrame(f.step);
        g_frame = nullptr;
        ++n;
        backend.present();
        // n already counts the frame just run, so the first call gets 1.
        if (afterFrame && !afterFrame(n)) break;
        // A window keeps its pace; the step is the recorded one.
        if (n < static_cast<long long>(replay.frames.size())) backend.waitForNextFrame();
    }
    return n;
}

AutopilotResult ReplayPlayer::playAutopilotRun(engine::Runtime& rt, engine::Backend& backend,
                                               const Replay& replay) {
    AutopilotResult r;
    CareerAutopilot::SeenWindows windows;
    // Cleared because a replay played earlier in the same program may have left it set.
    g_playPressed = false;
    size_t i = 0;
    play(rt, backend, replay, -1, [&](long long n) {
        r.frames = n;
        // The callback runs once per frame, so i stays at n - 1 and picks the step of the frame
        // just run; the sum is recorded time, not time on the clock.
        r.gameSeconds += replay.frames[i++].step;
        // The run looked at the screen every tenth frame once the level was playing (before, the
        // end windows are still being set up) and stopped at the first outcome.
        if (g_playPressed && n % 10 == 0 && !r.completed && !r.failed) {
            const CareerAutopilot::Outcome o = windows.outcome();
            if (o == CareerAutopilot::Outcome::Completed) r.completed = true;
            if (o == CareerAutopilot::Outcome::Failed) {
                r.failed = true;
                r.reason = HeadlessAutopilotRun::failReasonNow();
            }
        }
        // Playing goes on after the outcome is known, so the frame count and the seconds cover all
        // the frames that ran.
        return true;
    });
    return r;
}

std::unique_ptr<engine::PrefsStore> ReplayPlayer::recordedPrefs(const Replay& replay) {
    auto store = std::make_unique<engine::MemoryPrefsStore>();
    for (const auto& [key, value] : replay.initialPrefs)
        if (value) store->setInt(key, *value);
    return store;
}

// The decimals are rounded to three places and can hide a small drift, so the raw bits are printed
// beside them: 1.0 shows as 1.000 and 3f800000.
std::string finalPositionLine() {
    AeroplaneController* plane = AeroplaneController::instance.get();
    if (!plane) return "final_position=none";
    const engine::Vector3 p = plane->transform().position();
    uint32_t bits[3];
    const float v[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i)
        std::memcpy(&bits[i], &v[i], 4);
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "final_position=%.3f,%.3f,%.3f bits=%08" PRIx32 ",%08" PRIx32 ",%08" PRIx32, p.x, p.y, p.z,
                  bits[0], bits[1], bits[2]);
    return buf;
}

} // namespace content
