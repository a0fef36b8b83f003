#pragma once
// The two tables of named axes and buttons the game reads: the on-screen axis package
// (steering buttons, virtual joystick) and the virtual-input package (touch buttons, tilt).
namespace engine {

enum class InputPackage { OnScreen, Virtual };

} // namespace engine
