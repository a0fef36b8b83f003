#include "content/aircraft/AircraftTuning.h"

namespace content {

namespace {

using engine::Color;

// Light aircraft sit on soft, grippy wheels; the heavy ones on stiffer, larger ones.
// radius, travel, spring, damper, rolling grip, sideways grip, rolling brake
constexpr WheelTuning kLightWheels{0.32f, 0.30f, 40.0f, 5.0f, 1.0f, 2.0f, 0.5f};
constexpr WheelTuning kMediumWheels{0.40f, 0.35f, 55.0f, 7.0f, 1.0f, 2.0f, 0.7f};
constexpr WheelTuning kHeavyWheels{0.55f, 0.40f, 75.0f, 10.0f, 1.0f, 2.0f, 1.1f};

// The flight model's masses are arcade units: with full power (50, the power slider at 1) every
// aircraft lifts off at 90..100 units per second, the light ones within 300 m, the airliner and
// the freighter within 650 m. Angular drag is multiplied by the forward speed in flight, so it
// sets how briskly an aircraft stops rolling and pitching; the effects set how hard it turns.
// The airliner and the freighter carry far more inertia than their mass says (long fuselage, wide
// wings), so their effects are larger: they still turn at about a third of a light aircraft's
// rate on the same bank, wide enough to feel heavy and tight enough to follow a career route.
//
// Each row:
//   number, object, name, airframe, gear kind, jet, gear doors, paint colour, trim colour,
//   mass, drag, angular drag, centre of mass,
//   lift, roll, pitch, yaw, banked-turn, aerodynamic effect, throttle change speed, power,
//   wheels, engine pitch low..high
const std::array<AircraftTuning, AircraftTable::kCount> kTable = {{
    {1, "FokerOBJ", "Skylark", AirframeType::SinglePropLowWing, GearKind::Foker, false, false,
     Color::rgb8(236, 236, 228), Color::rgb8(200, 40, 40),
     1.00f, 0.20f, 0.06f, {0, -0.25f, 0.4f}, 0.0020f, 1.00f, 1.00f, 0.20f, 0.50f, 0.020f, 0.30f, 40, kLightWheels,
     0.70f, 1.60f},
    {2, "TwoFanOBJ", "Twin Otterly", AirframeType::TwinFanHighWing, GearKind::TwoFan, false, false,
     Color::rgb8(250, 214, 60), Color::rgb8(40, 60, 120),
     1.15f, 0.22f, 0.05f, {0, -0.35f, 0.3f}, 0.0021f, 0.90f, 0.90f, 0.20f, 0.50f, 0.020f, 0.30f, 40, kMediumWheels,
     0.60f, 1.40f},
    {3, "m2jet", "Swift Jet", AirframeType::SmallJet, GearKind::Foker, true, false,
     Color::rgb8(70, 110, 190), Color::rgb8(240, 240, 240),
     0.95f, 0.16f, 0.06f, {0, -0.2f, 0.3f}, 0.0019f, 1.20f, 1.10f, 0.22f, 0.55f, 0.022f, 0.35f, 40, kLightWheels,
     0.90f, 1.90f},
    {4, "BoiengOBJ", "Stratoliner", AirframeType::Airliner, GearKind::Boieng, true, false,
     Color::rgb8(245, 245, 250), Color::rgb8(30, 90, 170),
     1.60f, 0.18f, 0.03f, {0, -0.5f, 1.0f}, 0.0022f, 1.20f, 1.50f, 0.15f, 1.50f, 0.018f, 0.25f, 40, kHeavyWheels,
     0.50f, 1.20f},
    {5, "germanObj", "Falke", AirframeType::VintageFighter, GearKind::Foker, false, false,
     Color::rgb8(110, 125, 80), Color::rgb8(230, 200, 60),
     1.00f, 0.19f, 0.06f, {0, -0.25f, 0.5f}, 0.0020f, 1.15f, 1.05f, 0.22f, 0.55f, 0.021f, 0.32f, 40, kLightWheels,
     0.65f, 1.70f},
    {6, "objp6", "Meadowlark", AirframeType::Biplane, GearKind::Fixed, false, false,
     Color::rgb8(200, 50, 50), Color::rgb8(245, 235, 210),
     0.90f, 0.24f, 0.07f, {0, -0.2f, 0.4f}, 0.0022f, 1.10f, 1.00f, 0.25f, 0.55f, 0.020f, 0.30f, 40, kLightWheels,
     0.75f, 1.55f},
    {7, "objp7", "Baron Twin", AirframeType::TwinPropBusiness, GearKind::be20, false, false,
     Color::rgb8(240, 240, 240), Color::rgb8(20, 120, 90),
     1.10f, 0.20f, 0.05f, {0, -0.3f, 0.4f}, 0.0020f, 0.95f, 0.95f, 0.20f, 0.50f, 0.020f, 0.30f, 40, kMediumWheels,
     0.65f, 1.50f},
    {8, "objp8", "Citation Dash", AirframeType::BusinessJet, GearKind::Foker, true, true,
     Color::rgb8(225, 225, 232), Color::rgb8(150, 30, 60),
     1.20f, 0.17f, 0.045f, {0, -0.3f, 0.6f}, 0.0021f, 0.95f, 0.95f, 0.18f, 0.50f, 0.020f, 0.30f, 40, kMediumWheels,
     0.85f, 1.80f},
    {9, "objp9", "Hauler", AirframeType::CargoFourProp, GearKind::Boieng, false, false,
     Color::rgb8(150, 160, 150), Color::rgb8(60, 60, 60),
     1.50f, 0.23f, 0.035f, {0, -0.5f, 0.8f}, 0.0023f, 1.20f, 1.50f, 0.15f, 1.50f, 0.018f, 0.25f, 40, kHeavyWheels,
     0.50f, 1.25f},
}};

} // namespace

const std::array<AircraftTuning, AircraftTable::kCount>& AircraftTable::all() { return kTable; }

const AircraftTuning* AircraftTable::find(int number) {
    if (number < 1 || number > kCount) return nullptr;
    return &kTable[static_cast<size_t>(number - 1)];
}

} // namespace content
