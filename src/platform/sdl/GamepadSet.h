#pragma once
// The connected gamepads, through SDL's game-controller mapping (so every known pad reads
// as the same layout). Sticks come with a round dead zone (the player's setting); the first
// pad connected drives.
#include <vector>

struct _SDL_GameController;

namespace platform {

struct GamepadState {
    float leftX = 0, leftY = 0;              // -1..1, y up
    float rightX = 0, rightY = 0;            // -1..1, y up
    float leftTrigger = 0, rightTrigger = 0; // 0..1
    bool a = false, b = false, x = false, y = false;
    bool leftShoulder = false, rightShoulder = false;
    bool start = false, back = false, leftStick = false, rightStick = false;
    bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
};

class GamepadSet {
  public:
    static constexpr float kDeadZone = 0.15f;

    GamepadSet() = default;
    GamepadSet(const GamepadSet&) = delete;
    GamepadSet& operator=(const GamepadSet&) = delete;
    ~GamepadSet() { closeAll(); }

    // Opens every pad already connected (SDL's game controller part must be started).
    void openAll();
    // From SDL_CONTROLLERDEVICEADDED (device index) and ...REMOVED (instance id).
    void added(int deviceIndex);
    void removed(int instanceId);
    void closeAll();
    int count() const { return int(pads_.size()); }

    GamepadState state() const;
    // Rumbles every pad that can; false when none could (no pad, or no motors).
    bool rumble(float strength, int milliseconds);

    // A round dead zone rescaled so the stick still reaches 1 at full deflection, each axis
    // clamped to [-1, 1].
    static void applyDeadZone(float& x, float& y, float deadZone = kDeadZone);

  private:
    std::vector<_SDL_GameController*> pads_;
};

} // namespace platform
