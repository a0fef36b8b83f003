/*
 * Prepares the picture at this sticker's index when the component is enabled.
 */
#include "content/aircraft/StickerLook.h"

#include "content/aircraft/AircraftAssets.h"

namespace content {

void StickerLook::onEnable() {
    AircraftAssets::prepareSticker(index);
}

} // namespace content
