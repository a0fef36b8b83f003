/*
 * Holds at most one open slot in a package's button table and reports through it whether the
 * control is held, moving to a new slot when the package or button changes.
 */
#include "engine/input/ButtonFeed.h"

#include "engine/input/PackageTables.h"

namespace engine {

void ButtonFeed::set(InputPackage package, std::string_view button, bool held) {
    if (button.empty()) {
        release();
        return;
    }
    AxisTable* t = nullptr;
    if (slot_ >= 0 && package == package_) {
        t = detail::writeTable(package);
        // Without this check a new name would keep driving the old button.
        if (t && t->buttonOfFeed(slot_) != button) {
            t->closeButtonFeed(slot_);
            slot_ = -1;
        }
    } else {
        release();
        t = detail::writeTable(package);
    }
    if (!t) return;
    if (slot_ < 0) {
        slot_ = t->openButtonFeed(button);
        package_ = package;
    }
    t->setButtonFeed(slot_, held);
}

void ButtonFeed::release() {
    if (slot_ < 0) return;
    if (InputState* s = InputState::find()) s->table(package_).closeButtonFeed(slot_);
    slot_ = -1;
}

} // namespace engine
