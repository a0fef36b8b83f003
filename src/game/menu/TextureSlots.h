#pragma once
// The one step paint and decals share: texture `no` of aircraft N's list becomes the main
// texture of aircraft N's material and fills one more named slot. An aircraft, list entry or
// material that is not there changes nothing.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

class TextureSlots {
  public:
    using TextureList = std::vector<std::shared_ptr<engine::Texture>>;
    template <class Lists>
    static void put(const std::vector<std::shared_ptr<engine::Material>>& materials,
                    const std::vector<Lists>& lists, int aircraft, int no, std::string_view slot,
                    TextureList Lists::*field) {
        if (aircraft < 1) return;
        const size_t i = static_cast<size_t>(aircraft - 1);
        if (i >= materials.size() || i >= lists.size() || !materials[i]) return;
        const TextureList& textures = lists[i].*field;
        if (no < 0 || no >= static_cast<int>(textures.size()) || !textures[static_cast<size_t>(no)]) return;
        const auto& tex = textures[static_cast<size_t>(no)];
        materials[i]->setMainTexture(tex);
        materials[i]->setTexture(slot, tex);
    }
};
