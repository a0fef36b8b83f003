#pragma once
// Where input from outside the game enters it, in one stream: raw keys, pointer, touches,
// pads and tilt fed by the platform, the axis and button values a driver (the autopilot, a
// scripted menu run) writes straight into the input packages, the buttons and sliders such a
// driver presses, and the application pause. A listener (the replay recorder) hears each of
// them in the order they happen; while a replay plays the tape is locked and only the
// replay's own feeding gets through, so the machine's real keyboard cannot disturb it.
//
// A driver is a source: it opens one when it is attached (noted in the stream at that point)
// and marks its writes with it, so a replay can put a stand-in exactly where the driver was
// and feed its writes at the same moment of the frame. Source 0 is the platform, between
// frames.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct TapeEvent {
    enum class Kind : uint8_t {
        Key = 1,        // a: KeyCode, b: held
        PadAxis,        // a: GamepadAxis, x: value
        PadButton,      // a: GamepadButton, b: held
        MousePosition,  // x, y
        MouseButton,    // a: button, b: held
        MouseScroll,    // x, y
        TouchBegan,     // a: finger, x, y
        TouchMoved,     // a: finger, x, y
        TouchEnded,     // a: finger, x, y
        TouchCanceled,  // a: finger
        Acceleration,   // x, y, z
        ScreenSize,     // a: width, b: height
        ReleaseAll,     //
        Pause,          // b: paused
        OnScreenAxis,   // name, x
        OnScreenButton, // name, b: held
        VirtualAxis,    // name, x
        VirtualButton,  // name, b: held
        Click,          // name: the button's object path
        SliderValue,    // name: the slider's object path, x: value
        SourceOpened,   // a: the new source, b: it survives scene loads, name: its object's name
    };
    static constexpr uint8_t kLastKind = static_cast<uint8_t>(Kind::SourceOpened);

    Kind kind = Kind::Key;
    int32_t a = 0, b = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::string name;
};

class InputTapeListener {
  public:
    virtual ~InputTapeListener() = default;
    // `source` is the driver whose update made the write (0: from outside any driver).
    virtual void onTapeEvent(const TapeEvent& e, int source) = 0;
};

class InputTape {
  public:
    // At most one listener; null stops listening. Also starts the source count afresh.
    static void setListener(InputTapeListener* l);
    // While locked, only writes made inside a Feeding scope are let in.
    static void setLocked(bool locked);
    static bool locked();

    // Every feeding function asks first: false means drop the write (the tape is locked).
    // Otherwise the listener hears it.
    static bool admit(const TapeEvent& e);
    static bool admit(TapeEvent::Kind k, int32_t a = 0, int32_t b = 0, float x = 0, float y = 0, float z = 0);
    static bool admitNamed(TapeEvent::Kind k, std::string_view name, float x, int32_t b = 0);

    // A driver being attached (called as its component is made, on an object of that name):
    // its number, noted in the stream.
    static int openSource(std::string_view objectName, bool keepOnLoad);
    static int currentSource();

    // The writes of a driver's update.
    class Scope {
      public:
        explicit Scope(int source);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        int previous_;
    };
    // The replay's own writes, let through a locked tape.
    class Feeding {
      public:
        Feeding();
        ~Feeding();
        Feeding(const Feeding&) = delete;
        Feeding& operator=(const Feeding&) = delete;
    };
};

} // namespace engine
