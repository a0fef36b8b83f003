/*
 * Ties a control to one feed slot in a package's AxisTable and moves it when the package or name
 * changes. PackageFeed holds that logic once, while the two kinds forward to the axis or button
 * half of the table. A slot number has meaning only together with package_, so the two are stored
 * together.
 */
#include "engine/input/PackageFeed.h"

#include "engine/input/internal/PackageTables.h"

namespace engine {

int AxisFeedKind::open(AxisTable& t, std::string_view name) {
    return t.openAxisFeed(name);
}
void AxisFeedKind::set(AxisTable& t, int slot, float v) {
    t.setAxisFeed(slot, v);
}
void AxisFeedKind::close(AxisTable& t, int slot) {
    t.closeAxisFeed(slot);
}
std::string_view AxisFeedKind::nameOf(const AxisTable& t, int slot) {
    return t.axisOfFeed(slot);
}

int ButtonFeedKind::open(AxisTable& t, std::string_view name) {
    return t.openButtonFeed(name);
}
void ButtonFeedKind::set(AxisTable& t, int slot, bool v) {
    t.setButtonFeed(slot, v);
}
void ButtonFeedKind::close(AxisTable& t, int slot) {
    t.closeButtonFeed(slot);
}
std::string_view ButtonFeedKind::nameOf(const AxisTable& t, int slot) {
    return t.buttonOfFeed(slot);
}

template <class Kind>
void PackageFeed<Kind>::set(InputPackage package, std::string_view name, typename Kind::Value value) {
    // An empty name means feed nothing, so a slot held from an earlier name is given back.
    if (name.empty()) {
        release();
        return;
    }
    AxisTable* t = nullptr;
    if (slot_ >= 0 && package == package_) {
        t = detail::writeTable(package);
        // Renamed within the same package: closing the old slot stops its value counting under the
        // old name.
        if (t && Kind::nameOf(*t, slot_) != name) {
            Kind::close(*t, slot_);
            slot_ = -1;
        }
    } else {
        // Must run while package_ still names the old table, since the slot is closed there.
        release();
        t = detail::writeTable(package);
    }
    if (!t) return;
    if (slot_ < 0) {
        slot_ = Kind::open(*t, name);
        package_ = package;
    }
    Kind::set(*t, slot_, value);
}

template <class Kind> void PackageFeed<Kind>::release() {
    if (slot_ < 0) return;
    // Uses find rather than get, so releasing never creates the input state.
    if (InputState* s = InputState::find()) Kind::close(s->table(package_), slot_);
    slot_ = -1;
}

template class PackageFeed<AxisFeedKind>;
template class PackageFeed<ButtonFeedKind>;

} // namespace engine
