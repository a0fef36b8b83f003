/*
 * Uses the stored Wing number as an index into its list when enabled. It hides no other sticker;
 * Stickeroff does that.
 */
#include "game/menu/Stickerget.h"

#include "game/state/Keys.h"

void Stickerget::onEnable() {
    const int w = Keys::Wing();
    if (w >= 0 && w < static_cast<int>(sticker.size()) && sticker[static_cast<size_t>(w)])
        sticker[static_cast<size_t>(w)]->setActive(true);
}

void Stickerget::Stickeroff() {
    for (const auto& s : sticker)
        if (s) s->setActive(false);
}
