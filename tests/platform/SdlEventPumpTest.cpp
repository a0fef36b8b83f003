/*
 * Feeds hand-made SDL events straight into the pump, with no open window and no SDL queue. What
 * comes out is read elsewhere: pauses from a recording Behaviour, keys and touches from Input, and
 * the wish to quit from the Runtime. Running a frame between events matters, because
 * pressed-this-frame states and ended touches are cleared only as frames pass.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "platform/sdl/GamepadSet.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlWindow.h"

using namespace engine;

namespace {

class PauseRecorder : public Behaviour {
  public:
    std::vector<bool> calls;

  protected:
    void onApplicationPause(bool p) override { calls.push_back(p); }
};

class EventPumpTest : public ::testing::Test {
  protected:
    void send(Uint32 type) {
        // SDL_Event is a union, so it is zeroed first; otherwise the fields not set here would
        // hold stray values.
        SDL_Event e;
        SDL_zero(e);
        e.type = type;
        pump.handle(e);
    }
    void window(Uint8 ev) {
        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        pump.handle(e);
    }
    void key(SDL_Scancode sc, bool down, bool repeat = false) {
        SDL_Event e;
        SDL_zero(e);
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat ? 1 : 0;
        pump.handle(e);
    }
    Runtime rt;
    platform::SdlWindow win; // not opened: sizes read 0
    platform::GamepadSet pads;
    // Declared last because it is built from the three members above, which must exist before it
    // and outlive it.
    platform::SdlEventPump pump{rt, win, pads};
};

TEST_F(EventPumpTest, FocusAndMinimiseSendTheApplicationPauseOnce) {
    auto& rec = GameObject::create("Rec").addComponent<PauseRecorder>();
    rt.runFrame(1.0 / 60.0);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);    // already paused: no second call
    window(SDL_WINDOWEVENT_FOCUS_GAINED); // still minimised
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    // Focus lost gives true. Minimising adds nothing, and neither does the regained focus, since
    // the window is still minimised; the restore gives false. The second minimise and restore add
    // true and false, so six events make four calls.
    EXPECT_EQ(rec.calls, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(pump.paused());
}

TEST_F(EventPumpTest, KeysReachInputAndClosingAsksToQuit) {
    key(SDL_SCANCODE_W, true);
    EXPECT_TRUE(Input::getKey(KeyCode::W));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::W));
    key(SDL_SCANCODE_W, true, true); // auto-repeat changes nothing
    // The frame ends the getKeyDown state, while getKey stays true until the key comes up.
    rt.runFrame(1.0 / 60.0);
    EXPECT_TRUE(Input::getKey(KeyCode::W));
    EXPECT_FALSE(Input::getKeyDown(KeyCode::W));
    key(SDL_SCANCODE_W, false);
    EXPECT_FALSE(Input::getKey(KeyCode::W));
    key(SDL_SCANCODE_1, true);
    EXPECT_TRUE(Input::getKey(KeyCode::Alpha1));
    // SDL numbers the 0 key after 9, not before 1, so 0 needs its own check: a plain offset from
    // the 1 key would miss it.
    key(SDL_SCANCODE_0, true);
    EXPECT_TRUE(Input::getKey(KeyCode::Alpha0));

    // Focus lost lets go of held keys so none stays stuck.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // No key-up is sent for 1 or 0; the loss of focus alone must release them.
    rt.runFrame(1.0 / 60.0);
    EXPECT_FALSE(Input::getKey(KeyCode::Alpha1));

    EXPECT_FALSE(rt.quitRequested());
    send(SDL_QUIT);
    EXPECT_TRUE(rt.quitRequested());
}

TEST_F(EventPumpTest, FingersBecomeTouchesWithSmallIds) {
    auto finger = [&](Uint32 type, SDL_FingerID id) {
        SDL_Event e;
        SDL_zero(e);
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.5f;
        pump.handle(e);
    };
    finger(SDL_FINGERDOWN, 987654321);
    finger(SDL_FINGERDOWN, 42);
    EXPECT_EQ(Input::touchCount(), 2);
    // SDL's finger ids can be large, so they are mapped to small ones in order of arrival:
    // 987654321 becomes 0 and 42 becomes 1.
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(1).fingerId, 1);
    finger(SDL_FINGERUP, 987654321);
    finger(SDL_FINGERUP, 42);
    finger(SDL_FINGERUP, 7); // never went down: ignored
    // The count is read only after a frame has passed since the fingers were lifted.
    rt.runFrame(1.0 / 60.0);
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
