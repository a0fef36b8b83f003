#pragma once
// A set of the 32 layers as bits, and the names of the layers. The names are a project
// setting: they outlive runtimes, and Physics::setLayerName changes them.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
  public:
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // Bits of the named layers; names that are not layers are skipped.
    static int getMask(std::initializer_list<std::string_view> names);
    // Layer number of a name, or -1.
    static int nameToLayer(std::string_view name);
    // Name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string layerToName(int layer);

    static constexpr int kLayerCount = 32;
};

} // namespace engine
