/*
 * Stores the button's number on a click, for Stickerget to use as an index.
 */
#include "game/menu/Wing_Sticker.h"

#include "game/state/Keys.h"

void Wing_Sticker::Click() {
    Keys::setWing(stickerno);
}
