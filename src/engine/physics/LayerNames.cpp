#include "engine/physics/LayerNames.h"

namespace engine {

std::array<std::string, 32>& LayerNames::table() {
    // The built-in layers, and the project's own from 8 on.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "new1";
        return n;
    }();
    return names;
}

} // namespace engine
