#pragma once
// What the devices reported, as of this frame, and the two packages' axis tables. The
// platform (or a test) writes raw keys, pointer, touches, pads and tilt between frames
// through Input's feeding functions; the binding table turns keys and pad controls into the
// packages' axes and buttons; game code reads it all through Input, OnScreenAxes and
// VirtualInput. This-frame flags (key and button down/up, touch phases, pointer deltas) are
// dropped at the end of every frame.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/input/GamepadCode.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputPackage.h"
#include "engine/input/internal/AxisTable.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class InputState : public Subsystem {
  public:
    static constexpr int kMaxTouches = 10;
    static constexpr int kMouseButtons = 3;

    // The running runtime's state, or null when nothing has been fed yet. Readers use this
    // so that reading never creates a service in the middle of a frame.
    static InputState* find();
    // Creates it when missing: for the feeding side.
    static InputState& get();

    InputState();
    ~InputState() override;
    int order() const override { return -1000; }
    void onFrameBegin() override;
    void onFrameEnd() override;
    void onApplicationPause(bool paused) override;

    // Keys
    bool key(KeyCode k) const { return keys_[index(k)].held; }
    bool keyDown(KeyCode k) const { return keys_[index(k)].down; }
    bool keyUp(KeyCode k) const { return keys_[index(k)].up; }
    bool anyKey() const;
    bool anyKeyDown() const;
    void setKey(KeyCode k, bool held);

    // Pointer (mouse)
    bool mouseButton(int i) const { return validButton(i) && mouse_[static_cast<size_t>(i)].held; }
    bool mouseButtonDown(int i) const { return validButton(i) && mouse_[static_cast<size_t>(i)].down; }
    bool mouseButtonUp(int i) const { return validButton(i) && mouse_[static_cast<size_t>(i)].up; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mousePosition_ - mouseFramePosition_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    void setMousePosition(Vector2 p);
    void setMouseButton(int i, bool held);
    void addMouseScroll(Vector2 d);

    // Touches
    int touchCount() const { return touchCount_; }
    Touch touch(int i) const;
    // True when touch i went down since the previous frame (a tap that ended already still counts).
    bool touchBeganThisFrame(int i) const;
    void touchBegan(int fingerId, Vector2 p);
    void touchMoved(int fingerId, Vector2 p);
    void touchEnded(int fingerId, Vector2 p);
    void touchCanceled(int fingerId);

    // Device tilt: gravity in g in the frame of the screen as shown (x right, y up the screen,
    // z out of the screen towards the player); lying face up reads (0, 0, -1).
    Vector3 acceleration() const { return acceleration_; }
    void setAcceleration(Vector3 a);

    // Gamepads (every connected pad added up, sticks after their dead zone).
    float padAxis(GamepadAxis a) const;
    bool padButton(GamepadButton b) const;
    void setPadAxis(GamepadAxis a, float value);
    void setPadButton(GamepadButton b, bool held);

    // The table from keys and pad controls to axes and buttons. Editing it through this
    // accessor takes effect at the next read.
    InputBindings& bindings() {
        bindingsDirty_ = true;
        return bindings_;
    }
    const InputBindings& bindings() const { return bindings_; }
    // Brings what the bindings feed up to date with the raw input; readers call it first.
    void syncBindings();
    // Input's own axes fed by the table ("Horizontal", "Vertical").
    float inputAxis(std::string_view name) const { return inputAxes_.axis(name); }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int w, int h);

    AxisTable& table(InputPackage p) { return p == InputPackage::OnScreen ? onScreen_ : virtual_; }
    const AxisTable& table(InputPackage p) const {
        return p == InputPackage::OnScreen ? onScreen_ : virtual_;
    }

    // Lets go of every key, button and touch (as the window losing focus does).
    void releaseAll();

  private:
    struct Flags {
        bool held = false, down = false, up = false;
    };
    struct TouchRecord {
        Touch t;
        bool began = false;
    };
    static size_t index(KeyCode k) {
        int i = static_cast<int>(k);
        return (i > 0 && i < static_cast<int>(KeyCode::Count)) ? static_cast<size_t>(i) : 0;
    }
    // One axis or button the bindings feed, with what this sync has gathered for it.
    struct BindingSlot {
        BindingTarget target;
        std::string name;
        bool button = false;
        int feed = -1; // opened the first time the slot has something to say
        float up = 0, down = 0, analog = 0;
        bool held = false;
    };
    static bool validButton(int i) { return i >= 0 && i < kMouseButtons; }
    static void press(Flags& f, bool held);
    int findTouch(int fingerId) const;
    AxisTable& bindingTable(BindingTarget t);
    bool sourceHeld(const InputBinding& b) const;
    // Pressed and let go again since the frame began (a key or pad button tapped between frames).
    bool sourceTapped(const InputBinding& b) const;
    void rebuildBindingSlots();

    std::array<Flags, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<Flags, kMouseButtons> mouse_{};
    Vector2 mousePosition_;
    Vector2 mouseFramePosition_;
    bool mouseSeen_ = false;
    Vector2 scroll_;
    std::array<TouchRecord, kMaxTouches> touches_{};
    int touchCount_ = 0;
    bool touchOverflowLogged_ = false;
    Vector3 acceleration_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> padAxes_{};
    std::array<bool, static_cast<size_t>(GamepadButton::Count)> padButtons_{};
    std::array<bool, static_cast<size_t>(GamepadButton::Count)> padPressed_{}; // went down this frame
    AxisTable onScreen_;
    AxisTable virtual_;
    AxisTable inputAxes_;
    InputBindings bindings_ = InputBindings::desktop();
    std::vector<BindingSlot> slots_;
    std::vector<size_t> slotOf_; // binding index -> slot
    std::vector<float> ramps_;   // binding index -> how far a ramped key has moved its axis, 0..1
    void advanceRamps();
    uint32_t slotsRevision_ = UINT32_MAX;
    bool bindingsDirty_ = true;
};

} // namespace engine
