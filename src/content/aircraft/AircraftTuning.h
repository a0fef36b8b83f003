#pragma once
// The nine aircraft of the garage: what each one is and how it flies. This is the table a
// designer edits; AircraftTuning.cpp holds the values, every aircraft in one row.
#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/state/LevelIndex.h"

namespace content {

// Which gear animation the aircraft has (the flags of its gear component).
enum class GearKind { Foker, TwoFan, Boieng, be20, Fixed };

// The body the model is made of.
enum class AirframeType {
    SinglePropLowWing, // trainer: one propeller in the nose, low wing
    TwinFanHighWing,   // utility: two propellers on a high wing
    SmallJet,          // trainer jet: one engine in the tail
    Airliner,          // two engines under a swept low wing
    VintageFighter,    // propeller fighter with a tail wheel
    Biplane,           // two wings, fixed tail-wheel gear
    TwinPropBusiness,  // two propellers on a low wing, T-tail
    BusinessJet,       // two engines at the tail, T-tail, gear doors
    CargoFourProp,     // four propellers on a high wing
};

struct WheelTuning {
    float radius;             // metres
    float suspensionDistance; // travel, metres
    float spring;             // per wheel, around the resting load
    float damper;
    float forwardStiffness;  // rolling grip (scales the forward friction curve)
    float sidewaysStiffness; // grip against sliding sideways
    // Rolling resistance, as a brake torque that always acts: above the wheels' motor torque
    // (0.18, set by the flight model), so a stopped aircraft stays put and a landing rolls out.
    float rollingBrake;
};

struct AircraftTuning {
    int number;             // garage order, 1..9
    const char* objectName; // the aircraft's object in the menu and the levels
    const char* displayName;
    AirframeType airframe;
    GearKind gear;
    bool jet;            // jet exhaust instead of propellers
    bool gearDoors;      // nose-gear doors swung by MyController
    engine::Color paint; // base colour of the paint scheme
    engine::Color trim;  // accent colour of the decal surfaces

    // Body.
    float mass;
    float drag;
    float angularDrag;            // multiplied by the forward speed in flight
    engine::Vector3 centerOfMass; // local, metres
    // Flight model (defaults of the flight model unless changed here).
    float lift;
    float rollEffect;
    float pitchEffect;
    float yawEffect;
    float bankedTurnEffect;
    float aerodynamicEffect;
    float throttleChangeSpeed;
    // Power before the first physics step; the power slider sets it afterwards.
    float maxEnginePower;
    WheelTuning wheels;
    // Sound.
    float engineLowPitch, engineHighPitch;
};

class AircraftTable {
  public:
    static constexpr int kCount = state::kAircraftCount;
    static const std::array<AircraftTuning, kCount>& all();
    // Row of aircraft `number` (1..9); null for other numbers.
    static const AircraftTuning* find(int number);
};

} // namespace content
