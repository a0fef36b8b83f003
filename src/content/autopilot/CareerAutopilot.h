#pragma once
// Plays a career level as a person would: presses play, pushes the power slider and the
// throttle, takes off along the runway, flies to the glowing route marker, answers the gear
// prompts and the drop and landing-choice buttons it can see, and lands on the runway or the
// landing spot. It touches the game only through the input axes and the visible buttons and
// slider; what it reads is what the screen shows (the aircraft, the markers, the buttons).
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "content/autopilot/FlightDirector.h"
#include "content/autopilot/RooftopIndex.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputTape.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class AeroplaneController;

namespace engine {
class Button;
class GameObject;
class Slider;
} // namespace engine

namespace content {

class LandscapeInfo;

class CareerAutopilot : public engine::Behaviour {
  public:
    enum class Phase { WaitForPlay, TakeOff, Route, Approach, Rollout, Done };
    enum class Outcome { Running, Completed, Failed };

    FlightDirector director = [] {
        FlightDirector d;
        d.maxBankDeg = 28.0f;
        return d;
    }();
    float cruiseSpeed = 85.0f; // units per second
    float approachSpeed = 70.0f;
    // A race is flown faster; SKYHOP_AUTOPILOT_RACE_SPEED flies it like a careless pilot instead.
    float raceSpeed = std::getenv("SKYHOP_AUTOPILOT_RACE_SPEED")
                          ? std::strtof(std::getenv("SKYHOP_AUTOPILOT_RACE_SPEED"), nullptr)
                          : 110.0f;

    Phase phase() const { return phase_; }
    // Read off the screen: the mission-complete window, or the fail window or time-out offer.
    static Outcome outcome();
    // The same, from the windows found once.
    Outcome seenOutcome() { return windows_.outcome(); }
    // The level's end windows, found the first time they are asked about (a replay, which has
    // no autopilot, reads the outcome the same way).
    struct SeenWindows {
        engine::Ref<engine::GameObject> complete, fail, timeout;
        bool found = false;
        Outcome outcome();
    };
    const std::string& lastAction() const { return lastAction_; }

  protected:
    void onUpdate() override;

  private:
    void pressVisibleButtons();
    bool pressIfShown(const char* name);
    bool turnBackShown();
    void setPower(float v);
    void steer(const StickCommand& c);
    void neutral();
    bool landingTarget(engine::Vector3& touchdown, engine::Vector3& direction) const;
    void flyApproach(const engine::Vector3& touchdown, const engine::Vector3& dir);
    float groundBelow(const engine::Vector3& p) const;
    float wheelDrop(const AeroplaneController& plane) const;
    const LandscapeInfo* landscape() const;

    // What it writes and presses reaches the game through the input tape as its own source.
    int tapeSource_ = engine::InputTape::openSource("Autopilot", true);
    static constexpr int kLookEveryFrames = 8;
    static constexpr float kFlareHeight = 6.0f; // wheels over the runway when the flare starts
    mutable engine::Ref<LandscapeInfo> landscape_;
    mutable RooftopIndex rooftops_;
    mutable engine::ObjectHandle rooftopsFor_; // the landscape the index was made for
    long long frame_ = 0;
    std::vector<std::pair<std::string, engine::Ref<engine::Button>>> controls_;
    engine::Ref<engine::Slider> power_;
    engine::Ref<engine::GameObject> loading_, turnBack_;
    SeenWindows windows_;

    Phase phase_ = Phase::WaitForPlay;
    std::string lastAction_;
    bool approachAligned_ = false;
    bool extending_ = false;
    float waitAfterRoute_ = 0.0f;
    // How hard this aircraft turns: heading rate (rad/s) per unit of bank sine, learned in flight.
    float turnGain_ = 0.5f;
    float lastHeading_ = -1.0f;
    void learnTurn(const AircraftState& s);
    // The radius it flies at the director's bank at `speed`.
    float turnRadius(float speed) const;
    bool trace_ = std::getenv("SKYHOP_AUTOPILOT_TRACE") != nullptr;
    float nextTrace_ = 0.0f;
};

} // namespace content
