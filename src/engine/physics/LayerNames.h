#pragma once
// The project's table of layer names (internal to the physics module).
#include <array>
#include <string>

namespace engine {

class LayerNames {
  public:
    static std::array<std::string, 32>& table();
};

} // namespace engine
