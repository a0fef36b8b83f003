#pragma once
// How a force or torque handed to a Rigidbody is read: a force over the step (scaled by mass),
// an acceleration over the step (mass ignored), an impulse (once, scaled by mass) or a
// velocity change (once, mass ignored).
namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

} // namespace engine
