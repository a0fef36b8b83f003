#pragma once
// Keys, pointer, touches and tilt, as of this frame. Game code only reads; the platform and
// tests feed through the second half. Positions are pixels, origin at the bottom-left.
// Down/up flags are true for the one frame in which the change was fed.
#include <string_view>

#include "engine/input/GamepadCode.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class InputBindings;

class Input {
  public:
    static bool getKey(KeyCode k);
    static bool getKeyDown(KeyCode k);
    static bool getKeyUp(KeyCode k);
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons 0 left, 1 right, 2 middle.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch getTouch(int i); // an out-of-range index gives a touch with fingerId -1

    // Gravity in g, screen frame: x right, y up the screen, z out of the screen towards the
    // player. (0, 0, 0) when the device has no sensor.
    static Vector3 acceleration();

    // The connected pads added up: sticks -1..1 (y up) after their dead zone, triggers 0..1.
    static float getGamepadAxis(GamepadAxis a);
    static bool getGamepadButton(GamepadButton b);

    // "Mouse X", "Mouse Y": pointer movement this frame (0.1 per pixel); "Mouse ScrollWheel";
    // "Horizontal", "Vertical": what the binding table puts there (arrow keys or WASD). All in
    // [-1, 1]; other names read 0.
    static float getAxis(std::string_view name);
    // The running program's table from keys and pad controls to the packages' axes and
    // buttons; edit it to remap a control (needs a runtime).
    static InputBindings& bindings();
    static constexpr float kMouseAxisPerPixel = 0.1f;
    // Desktop settings the platform reads as it reports the pads and the mouse: the share of
    // a stick's travel that does nothing, and whether the mouse's place in the window steers
    // like the left stick. They outlive runtimes, as a player's settings do.
    static void setPadDeadZone(float share);
    static float padDeadZone();
    static void setMouseAsStick(bool on);
    static bool mouseAsStick();

    static int screenWidth();
    static int screenHeight();

    // ---- feeding side (platform, tests)
    static void setKey(KeyCode k, bool held);
    static void setGamepadAxis(GamepadAxis a, float value);
    static void setGamepadButton(GamepadButton b, bool held);
    static void setMousePosition(Vector2 p);
    static void setMouseButton(int button, bool held);
    // Position and the held mask (bit 0 left, 1 right, 2 middle) at once.
    static void setMouse(Vector2 p, int buttonMask);
    static void addMouseScroll(Vector2 d);
    static void touchBegan(int fingerId, Vector2 p);
    static void touchMoved(int fingerId, Vector2 p);
    static void touchEnded(int fingerId, Vector2 p);
    static void touchCanceled(int fingerId);
    static void setAcceleration(Vector3 a);
    static void setScreenSize(int w, int h);
    // Lets go of everything held (focus lost).
    static void releaseAll();
};

} // namespace engine
