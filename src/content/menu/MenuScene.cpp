/*
 * Builds the whole menu in code when the scene manager runs the registered builder. The hangar
 * comes first, because both the menu controller and the orbit keys are pointed at what it made.
 * The panels follow, sharing one MenuParts, and the keyboard focus and the translation pass close
 * the build.
 */
#include "content/menu/MenuScene.h"

#include "content/ads/AdsCallerSetup.h"
#include "content/menu/MenuFocus.h"
#include "content/menu/MenuHangar.h"
#include "content/menu/MenuOrbitKeys.h"
#include "content/menu/MenuParts.h"
#include "content/text/PhraseBook.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/cameras/RG_RotateAround.h"
#include "game/menu/MainMenu.h"

namespace content {

using engine::GameObject;

void MenuScene::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneNumber, kSceneName, [](engine::Scene&) { build(); });
}

void MenuScene::build() {
    AdsCallerSetup::build();
    MenuHangar hangar = MenuHangar::build();

    GameObject& controller = GameObject::create("MainMenu");
    auto& menu = controller.addComponent<MainMenu>();
    GameObject& click = GameObject::create("ButtonSound", &controller);
    auto& source = click.addComponent<engine::AudioSource>();
    source.setClip(engine::AudioClip::click());
    source.setPlayOnAwake(false);
    menu.ButtonSound = engine::Ref<engine::AudioSource>(&source);
    const auto& mdl = hangar.models;
    // The models are taken from index 1 upwards; index 0 is not handed to the menu.
    menu.FokerOBJ = mdl[1];
    menu.TwoFanOBJ = mdl[2];
    menu.m2jet = mdl[3];
    menu.BoiengOBJ = mdl[4];
    menu.germanObj = mdl[5];
    menu.objp6 = mdl[6];
    menu.objp7 = mdl[7];
    menu.objp8 = mdl[8];
    menu.objp9 = mdl[9];

    GameObject& canvas = engine::UiBuilder::canvas("MenuCanvas").gameObject();
    // Holds references to locals of this function, so it must not outlive the build. Actions made
    // with its on() keep a Ref to the menu instead.
    MenuParts parts{menu, canvas, hangar, {}, {}};
    buildMainPanel(parts);
    // Goes before the garage panel, which opens the paint and sticker panels that this call stores
    // in parts.
    buildCustomizePanels(parts);
    buildGaragePanel(parts);
    buildLevelPanels(parts);
    buildSettingsPanel(parts);
    buildDialogs(parts);

    auto& keys = controller.addComponent<MenuOrbitKeys>();
    keys.camera = hangar.orbit;
    GameObject& focus = engine::UiBuilder::canvas("FocusCanvas", 50).gameObject();
    auto& nav = focus.addComponent<MenuFocus>();
    nav.build(focus);
    // Comes last, so the texts created above already exist when the scene is translated.
    PhraseBook::translateScene();
}

} // namespace content
