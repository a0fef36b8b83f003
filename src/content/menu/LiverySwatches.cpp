/*
 * Refills the paint and decal pictures when the garage's aircraft number changes and leaves them
 * alone on other frames.
 */
#include "content/menu/LiverySwatches.h"

#include "content/aircraft/AircraftAssets.h"
#include "game/menu/MainMenu.h"

namespace content {

namespace {
void fill(std::vector<engine::Ref<engine::Image>>& images,
          const std::vector<std::shared_ptr<engine::Texture>>& textures) {
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->setTexture(i < textures.size() ? textures[i] : nullptr);
}
} // namespace

void LiverySwatches::onUpdate() {
    if (!menu || menu->PlaneValue == shown_) return;
    shown_ = menu->PlaneValue;
    // A number outside 1 to 9 is still remembered, but the old pictures stay.
    if (shown_ < 1 || shown_ > 9) return;
    fill(paint, AircraftAssets::paintSchemes(shown_));
    fill(decals, AircraftAssets::decalTextures(shown_));
}

} // namespace content
