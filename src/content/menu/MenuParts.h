#pragma once
// What the menu's panel builders share while the scene is built: the menu component they
// wire their buttons to, the canvas they build on, and the hangar's display models.
#include <functional>

#include "content/menu/MenuHangar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/menu/MainMenu.h"

namespace content {

struct MenuParts {
    MainMenu& menu;
    engine::GameObject& canvas;
    const MenuHangar& hangar;
    // Made by buildCustomizePanels, opened from the garage.
    engine::Ref<engine::GameObject> paintPanel, stickerPanel;

    // A button action that reaches the menu only while it still exists.
    template <class F> std::function<void()> on(F op) const {
        return [m = engine::Ref<MainMenu>(&menu), op] {
            if (m) op(*m);
        };
    }
};

// The panels, in the order they are drawn (later ones on top).
void buildMainPanel(MenuParts& p);
void buildCustomizePanels(MenuParts& p);
void buildGaragePanel(MenuParts& p);
void buildLevelPanels(MenuParts& p);
void buildSettingsPanel(MenuParts& p);
void buildDialogs(MenuParts& p);

} // namespace content
