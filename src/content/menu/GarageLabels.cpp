/*
 * Polls the menu every update, switches off the thumbnails of other aircraft, and rewrites the
 * texts only when the selection or its ownership has changed.
 */
#include "content/menu/GarageLabels.h"

#include <string>

#include "content/aircraft/AircraftTuning.h"
#include "content/menu/MenuEconomy.h"
#include "game/menu/MainMenu.h"
#include "game/state/Keys.h"

namespace content {

void GarageLabels::onUpdate() {
    if (!menu) return;
    const int n = menu->PlaneValue;
    // PlaneValue counts from 1 and Selector from 0, so aircraft 3 keeps thumbnail 2. The matching
    // thumbnail is not switched on here.
    for (int i = 0; i < static_cast<int>(menu->Selector.size()); ++i)
        if (menu->Selector[static_cast<size_t>(i)] && i != n - 1)
            menu->Selector[static_cast<size_t>(i)]->setActive(false);
    // Aircraft 1 counts as owned without asking Keys.
    const bool owned = n == 1 || Keys::aircraftOwned(n);
    // shown_ starts at -1, so the first valid selection gets past this.
    if (n == shown_ && owned == shownOwned_) return;
    shown_ = n;
    shownOwned_ = owned;
    const AircraftTuning* t = AircraftTable::find(n);
    if (name) name->setText(t ? std::to_string(n) + "  " + t->displayName : "");
    if (!detail) return;
    if (owned)
        detail->setText("In your hangar");
    else if (n >= 2 && n <= 9)
        detail->setText("Price " + std::to_string(MenuEconomy::kPrices[static_cast<size_t>(n - 2)]) +
                        " coins");
}

} // namespace content
