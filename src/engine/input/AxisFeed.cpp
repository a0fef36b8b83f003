/*
 * Holds at most one open slot in a package's axis table and writes the control's value through it,
 * moving to a new slot when the package or axis changes.
 */
#include "engine/input/AxisFeed.h"

#include "engine/input/PackageTables.h"

namespace engine {

void AxisFeed::set(InputPackage package, std::string_view axis, float value) {
    if (axis.empty()) {
        release();
        return;
    }
    AxisTable* t = nullptr;
    if (slot_ >= 0 && package == package_) {
        t = detail::writeTable(package);
        if (t && t->axisOfFeed(slot_) != axis) {
            t->closeAxisFeed(slot_);
            slot_ = -1;
        }
    } else {
        release();
        t = detail::writeTable(package);
    }
    if (!t) return;
    if (slot_ < 0) {
        slot_ = t->openAxisFeed(axis);
        package_ = package;
    }
    t->setAxisFeed(slot_, value);
}

void AxisFeed::release() {
    if (slot_ < 0) return;
    // Uses the stored package, since the slot number belongs to that package's table.
    if (InputState* s = InputState::find()) s->table(package_).closeAxisFeed(slot_);
    slot_ = -1;
}

} // namespace engine
