/*
 * Translates between layer names and mask bits by searching the shared name table on each call, so
 * a renamed layer counts at once.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/physics/LayerNames.h"

namespace engine {

int LayerMask::getMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        int l = nameToLayer(n);
        // The unsigned shift lets layer 31 reach the sign bit; layers 0 and 4 give 1 | 16 = 17.
        if (l >= 0) mask |= static_cast<int>(1u << l);
    }
    return mask;
}

int LayerMask::nameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = LayerNames::table();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return LayerNames::table()[static_cast<size_t>(layer)];
}

} // namespace engine
