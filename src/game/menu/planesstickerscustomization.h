#pragma once
// Decals: puts one of the shown aircraft's decal textures on its shared decal material, as
// the main texture and in the "_DeltaAlbedoMap" slot. Not stored.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

class MainMenu;

// The decal textures of one aircraft.
struct new1e {
    std::vector<std::shared_ptr<engine::Texture>> arrayof;
};

class planesstickerscustomization : public engine::Behaviour {
  public:
    engine::Ref<MainMenu> main;
    std::vector<new1e> newtoooo;                                 // aircraft N at N - 1
    std::vector<std::shared_ptr<engine::Material>> maintextureh; // aircraft N at N - 1

    void color(int no);
};
