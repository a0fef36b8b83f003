#pragma once
// On each sticker object of an aircraft: the sticker's picture is drawn when the sticker first
// appears, not for every hidden one the aircraft carries.
#include "engine/core/Behaviour.h"

namespace content {

class StickerLook : public engine::Behaviour {
  public:
    int index = 0; // in AircraftAssets' sticker list
    void onEnable() override;
};

} // namespace content
