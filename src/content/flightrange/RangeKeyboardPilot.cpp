/*
 * Turns held keys into axis values of -1, 0 or 1 each update, writing nothing until the first key
 * press.
 */
#include "content/flightrange/RangeKeyboardPilot.h"

#include "engine/input/Input.h"
#include "engine/input/OnScreenAxes.h"
#include "engine/input/VirtualInput.h"

namespace content {

using engine::Input;
using engine::KeyCode;

namespace {
// Opposite keys held together cancel to 0.
float axis(KeyCode negative, KeyCode positive) {
    return (Input::getKey(positive) ? 1.0f : 0.0f) - (Input::getKey(negative) ? 1.0f : 0.0f);
}
} // namespace

void RangeKeyboardPilot::onUpdate() {
    if (!fed_ && !Input::anyKey()) return;
    // Stays set, so that releasing the keys still writes the zeros that centre the controls.
    fed_ = true;
    engine::OnScreenAxes::setAxis("Horizontal1", axis(KeyCode::LeftArrow, KeyCode::RightArrow));
    // Arrow up pushes the nose down, as a stick does.
    engine::OnScreenAxes::setAxis("Vertical1", axis(KeyCode::DownArrow, KeyCode::UpArrow));
    engine::VirtualInput::setAxis("Vertical", axis(KeyCode::S, KeyCode::W));
    // Shares its name with the arrow keys' axis but goes to a different input class, so neither
    // overwrites the other.
    engine::VirtualInput::setAxis("Horizontal1", axis(KeyCode::A, KeyCode::D));
    engine::VirtualInput::setButton("Fire1", Input::getKey(KeyCode::Space));
}

} // namespace content
