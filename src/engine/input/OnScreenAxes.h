#pragma once
// The on-screen axis package: named axes ("Horizontal1", "Vertical1" ...) and buttons fed by
// the scene's steering buttons (AxisHoldButton) and virtual joystick (VirtualJoystick). Every
// axis reads in [-1, 1]; one that nothing feeds reads 0. setAxis/setButton are for the
// platform and tests: a direct value that stays until changed and adds to the controls'.
#include <string_view>

namespace engine {

class OnScreenAxes {
  public:
    static float getAxis(std::string_view name);
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
    static bool axisExists(std::string_view name);

    static void setAxis(std::string_view name, float value);
    static void setButton(std::string_view name, bool held);
    static void registerAxis(std::string_view name);
};

} // namespace engine
