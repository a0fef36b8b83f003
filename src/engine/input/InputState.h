#pragma once
// What the devices reported, as of this frame, and the two packages' axis tables. The
// platform (or a test) writes it between frames through Input's feeding functions; game code
// reads it through Input, OnScreenAxes and VirtualInput. This-frame flags (key and button
// down/up, touch phases, pointer deltas) are dropped at the end of every frame.
#include <array>

#include "engine/core/Subsystem.h"
#include "engine/input/internal/AxisTable.h"
#include "engine/input/InputPackage.h"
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
    static bool validButton(int i) { return i >= 0 && i < kMouseButtons; }
    static void press(Flags& f, bool held);
    int findTouch(int fingerId) const;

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
    AxisTable onScreen_;
    AxisTable virtual_;
};

} // namespace engine
