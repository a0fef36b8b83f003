#pragma once
// Plays the game from a list of steps, as a player would, for end-to-end runs: each step waits
// until it can be done and then does it. It survives scene loads, so one list can go from the
// menu into a level and back.
//
//   NAME          press the button NAME once a player could press it (shown, interactable,
//                 nothing over it)
//   ?PATH         wait until the object at PATH (a name or a slash path) is shown
//   =KEY:VALUE    wait until the saved value under KEY is VALUE
//   @wait:S       wait S seconds (unscaled: windows that stop game time do not stop it)
//   @autopilot    once a level scene is open, hand the aircraft to the autopilot
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/InputTape.h"

namespace content {

class MenuActionDriver : public engine::Behaviour {
  public:
    enum class State { Running, Done, Failed };

    std::vector<std::string> steps;
    double stepTimeout = 900.0; // seconds one step may wait

    // Splits "A,B,C"; false (with `error`) for an empty step or an unknown @-step.
    static bool parse(std::string_view list, std::vector<std::string>& out, std::string& error);
    // Adds the driver to a persistent object.
    static MenuActionDriver& attach(std::vector<std::string> steps);

    State state() const { return state_; }
    size_t stepIndex() const { return index_; }
    const std::string& failure() const { return failure_; }
    std::string line() const;

  protected:
    void onUpdate() override;

  private:
    bool tryStep(const std::string& step);
    State state_ = State::Running;
    size_t index_ = 0;
    double waited_ = 0.0;
    double waitUntil_ = -1.0;
    std::string failure_;
    int tapeSource_ = engine::InputTape::openSource("MenuActionDriver", true);
};

} // namespace content
