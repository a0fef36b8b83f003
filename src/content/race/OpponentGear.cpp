/*
 * Compares the height with a threshold measured from the start position and switches the legs only
 * when the answer changes.
 */
#include "content/race/OpponentGear.h"

namespace content {

void OpponentGear::onStart() {
    groundY_ = transform().position().y;
}

void OpponentGear::onUpdate() {
    const bool down = transform().position().y < groundY_ + foldAbove;
    if (down == down_) return;
    down_ = down;
    for (auto& leg : legs)
        if (leg) leg->setActive(down);
}

} // namespace content
