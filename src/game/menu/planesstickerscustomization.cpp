/*
 * Passes the decal lists to TextureSlots::put for the menu's current aircraft, or does nothing
 * without a menu.
 */
#include "game/menu/planesstickerscustomization.h"

#include "game/menu/MainMenu.h"
#include "game/menu/TextureSlots.h"

void planesstickerscustomization::color(int no) {
    if (!main) return;
    TextureSlots::put(maintextureh, newtoooo, main->PlaneValue, no, "_DeltaAlbedoMap", &new1e::arrayof);
}
