/*
 * Copies a key's held state into a button feed, which the first press opens.
 */
#include "engine/input/KeyboardButton.h"

#include "engine/input/Input.h"

namespace engine {

void KeyboardButton::onUpdate() {
    bool held = Input::getKey(key);
    if (!held && !feed_.open()) return;
    feed_.set(package, button, held);
}

} // namespace engine
