#pragma once
// A control's hold on one named button of a package; see AxisFeed.
#include <string_view>

#include "engine/input/InputPackage.h"

namespace engine {

class ButtonFeed {
  public:
    ButtonFeed() = default;
    ButtonFeed(const ButtonFeed&) = delete;
    ButtonFeed& operator=(const ButtonFeed&) = delete;
    ~ButtonFeed() { release(); }

    void set(InputPackage package, std::string_view button, bool held);
    void release();
    bool open() const { return slot_ >= 0; }

  private:
    int slot_ = -1;
    InputPackage package_ = InputPackage::Virtual;
};

} // namespace engine
