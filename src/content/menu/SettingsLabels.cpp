/*
 * Writes the labels afresh each frame from the current state, so a setting changed elsewhere shows
 * without a notification. Each target is optional.
 */
#include "content/menu/SettingsLabels.h"

#include "game/menu/MainMenu.h"
#include "game/state/Keys.h"

namespace content {

void SettingsLabels::onUpdate() {
    if (!menu) return;
    if (soundText) soundText->setText(menu->sound ? "ON" : "OFF");
    if (vibText) vibText->setText(menu->vib ? "ON" : "OFF");
    if (joystickMarker) joystickMarker->setActive(Keys::joysticktiltcontrol() == 1);
}

} // namespace content
