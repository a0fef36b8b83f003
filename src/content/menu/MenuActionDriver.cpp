/*
 * Runs a list of text steps one after another, at most one per frame. The text is checked by
 * parse, handed over by attach, and then onUpdate offers the current step to tryStep until it
 * reports success. Steps must come from parse, because tryStep relies on its checks and does not
 * repeat them. A step that waits longer than stepTimeout ends the run as Failed, and line turns
 * the outcome into one line of text.
 */
#include "content/menu/MenuActionDriver.h"

#include <cstdlib>

#include "content/autopilot/HeadlessAutopilotRun.h"
#include "content/menu/ReachableButtons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/OutsidePress.h"
#include "game/state/LevelIndex.h"

namespace content {

using engine::GameObject;

// On failure, out holds the steps read before the bad one, so a caller should use it only after
// true.
bool MenuActionDriver::parse(std::string_view list, std::vector<std::string>& out, std::string& error) {
    out.clear();
    size_t start = 0;
    // With <= the loop also visits the end of the text, so a trailing comma as in "A," yields an
    // empty last step and is refused.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        std::string step(list.substr(start, comma - start));
        if (step.empty() || step == "?") {
            error = "empty step";
            return false;
        }
        if (step[0] == '=') {
            // Searching from the right lets a key contain colons: "=A:B:3" has the key "A:B" and
            // the value 3.
            const size_t colon = step.rfind(':');
            char* end = nullptr;
            // The order matters: strtol runs only once a colon, a key and some text after the
            // colon are known to exist, and it must then consume the rest of the step.
            if (colon == std::string::npos || colon < 2 || colon + 1 >= step.size() ||
                (std::strtol(step.c_str() + colon + 1, &end, 10), *end != '\0')) {
                error = "a saved-value step reads =KEY:WHOLE_NUMBER, not " + step;
                return false;
            }
        }
        if (step[0] == '@' && step != "@autopilot") {
            char* end = nullptr;
            const double s = step.rfind("@wait:", 0) == 0 ? std::strtod(step.c_str() + 6, &end) : -1.0;
            // An unknown @-step leaves end null and fails here first. Writing the range test as
            // !(s >= 0.0) also refuses NaN.
            if (!end || *end != '\0' || end == step.c_str() + 6 || !(s >= 0.0) || s > 3600.0) {
                error = "unknown step " + step + " (known: @wait:SECONDS, @autopilot)";
                return false;
            }
        }
        out.push_back(std::move(step));
        start = comma + 1;
    }
    return !out.empty();
}

// The object outlives scene loads and owns the driver, so the returned reference lasts as long as
// that object.
MenuActionDriver& MenuActionDriver::attach(std::vector<std::string> steps) {
    GameObject& g = GameObject::create("MenuActionDriver");
    GameObject::dontDestroyOnLoad(g);
    auto& d = g.addComponent<MenuActionDriver>();
    d.steps = std::move(steps);
    return d;
}

// Every state but Done takes the second form, so a list that is still running also reads as
// failed, with an empty reason. The step number counts from 1.
std::string MenuActionDriver::line() const {
    const std::string scene = engine::Runtime::current().scenes().activeScene().name;
    if (state_ == State::Done)
        return engine::Log::cat("menu-action=done steps=", steps.size(), " scene=", scene);
    return engine::Log::cat("menu-action=failed step=", index_ + 1, " of ", steps.size(), " (",
                            index_ < steps.size() ? steps[index_] : std::string(), ") scene=", scene, " ",
                            failure_);
}

// Returns true once the step is done. False means try again next frame, so a step that cannot be
// done yet must not leave half its work behind.
bool MenuActionDriver::tryStep(const std::string& step) {
    if (step == "@autopilot") {
        const int scene = engine::Runtime::current().scenes().activeScene().buildIndex;
        if (scene != state::kCareerScene && scene != state::kRaceScene && scene != state::kRescueScene)
            return false;
        // Renamed before it is destroyed, so that a lookup by name cannot meet the old object if
        // it lingers for a while.
        if (GameObject* old = GameObject::find("Autopilot")) {
            old->setName("Autopilot (done)");
            GameObject::destroy(old);
        }
        HeadlessAutopilotRun::attach();
        return true;
    }
    if (step.rfind("@wait:", 0) == 0) {
        const double now = engine::Time::unscaledTime();
        // The first try sets the deadline: "@wait:2" reached at time 10 waits until 12. A negative
        // value means no wait is running, which is why it is reset below for the next one.
        if (waitUntil_ < 0.0) waitUntil_ = now + std::strtod(step.c_str() + 6, nullptr);
        if (now < waitUntil_) return false;
        waitUntil_ = -1.0;
        return true;
    }
    if (step[0] == '=') {
        // In "=coins:500" the colon is at 6, so the key is the 5 characters after the equals sign.
        const size_t colon = step.rfind(':');
        return engine::Prefs::getInt(std::string_view(step).substr(1, colon - 1)) ==
               std::strtol(step.c_str() + colon + 1, nullptr, 10);
    }
    if (step[0] == '?') return GameObject::find(std::string_view(step).substr(1)) != nullptr;
    engine::Button* b = ReachableButtons::find(step);
    if (!b) return false;
    engine::Log::info("menu-action: pressing " + step);
    return engine::OutsidePress::click(*b);
}

void MenuActionDriver::onUpdate() {
    engine::InputTape::Scope tape(tapeSource_);
    if (state_ != State::Running) return;
    // At most one press a frame: each press changes what the next one can reach.
    if (index_ >= steps.size()) {
        state_ = State::Done;
        return;
    }
    if (tryStep(steps[index_])) {
        ++index_;
        // Cleared on each success, so the timeout applies to one step and not to the whole list.
        waited_ = 0.0;
        if (index_ >= steps.size()) state_ = State::Done;
        return;
    }
    waited_ += engine::Time::unscaledDeltaTime();
    if (waited_ > stepTimeout) {
        failure_ = "timed out";
        state_ = State::Failed;
    }
}

} // namespace content
