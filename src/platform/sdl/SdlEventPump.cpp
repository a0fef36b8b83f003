/*
 * Drains SDL's event queue and hands each event on: keys, mouse and touches to Input, plugged pads
 * to GamepadSet, quitting and pauses to the Runtime. Positions are turned into drawable pixels
 * with y growing upwards, since SDL's grows downwards. Focus and visibility are tracked apart in
 * focused_ and minimised_, and setPaused merges what follows from them into single changes.
 */
#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include "engine/core/InputTape.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "platform/sdl/GamepadSet.h"
#include "platform/sdl/SdlKeyMap.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

using engine::Input;

void SdlEventPump::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
}

void SdlEventPump::syncScreenSize() {
    int w = 0, h = 0;
    window_.drawableSize(w, h);
    // A size of zero is not passed on, so Input keeps the last real one.
    if (w > 0 && h > 0) Input::setScreenSize(w, h);
}

void SdlEventPump::toPixels(float wx, float wy, float& px, float& py) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    window_.windowSize(ww, wh);
    window_.drawableSize(dw, dh);
    // On a high-density display the drawable is larger than the window. With an 800 x 600 window
    // and a 1600 x 1200 drawable, (100, 150) becomes (200, 1200 - 300 = 900).
    float sx = ww > 0 ? float(dw) / float(ww) : 1.0f, sy = wh > 0 ? float(dh) / float(wh) : 1.0f;
    px = wx * sx;
    py = float(dh) - wy * sy;
}

void SdlEventPump::setPaused(bool p) {
    // Minimising can bring both a lost focus and a minimised event; only the first one gets
    // through.
    if (p == paused_) return;
    // Updated even when the tape refuses the event, so it goes on following the window.
    paused_ = p;
    // A replay plays the recorded pauses instead of this window's.
    if (engine::InputTape::admit(engine::TapeEvent::Kind::Pause, 0, p)) rt_.sendApplicationPause(p);
}

// Gives SDL's arbitrary finger ids small numbers. Two fingers get 0 and 1; if the first lifts and
// another lands, that one gets 2, since numbers start over only when no finger is left. An unknown
// id gives -1 unless create is set.
int SdlEventPump::fingerSlot(int64_t id, bool create) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int slot = nextFinger_++;
    fingers_.emplace(id, slot);
    return slot;
}

void SdlEventPump::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        rt_.requestQuit();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        const SDL_Scancode sc = e.key.keysym.scancode;
        // Repeats are left out, or holding the key would flip the mode back and forth. The key
        // press still goes on to Input afterwards.
        if (down && !e.key.repeat &&
            (sc == SDL_SCANCODE_F11 || (sc == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
            // Through Device, so what it reports stays true.
            engine::Device::current().setFullScreen(!window_.fullScreen());
        }
        if (e.key.repeat) break;
        engine::KeyCode k = keyFromScancode(sc);
        if (k != engine::KeyCode::None) Input::setKey(k, down);
        break;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break; // the touch itself is reported
        float x, y;
        toPixels(float(e.motion.x), float(e.motion.y), x, y);
        Input::setMousePosition({x, y});
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        float x, y;
        toPixels(float(e.button.x), float(e.button.y), x, y);
        // Moved before the button is reported, so the click counts at the place it was made.
        Input::setMousePosition({x, y});
        // SDL numbers middle before right, Input the other way round. Further buttons give -1 and
        // only move the pointer.
        int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                : e.button.button == SDL_BUTTON_RIGHT  ? 1
                : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                       : -1;
        if (b >= 0) Input::setMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_MOUSEWHEEL:
        Input::addMouseScroll({e.wheel.preciseX, e.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int dw = 0, dh = 0;
        window_.drawableSize(dw, dh);
        // Finger positions are fractions of the window: (0.25, 0.25) on a 1280 x 720 drawable
        // becomes (320, 540).
        engine::Vector2 p{e.tfinger.x * float(dw), (1.0f - e.tfinger.y) * float(dh)};
        int64_t id = int64_t(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            Input::touchBegan(fingerSlot(id, true), p);
        } else if (e.type == SDL_FINGERMOTION) {
            int slot = fingerSlot(id, false);
            // A finger whose landing was not seen has no slot, and its movement is dropped.
            if (slot >= 0) Input::touchMoved(slot, p);
        } else {
            int slot = fingerSlot(id, false);
            if (slot >= 0) Input::touchEnded(slot, p);
            fingers_.erase(id);
            if (fingers_.empty()) nextFinger_ = 0;
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index; in the removal event below it is an instance id.
        pads_.added(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        pads_.removed(e.cdevice.which);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            setPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            // Focus alone does not end the pause: the window must be visible too, and the restored
            // case below asks for the reverse.
            if (!minimised_) setPaused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            if (focused_) setPaused(false);
            // Read again, as the size may have changed while the window was away.
            syncScreenSize();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            syncScreenSize();
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setPaused(false);
        break;
    default:
        break;
    }
}

} // namespace platform
