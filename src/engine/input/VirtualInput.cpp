/*
 * Serves the virtual package's axes and buttons through static calls that keep no state of their
 * own. Each call looks up the table again; a read without one gives 0 or false, and a write
 * without one does nothing. Setters ask InputTape before they write, so a refused value changes
 * nothing.
 */
#include "engine/input/VirtualInput.h"

#include "engine/core/InputTape.h"
#include "engine/input/internal/PackageTables.h"

namespace engine {

namespace {
constexpr InputPackage kPackage = InputPackage::Virtual;
}

float VirtualInput::getAxis(std::string_view n) {
    const AxisTable* t = detail::readTable(kPackage);
    return t ? t->axis(n) : 0.0f;
}
bool VirtualInput::getButton(std::string_view n) {
    const AxisTable* t = detail::readTable(kPackage);
    return t && t->button(n);
}
bool VirtualInput::getButtonDown(std::string_view n) {
    const AxisTable* t = detail::readTable(kPackage);
    return t && t->buttonDown(n);
}
bool VirtualInput::getButtonUp(std::string_view n) {
    const AxisTable* t = detail::readTable(kPackage);
    return t && t->buttonUp(n);
}
bool VirtualInput::axisExists(std::string_view n) {
    const AxisTable* t = detail::readTable(kPackage);
    return t && t->hasAxis(n);
}
void VirtualInput::setAxis(std::string_view n, float v) {
    // The check comes before writeTable, so a refused call does not even ask for the table.
    if (!InputTape::admitNamed(TapeEvent::Kind::VirtualAxis, n, v)) return;
    if (AxisTable* t = detail::writeTable(kPackage)) t->setAxis(n, v);
}
void VirtualInput::setButton(std::string_view n, bool held) {
    // The state travels in the last argument; 0.0f only fills the place of the axis value.
    if (!InputTape::admitNamed(TapeEvent::Kind::VirtualButton, n, 0.0f, held)) return;
    if (AxisTable* t = detail::writeTable(kPackage)) t->setButton(n, held);
}
void VirtualInput::registerAxis(std::string_view n) {
    if (AxisTable* t = detail::writeTable(kPackage)) t->registerAxis(n);
}

} // namespace engine
