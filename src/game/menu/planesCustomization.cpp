/*
 * Passes the menu's current aircraft number and the paint lists to TextureSlots::put, which makes
 * the range checks.
 */
#include "game/menu/planesCustomization.h"

#include "game/menu/MainMenu.h"
#include "game/menu/TextureSlots.h"

void planesCustomization::SetColor(int no) {
    if (!MainMenuScript) return;
    TextureSlots::put(planematt, planetextureAray, MainMenuScript->PlaneValue, no, "_DetailAlbedoMap",
                      &traintexture::planetex);
}
