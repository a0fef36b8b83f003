/*
 * Feeds the difference between two held keys to a named axis, opening the feed only at the first
 * press.
 */
#include "engine/input/KeyboardAxis.h"

#include "engine/input/Input.h"

namespace engine {

void KeyboardAxis::onUpdate() {
    float v = (Input::getKey(positiveKey) ? 1.0f : 0.0f) - (Input::getKey(negativeKey) ? 1.0f : 0.0f);
    if (v == 0.0f && !feed_.open()) return; // nothing to say yet
    feed_.set(package, axis, v);
}

} // namespace engine
