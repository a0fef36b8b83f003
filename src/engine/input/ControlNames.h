#pragma once
// The names a player writes for keys and pad controls in the controls file ("Up", "W",
// "LeftShift", "PadA", "PadLeftX" ...), both ways.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputBindings.h"

namespace engine {

struct ControlSource {
    BindingSource source = BindingSource::Key;
    int code = 0;
    bool operator==(const ControlSource&) const = default;
};

class ControlNames {
  public:
    // Case does not matter ("up", "UP" and "Up" are one key). Unknown names give nothing.
    static std::optional<ControlSource> parse(std::string_view name);
    static std::string name(ControlSource s);
};

} // namespace engine
