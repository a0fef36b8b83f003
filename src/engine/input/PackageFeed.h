#pragma once
// A control's contribution to one named axis or button of a package. Opened on first use, so
// building a control never touches the input service; released when the control stops (its
// value leaves the input). Renaming the input between sets moves the contribution.
#include <string_view>

#include "engine/input/InputPackage.h"

namespace engine {

class AxisTable;

// What an axis feed and a button feed differ in: the value and the table's slots.
struct AxisFeedKind {
    using Value = float;
    static constexpr InputPackage kDefaultPackage = InputPackage::OnScreen;
    static int open(AxisTable& t, std::string_view name);
    static void set(AxisTable& t, int slot, float v);
    static void close(AxisTable& t, int slot);
    static std::string_view nameOf(const AxisTable& t, int slot);
};

struct ButtonFeedKind {
    using Value = bool;
    static constexpr InputPackage kDefaultPackage = InputPackage::Virtual;
    static int open(AxisTable& t, std::string_view name);
    static void set(AxisTable& t, int slot, bool v);
    static void close(AxisTable& t, int slot);
    static std::string_view nameOf(const AxisTable& t, int slot);
};

template <class Kind> class PackageFeed {
  public:
    PackageFeed() = default;
    PackageFeed(const PackageFeed&) = delete;
    PackageFeed& operator=(const PackageFeed&) = delete;
    ~PackageFeed() { release(); }

    void set(InputPackage package, std::string_view name, typename Kind::Value value);
    void release();
    bool open() const { return slot_ >= 0; }

  private:
    int slot_ = -1;
    InputPackage package_ = Kind::kDefaultPackage;
};

extern template class PackageFeed<AxisFeedKind>;
extern template class PackageFeed<ButtonFeedKind>;

} // namespace engine
