#pragma once
// Builds one of the nine aircraft: the model, its sticker holders (the first three children:
// left wing, right wing, tail, sixteen stickers each, all hidden), the camera anchor tagged
// "CAMOBJ", and, depending on the role, the body, colliders, wheels and the flight kit.
//
//   Player  the aircraft a level flies: rigid body held kinematic until its gear component
//           releases it, colliders, three wheel colliders, flight model tuned from the
//           aircraft table, pilot input placed disabled, gear component of its kind with its
//           animators, propeller/exhaust, engine sound, control surfaces, gear sound tagged
//           "LGS", the finish tween (disabled) and the smoke point. Root tagged "Player".
//   Parked  the same body, colliders and wheels, held kinematic, without the flight kit.
//   Display the model, its animators and stickers only (the garage).
#include <array>

#include "content/aircraft/AircraftTuning.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
} // namespace engine

class AeroplaneController;
class AeroplaneUserControl4Axis;
class PA46;

namespace content {

enum class AircraftRole { Player, Parked, Display };

struct BuiltAircraft {
    engine::GameObject* root = nullptr;
    const AircraftTuning* tuning = nullptr;
    std::array<engine::GameObject*, 3> stickerHolders{}; // left wing, right wing, tail
    engine::GameObject* cameraAnchor = nullptr;
    float size = 0;     // the larger of length and span, metres: how far a camera stands off
    engine::Vector3 seat; // the pilot's eye, local to the root
    engine::Rigidbody* body = nullptr;          // Player, Parked
    AeroplaneController* controller = nullptr;  // Player
    AeroplaneUserControl4Axis* input = nullptr; // Player
    PA46* gear = nullptr;                       // Player
    engine::Animator* gearAnimator = nullptr;   // the kind's animator (be20: the right leg's)
};

class AircraftBuilder {
  public:
    // `number` 1..9 in garage order; another number logs a warning and builds aircraft 1.
    // The root is named after the garage object ("FokerOBJ", ...) and placed under `parent`.
    static BuiltAircraft build(int number, engine::GameObject* parent = nullptr,
                               AircraftRole role = AircraftRole::Player);

    // Puts the aircraft on its wheels at `ground` (a point of the surface), nose towards
    // `headingDeg` (0 = +z, 90 = +x); a tail-wheel aircraft sits tail down.
    static void placeOnGround(const BuiltAircraft& aircraft, const engine::Vector3& ground, float headingDeg);

    static constexpr int kStickersPerHolder = 16;
    static constexpr float kWheelRestFraction = 0.5f; // of the travel, at the resting load
};

} // namespace content
