/*
 * Hands the frame's presses to the menu, Down before Up, so a tap within one frame ends released.
 */
#include "content/menu/OrbitDragArea.h"

#include "game/menu/MainMenu.h"

namespace content {

void OrbitDragArea::onLateUpdate() {
    if (!menu) return;
    if (pendingDown_) menu->Down();
    if (pendingUp_) menu->Up();
    pendingDown_ = pendingUp_ = false;
}

} // namespace content
