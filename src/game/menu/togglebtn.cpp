/*
 * Applies the flag before flipping it, so from the initial false the first press hides the list
 * and the second shows it.
 */
#include "game/menu/togglebtn.h"

void togglebtn::btn() {
    if (scrollview) scrollview->setActive(button);
    button = !button;
}
