#pragma once
// Paint: puts one of the shown aircraft's paint schemes on its shared material, as the main
// texture and in the "_DetailAlbedoMap" slot. Not stored: it lasts until the program ends.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

class MainMenu;

// The paint schemes of one aircraft.
struct traintexture {
    std::vector<std::shared_ptr<engine::Texture>> planetex;
};

class planesCustomization : public engine::Behaviour {
  public:
    std::vector<std::shared_ptr<engine::Material>> planematt; // aircraft N at N - 1
    std::vector<traintexture> planetextureAray;               // aircraft N at N - 1
    engine::Ref<MainMenu> MainMenuScript;

    void SetColor(int no);
};
