#pragma once
// A control's contribution to one named axis of a package. Opened on first use, so building
// a control never touches the input service; released when the control stops (its value
// leaves the axis). Renaming the axis between sets moves the contribution.
#include <string_view>

#include "engine/input/InputPackage.h"

namespace engine {

class AxisFeed {
  public:
    AxisFeed() = default;
    AxisFeed(const AxisFeed&) = delete;
    AxisFeed& operator=(const AxisFeed&) = delete;
    ~AxisFeed() { release(); }

    void set(InputPackage package, std::string_view axis, float value);
    void release();
    bool open() const { return slot_ >= 0; }

  private:
    int slot_ = -1;
    InputPackage package_ = InputPackage::OnScreen;
};

} // namespace engine
