/*
 * Static front door to the InputState of the running runtime. Getters look the state up through
 * reader() and answer with a neutral value when there is none. Feeders first show the event to
 * InputTape::admit and stop if it says no, then pass it to the state through feeder(). The order
 * matters: the tape hears an event even when no runtime exists to take it. The dead zone and
 * mouse-as-stick settings bypass both and live in this file's own variables.
 */
#include "engine/input/Input.h"

#include "engine/core/InputTape.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Null until a state exists. The const pointer keeps the getters from changing anything; getAxis()
// looks the state up itself because it has to sync the bindings.
const InputState* reader() {
    return InputState::find();
}
// Feeding with no runtime has nowhere to go; it is dropped.
InputState* feeder() {
    // get() rather than find(), so the first event fed can bring the state into being; it needs a
    // runtime, hence the check.
    return Runtime::exists() ? &InputState::get() : nullptr;
}
} // namespace

bool Input::getKey(KeyCode k) {
    auto* s = reader();
    return s && s->key(k);
}
bool Input::getKeyDown(KeyCode k) {
    auto* s = reader();
    return s && s->keyDown(k);
}
bool Input::getKeyUp(KeyCode k) {
    auto* s = reader();
    return s && s->keyUp(k);
}
bool Input::anyKey() {
    auto* s = reader();
    return s && s->anyKey();
}
bool Input::anyKeyDown() {
    auto* s = reader();
    return s && s->anyKeyDown();
}
bool Input::getMouseButton(int b) {
    auto* s = reader();
    return s && s->mouseButton(b);
}
bool Input::getMouseButtonDown(int b) {
    auto* s = reader();
    return s && s->mouseButtonDown(b);
}
bool Input::getMouseButtonUp(int b) {
    auto* s = reader();
    return s && s->mouseButtonUp(b);
}
Vector2 Input::mousePosition() {
    auto* s = reader();
    return s ? s->mousePosition() : Vector2{};
}
Vector2 Input::mouseScrollDelta() {
    auto* s = reader();
    return s ? s->mouseScrollDelta() : Vector2{};
}
int Input::touchCount() {
    auto* s = reader();
    return s ? s->touchCount() : 0;
}
Touch Input::getTouch(int i) {
    auto* s = reader();
    return s ? s->touch(i) : Touch{};
}
Vector3 Input::acceleration() {
    auto* s = reader();
    return s ? s->acceleration() : Vector3{};
}
int Input::screenWidth() {
    auto* s = reader();
    // With no state the size is 1280 x 720 rather than 0 x 0, so an aspect ratio worked out early
    // is still usable.
    return s ? s->screenWidth() : 1280;
}
int Input::screenHeight() {
    auto* s = reader();
    return s ? s->screenHeight() : 720;
}

float Input::getAxis(std::string_view name) {
    InputState* s = InputState::find();
    if (!s) return 0.0f;
    float v = 0.0f;
    if (name == "Mouse X")
        v = s->mouseDelta().x * kMouseAxisPerPixel;
    else if (name == "Mouse Y")
        v = s->mouseDelta().y * kMouseAxisPerPixel;
    else if (name == "Mouse ScrollWheel")
        v = s->mouseScrollDelta().y * kMouseAxisPerPixel;
    else {
        // A key fed after the frame began has only marked the bindings dirty; syncing here lets
        // this read include it. With nothing changed the sync returns early.
        s->syncBindings();
        v = s->inputAxis(name);
    }
    // A jump of 4 pixels reads 0.4; one of 25 would read 2.5 and is cut to 1.
    return Mathf::clamp(v, -1.0f, 1.0f);
}

float Input::getGamepadAxis(GamepadAxis a) {
    auto* s = reader();
    return s ? s->padAxis(a) : 0.0f;
}
bool Input::getGamepadButton(GamepadButton b) {
    auto* s = reader();
    return s && s->padButton(b);
}

namespace {
float gPadDeadZone = 0.15f;
bool gMouseAsStick = false;
} // namespace

void Input::setPadDeadZone(float share) {
    // Capped at 0.9 so some travel is left to steer with: 1.5 is stored as 0.9, and -0.2 as 0.
    gPadDeadZone = share < 0 ? 0 : (share > 0.9f ? 0.9f : share);
}
float Input::padDeadZone() {
    return gPadDeadZone;
}
void Input::setMouseAsStick(bool on) {
    gMouseAsStick = on;
}
bool Input::mouseAsStick() {
    return gMouseAsStick;
}

InputBindings& Input::bindings() {
    // Uses get(), so the table can be edited before any input has been fed.
    return InputState::get().bindings();
}

void Input::setGamepadAxis(GamepadAxis a, float value) {
    // The tape gets the raw value, before setPadAxis() clamps it or drops one that isn't finite.
    if (!InputTape::admit(TapeEvent::Kind::PadAxis, static_cast<int32_t>(a), 0, value)) return;
    if (auto* s = feeder()) s->setPadAxis(a, value);
}
void Input::setGamepadButton(GamepadButton b, bool held) {
    if (!InputTape::admit(TapeEvent::Kind::PadButton, static_cast<int32_t>(b), held)) return;
    if (auto* s = feeder()) s->setPadButton(b, held);
}

void Input::setKey(KeyCode k, bool held) {
    if (!InputTape::admit(TapeEvent::Kind::Key, static_cast<int32_t>(k), held)) return;
    if (auto* s = feeder()) s->setKey(k, held);
}
void Input::setMousePosition(Vector2 p) {
    if (!InputTape::admit(TapeEvent::Kind::MousePosition, 0, 0, p.x, p.y)) return;
    if (auto* s = feeder()) s->setMousePosition(p);
}
void Input::setMouseButton(int b, bool held) {
    if (!InputTape::admit(TapeEvent::Kind::MouseButton, b, held)) return;
    if (auto* s = feeder()) s->setMouseButton(b, held);
}
void Input::setMouse(Vector2 p, int mask) {
    // In pieces, so that the tape hears the same writes as from the single feeders.
    setMousePosition(p);
    // Clear bits let go as well: mask 5 holds buttons 0 and 2 and releases 1. Buttons already in
    // that state are fed too; press() in the state ignores them.
    for (int b = 0; b < InputState::kMouseButtons; ++b)
        setMouseButton(b, (mask >> b) & 1);
}
void Input::addMouseScroll(Vector2 d) {
    if (!InputTape::admit(TapeEvent::Kind::MouseScroll, 0, 0, d.x, d.y)) return;
    if (auto* s = feeder()) s->addMouseScroll(d);
}
void Input::touchBegan(int id, Vector2 p) {
    if (!InputTape::admit(TapeEvent::Kind::TouchBegan, id, 0, p.x, p.y)) return;
    if (auto* s = feeder()) s->touchBegan(id, p);
}
void Input::touchMoved(int id, Vector2 p) {
    if (!InputTape::admit(TapeEvent::Kind::TouchMoved, id, 0, p.x, p.y)) return;
    if (auto* s = feeder()) s->touchMoved(id, p);
}
void Input::touchEnded(int id, Vector2 p) {
    if (!InputTape::admit(TapeEvent::Kind::TouchEnded, id, 0, p.x, p.y)) return;
    if (auto* s = feeder()) s->touchEnded(id, p);
}
void Input::touchCanceled(int id) {
    if (!InputTape::admit(TapeEvent::Kind::TouchCanceled, id)) return;
    if (auto* s = feeder()) s->touchCanceled(id);
}
void Input::setAcceleration(Vector3 a) {
    if (!InputTape::admit(TapeEvent::Kind::Acceleration, 0, 0, a.x, a.y, a.z)) return;
    if (auto* s = feeder()) s->setAcceleration(a);
}
void Input::setScreenSize(int w, int h) {
    if (!InputTape::admit(TapeEvent::Kind::ScreenSize, w, h)) return;
    if (auto* s = feeder()) s->setScreenSize(w, h);
}
void Input::releaseAll() {
    if (!InputTape::admit(TapeEvent::Kind::ReleaseAll)) return;
    if (auto* s = feeder()) s->releaseAll();
}

} // namespace engine
