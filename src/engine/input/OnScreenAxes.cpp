/*
 * Gives static access to the on-screen package's table of axes and buttons. Reads fetch the table
 * on each call and fall back to 0 or false when there is none, so callers need no check. Direct
 * values go through InputTape first and reach the table only when it admits them.
 */
#include "engine/input/OnScreenAxes.h"

#include "engine/core/InputTape.h"
#include "engine/input/internal/PackageTables.h"

namespace engine {

namespace {
constexpr InputPackage kPackage = InputPackage::OnScreen;
}

float OnScreenAxes::getAxis(std::string_view n) {
    const AxisTable* t = detail::readTable(kPackage);
    return t ? t->axis(n) : 0.0f;
}
bool OnScreenAxes::getButton(std::string_view n) {
    const AxisTable* t = detail::readTable(kPackage);
    return t && t->button(n);
}
bool OnScreenAxes::getButtonDown(std::string_view n) {
    const AxisTable* t = detail::readTable(kPackage);
    return t && t->buttonDown(n);
}
bool OnScreenAxes::getButtonUp(std::string_view n) {
    const AxisTable* t = detail::readTable(kPackage);
    return t && t->buttonUp(n);
}
bool OnScreenAxes::axisExists(std::string_view n) {
    const AxisTable* t = detail::readTable(kPackage);
    return t && t->hasAxis(n);
}
void OnScreenAxes::setAxis(std::string_view n, float v) {
    // A refused value is dropped before the table is fetched, so the axis keeps its earlier direct
    // value.
    if (!InputTape::admitNamed(TapeEvent::Kind::OnScreenAxis, n, v)) return;
    if (AxisTable* t = detail::writeTable(kPackage)) t->setAxis(n, v);
}
void OnScreenAxes::setButton(std::string_view n, bool held) {
    if (!InputTape::admitNamed(TapeEvent::Kind::OnScreenButton, n, 0.0f, held)) return;
    if (AxisTable* t = detail::writeTable(kPackage)) t->setButton(n, held);
}
void OnScreenAxes::registerAxis(std::string_view n) {
    // Bypasses InputTape, unlike the two setters above.
    if (AxisTable* t = detail::writeTable(kPackage)) t->registerAxis(n);
}

} // namespace engine
