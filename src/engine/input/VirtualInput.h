#pragma once
// The virtual-input package: named axes ("Mouse X", "Mouse Y", "Horizontal1", "Vertical" ...)
// and buttons ("Fire1" ...) fed by touch buttons (TouchAxisButton, TouchButton) and device
// tilt (TiltInput). Every axis reads in [-1, 1]; one that nothing feeds reads 0 (on a desktop
// "Mouse X" is not the pointer: the tilt scheme with no tilt stays neutral).
#include <string_view>

namespace engine {

class VirtualInput {
  public:
    static float getAxis(std::string_view name);
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
    static bool axisExists(std::string_view name);

    static void setAxis(std::string_view name, float value);
    static void setButton(std::string_view name, bool held);
    // Makes an axis known without feeding it (it reads 0 until something does).
    static void registerAxis(std::string_view name);
};

} // namespace engine
