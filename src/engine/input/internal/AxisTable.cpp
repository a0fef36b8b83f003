/*
 * Stores named axes and buttons, each combining one direct value with the contributions of any
 * number of feeds. Axes are summed when read, while buttons are recomputed at each change so that
 * down and up flags can be raised at that moment. Feeds refer to their axis or button by index and
 * are themselves known to callers by index, so entries must keep their places. endFrame has to run
 * once per frame to drop the flags.
 */
#include "engine/input/internal/AxisTable.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Keeps NaN and infinity out of the sums: one NaN feed would otherwise spoil the whole axis,
// whatever the others add.
float sane(float v, std::string_view what) {
    if (std::isfinite(v)) return v;
    Log::warning(Log::cat("input axis \"", what, "\" was given a non-finite value; using 0"));
    return 0.0f;
}
} // namespace

int AxisTable::findAxis(std::string_view name) const {
    for (size_t i = 0; i < axes_.size(); ++i)
        if (axes_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AxisTable::axisId(std::string_view name) {
    int id = findAxis(name);
    if (id >= 0) return id;
    // The new index becomes the id that feeds store, so erasing or reordering axes would redirect
    // them.
    axes_.push_back({std::string(name), 0.0f});
    return static_cast<int>(axes_.size()) - 1;
}

float AxisTable::axis(std::string_view name) const {
    int id = findAxis(name);
    if (id < 0) return 0.0f;
    // Contributions are clamped only after adding: 0.8 and 0.7 read 1, while 1 and -1 cancel to 0.
    // An unknown name reads 0 and is not added.
    float sum = axes_[static_cast<size_t>(id)].direct;
    for (const AxisFeedSlot& f : axisFeeds_)
        if (f.axis == id) sum += f.value;
    return Mathf::clamp(sum, -1.0f, 1.0f);
}

void AxisTable::setAxis(std::string_view name, float value) {
    axes_[static_cast<size_t>(axisId(name))].direct = sane(value, name);
}

int AxisTable::openAxisFeed(std::string_view axis) {
    int id = axisId(axis);
    // A negative axis marks a closed slot, which is reused before the list grows. The value
    // restarts at 0, so nothing of the former owner remains.
    for (size_t i = 0; i < axisFeeds_.size(); ++i)
        if (axisFeeds_[i].axis < 0) {
            axisFeeds_[i] = {id, 0.0f};
            return static_cast<int>(i);
        }
    axisFeeds_.push_back({id, 0.0f});
    return static_cast<int>(axisFeeds_.size()) - 1;
}

void AxisTable::setAxisFeed(int feed, float value) {
    if (feed < 0 || feed >= static_cast<int>(axisFeeds_.size())) return;
    AxisFeedSlot& f = axisFeeds_[static_cast<size_t>(feed)];
    // A closed slot ignores late writes, and the check also guards the name lookup below.
    if (f.axis < 0) return;
    f.value = sane(value, axes_[static_cast<size_t>(f.axis)].name);
}

void AxisTable::closeAxisFeed(int feed) {
    if (feed < 0 || feed >= static_cast<int>(axisFeeds_.size())) return;
    // The slot is reset in place rather than erased, because erasing would shift the numbers other
    // feeds hold.
    axisFeeds_[static_cast<size_t>(feed)] = {};
}

std::string_view AxisTable::axisOfFeed(int feed) const {
    if (feed < 0 || feed >= static_cast<int>(axisFeeds_.size())) return {};
    int a = axisFeeds_[static_cast<size_t>(feed)].axis;
    // The view points into the stored name, so use it before adding another axis, which may move
    // the names.
    return a < 0 ? std::string_view{} : std::string_view(axes_[static_cast<size_t>(a)].name);
}

int AxisTable::findButton(std::string_view name) const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AxisTable::buttonId(std::string_view name) {
    int id = findButton(name);
    if (id >= 0) return id;
    Button b;
    b.name = std::string(name);
    buttons_.push_back(std::move(b));
    return static_cast<int>(buttons_.size()) - 1;
}

bool AxisTable::button(std::string_view name) const {
    int id = findButton(name);
    return id >= 0 && buttons_[static_cast<size_t>(id)].held;
}

bool AxisTable::buttonDown(std::string_view name) const {
    if (!anyDown_) return false; // most frames press nothing: no need to look for the name
    int id = findButton(name);
    return id >= 0 && buttons_[static_cast<size_t>(id)].down;
}

bool AxisTable::buttonUp(std::string_view name) const {
    if (!anyUp_) return false;
    int id = findButton(name);
    return id >= 0 && buttons_[static_cast<size_t>(id)].up;
}

// A button is held while its direct value or at least one feed holds it. Flags are raised only
// when that combined state changes: if two feeds hold it and one lets go, there is no up. A press
// and release within one frame leaves both down and up set.
void AxisTable::refreshButton(int id) {
    Button& b = buttons_[static_cast<size_t>(id)];
    bool held = b.direct;
    for (const ButtonFeedSlot& f : buttonFeeds_)
        if (f.button == id && f.held) held = true;
    if (held == b.held) return;
    b.held = held;
    (held ? b.down : b.up) = true;
    (held ? anyDown_ : anyUp_) = true;
}

void AxisTable::setButton(std::string_view name, bool held) {
    int id = buttonId(name);
    buttons_[static_cast<size_t>(id)].direct = held;
    refreshButton(id);
}

int AxisTable::openButtonFeed(std::string_view button) {
    int id = buttonId(button);
    for (size_t i = 0; i < buttonFeeds_.size(); ++i)
        if (buttonFeeds_[i].button < 0) {
            buttonFeeds_[i] = {id, false};
            return static_cast<int>(i);
        }
    buttonFeeds_.push_back({id, false});
    return static_cast<int>(buttonFeeds_.size()) - 1;
}

void AxisTable::setButtonFeed(int feed, bool held) {
    if (feed < 0 || feed >= static_cast<int>(buttonFeeds_.size())) return;
    ButtonFeedSlot& f = buttonFeeds_[static_cast<size_t>(feed)];
    if (f.button < 0 || f.held == held) return;
    f.held = held;
    refreshButton(f.button);
}

void AxisTable::closeButtonFeed(int feed) {
    if (feed < 0 || feed >= static_cast<int>(buttonFeeds_.size())) return;
    ButtonFeedSlot& f = buttonFeeds_[static_cast<size_t>(feed)];
    // The id is saved before the slot is cleared; the refresh afterwards then no longer counts
    // this feed and can raise up.
    int id = f.button;
    f = {};
    if (id >= 0) refreshButton(id);
}

std::string_view AxisTable::buttonOfFeed(int feed) const {
    if (feed < 0 || feed >= static_cast<int>(buttonFeeds_.size())) return {};
    int b = buttonFeeds_[static_cast<size_t>(feed)].button;
    return b < 0 ? std::string_view{} : std::string_view(buttons_[static_cast<size_t>(b)].name);
}

void AxisTable::endFrame() {
    // Only the flags go; held stays, so a button kept down does not report a new press next frame.
    for (Button& b : buttons_)
        b.down = b.up = false;
    anyDown_ = anyUp_ = false;
}

// Clears direct values only. A button that a feed still holds stays held, and one that nothing
// else holds gets its up flag through the refresh.
void AxisTable::releaseDirect() {
    for (Axis& a : axes_)
        a.direct = 0.0f;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i].direct = false;
        refreshButton(static_cast<int>(i));
    }
}

} // namespace engine
