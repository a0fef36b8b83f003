/*
 * Hides the card while waiting and later restores it only if this object hid it, so a card already
 * off stays off.
 */
#include "content/career/LifeCardHold.h"

#include "game/scenery/ImageOff.h"

namespace content {

void LifeCardHold::step(bool waiting, const engine::Ref<engine::GameObject>& card) {
    if (waiting && card && card->activeSelf()) {
        card->setActive(false);
        held_ = true;
    } else if (!waiting && held_) {
        held_ = false;
        if (!card) return;
        card->setActive(true);
        // Its 8 s start now, not when the level loaded.
        if (auto* off = card->getComponent<ImageOff>()) {
            // The earlier pending call would otherwise hide the card too soon.
            off->cancelInvoke("Imagesetoff");
            off->invoke("Imagesetoff", 8.0f, [off] { off->Imagesetoff(); });
        }
    }
}

} // namespace content
