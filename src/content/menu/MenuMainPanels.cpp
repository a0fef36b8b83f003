// The main panel, the settings panel and the dialogs of the menu.
#include "content/menu/MenuParts.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/OrbitDragArea.h"
#include "content/menu/SettingsLabels.h"
#include "game/startup/UmpManagerz.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::TextAnchor;
using engine::UiPlacement;
using namespace menu_style;

// Builds the start screen and the drag area under it. The drag area is a direct child of the
// canvas, so this has to run before other panels are added to the canvas; otherwise the area would
// lie over them.
void buildMainPanel(MenuParts& p) {
    MainMenu& m = p.menu;
    // Behind everything: the area that swings the camera round the aircraft.
    GameObject& drag =
        engine::UiBuilder::image(p.canvas, "OrbitArea", UiPlacement::fill(), Color(0, 0, 0, 0)).gameObject();
    // The image is fully transparent and serves only as a surface to drag on. Being outside the
    // MainPanel group, it stays when that group is hidden.
    auto& area = drag.addComponent<OrbitDragArea>();
    // The component needs the menu it reports to, and it is set right after the component is
    // added.
    area.menu = engine::Ref<MainMenu>(&m);

    GameObject& root = group(p.canvas, "MainPanel");
    m.mainMenu = root.ref();
    // Top middle stays free: the top banner comes down there (320 x 50).
    GameObject& title = panel(root, "TitleBox", at(0, 1, 205, -62, 350, 96), Color(0, 0, 0, 0.4f));
    label(title, "Title", UiPlacement::fill(0, 14, 0, 0), "SKYHOP", 64);
    label(title, "Subtitle", at(0.5f, 0, 0, 16, 340, 26), "career  \xc2\xb7  race  \xc2\xb7  rescue", 20,
          TextAnchor::MiddleCenter, kTextDim);
    m.MainText = coinCounter(root, "CoinBox", at(1, 1, -150, -52, 240, 64));

    // The buttons form a column on the right edge: centred 175 from the edge and 290 wide, they
    // leave a margin of 30. PLAY is 10 taller and has 100 to the next centre; the others follow 90
    // apart, which leaves gaps of 14.
    const float x = -175, w = 290, h = 76;
    button(root, "PlayGame", at(1, 0.5f, x, 170, w, h + 10), "PLAY", p.on([](MainMenu& mm) { mm.Play(); }),
           kGo, 40);
    button(root, "Settings", at(1, 0.5f, x, 70, w, h), "SETTINGS",
           p.on([](MainMenu& mm) { mm.settingwindowFunc(); }), kBlue);
    button(root, "FreeCoins", at(1, 0.5f, x, -20, w, h), "FREE COINS",
           p.on([](MainMenu& mm) { mm.FreeCash(); }), kAccent);
    button(root, "MoreGames", at(1, 0.5f, x, -110, w, h), "MORE GAMES",
           p.on([](MainMenu& mm) { mm.MoreGames(); }), kBlue);
    button(root, "Quit", at(1, 0.5f, x, -200, w, h), "QUIT", p.on([](MainMenu& mm) { mm.QuitFunc(); }),
           kDanger);
    button(root, "Privacy", at(0, 0, 130, 44, 220, 56), "PRIVACY",
           p.on([](MainMenu& mm) { mm.showPrivacyClicked(); }), kMuted, 24);
    // The hint belongs to the main panel's group and so disappears with it, although the drag area
    // stays.
    GameObject& hint = panel(root, "DragHint", at(0.5f, 0, -60, 40, 440, 44), Color(0, 0, 0, 0.45f));
    label(hint, "Text", UiPlacement::fill(), "drag, scroll or A/D to look around", 22);
}

// Builds the settings window: two switches, three control schemes and the link buttons. The
// buttons only call MainMenu; the component added to the window is given the texts and the marker
// that have to follow the settings.
void buildSettingsPanel(MenuParts& p) {
    MainMenu& m = p.menu;
    GameObject& win = panel(p.canvas, "SettingsPanel", mid(0, 0, 760, 540));
    m.settingWindow = win.ref();
    label(win, "Title", at(0.5f, 1, 0, -50, 500, 60), "SETTINGS", 44);
    m.SettingText = coinCounter(win, "CoinBox", at(1, 1, -140, -50, 220, 60));
    button(win, "Back", at(0, 1, 90, -50, 130, 64), "BACK", p.on([](MainMenu& mm) { mm.SettingBack(); }),
           kMuted, 26);

    label(win, "SoundLabel", at(0.5f, 1, -150, -150, 260, 60), "Sound", 32, TextAnchor::MiddleLeft);
    // "ON" is only the starting caption. The text is handed to SettingsLabels below, as is the one
    // of the vibration button.
    auto soundBtn = button(win, "Sound", at(0.5f, 1, 160, -150, 200, 64), "ON",
                           p.on([](MainMenu& mm) { mm.SoundFunc(); }), kBlue, 26);
    label(win, "VibLabel", at(0.5f, 1, -150, -235, 260, 60), "Vibration", 32, TextAnchor::MiddleLeft);
    auto vibBtn = button(win, "Vibration", at(0.5f, 1, 160, -235, 200, 64), "ON",
                         p.on([](MainMenu& mm) { mm.VibRationFunc(); }), kBlue, 26);
    auto& states = win.addComponent<SettingsLabels>();
    states.menu = engine::Ref<MainMenu>(&m);
    // Finds the caption inside a button by the child name "Text". If there is no such child the
    // result is an empty ref rather than a crash here, but the caption would then not be
    // reachable.
    auto textOf = [](const engine::Ref<engine::Button>& b) {
        GameObject* t = b->gameObject().child("Text");
        return engine::Ref<engine::Text>(t ? t->getComponent<engine::Text>() : nullptr);
    };
    states.soundText = textOf(soundBtn);
    states.vibText = textOf(vibBtn);

    label(win, "ControlsLabel", at(0.5f, 1, 0, -315, 500, 50), "Controls in flight", 30);
    // One row of the table per scheme. op is a pointer to the MainMenu method that selects the
    // scheme, and it also decides below which marker the button gets.
    struct Scheme {
        const char* name;
        const char* text;
        float x;
        void (MainMenu::*op)();
    };
    const Scheme schemes[3] = {{"SchemeButtons", "BUTTONS", -230, &MainMenu::NormalButtonsOn},
                               {"SchemeJoystick", "JOYSTICK", 0, &MainMenu::joystickbuttonon},
                               {"SchemeTilt", "TILT", 230, &MainMenu::tiltbuttonon}};
    for (const Scheme& s : schemes) {
        // Copied out of the table because the callback outlives the local array.
        auto op = s.op;
        // Two markers for the button scheme: a frame drawn behind the button and a tick.
        if (s.op == &MainMenu::NormalButtonsOn)
            m.btt = panel(win, "ButtonsSelected", at(0.5f, 1, s.x, -395, 214, 94), kGo).ref();
        // The green frame of the first scheme is 214 by 94 and was made just before this button of
        // 200 by 80, so a rim of 7 shows around it. Making the button first would put the frame on
        // top of its caption.
        auto b = button(win, s.name, at(0.5f, 1, s.x, -395, 200, 80), s.text, p.on([op](MainMenu& mm) {
            mm.ButtonSoundFunc();
            (mm.*op)();
        }),
                        kCard, 26);
        // Each scheme gets a tick on its button's corner, but the refs go to different owners: two
        // to MainMenu and the joystick's to SettingsLabels. No marker is hidden here, so all are
        // on until their owners set them.
        if (s.op == &MainMenu::NormalButtonsOn) {
            m.bt3 = icon(b->gameObject(), "Tick", at(1, 1, -6, -6, 34, 34), ImageShape::Check, kGo).ref();
        } else if (s.op == &MainMenu::joystickbuttonon) {
            states.joystickMarker =
                icon(b->gameObject(), "Tick", at(1, 1, -6, -6, 34, 34), ImageShape::Check, kGo).ref();
        } else if (s.op == &MainMenu::tiltbuttonon) {
            m.tt3 = icon(b->gameObject(), "Tick", at(1, 1, -6, -6, 34, 34), ImageShape::Check, kGo).ref();
        }
    }
    // The advertising consent can be answered again: the answer is forgotten and the form asked
    // for anew.
    auto& consent = win.addComponent<UmpManagerz>();
    // The link buttons keep right of the rectangle banner shown with this panel (bottom left,
    // 300 x 250).
    button(win, "ConsentChoices", at(0.5f, 0, 15, 50, 230, 56), "AD CHOICES",
           p.on([c = engine::Ref<UmpManagerz>(&consent)](MainMenu& mm) {
               mm.ButtonSoundFunc();
               // The sound comes first, so the press is heard even when the consent object is gone
               // and the rest is skipped.
               if (!c) return;
               c->ResetConsentCaller();
               c->ConsentCall();
           }),
           kMuted, 24);
    button(win, "PrivacyPolicy", at(0.5f, 0, 255, 50, 230, 56), "PRIVACY POLICY",
           p.on([](MainMenu& mm) { mm.showPrivacyClicked(); }), kMuted, 24);
    win.setActive(false);
}

// Builds the two dialogs, the star effect and the loading screen. Each dialog is a dim full-screen
// sheet with a box in it; the menu gets the sheet, so one switch shows or hides both.
void buildDialogs(MenuParts& p) {
    MainMenu& m = p.menu;
    GameObject& quit = panel(p.canvas, "QuitWindow", UiPlacement::fill(), Color(0, 0, 0, 0.6f));
    GameObject& qbox = panel(quit, "Box", mid(0, 0, 560, 300));
    label(qbox, "Question", at(0.5f, 1, 0, -80, 500, 80), "Leave Skyhop?", 44);
    button(qbox, "Yes", at(0.5f, 0, -130, 70, 200, 76), "YES", p.on([](MainMenu& mm) { mm.QuitYes(); }),
           kDanger);
    button(qbox, "Back", at(0.5f, 0, 130, 70, 200, 76), "NO", p.on([](MainMenu& mm) { mm.QuitNo(); }), kGo);
    m.QuitWindow = quit.ref();
    quit.setActive(false);

    GameObject& poor = panel(p.canvas, "NotEnoughCoins", UiPlacement::fill(), Color(0, 0, 0, 0.6f));
    GameObject& pbox = panel(poor, "Box", mid(0, 0, 620, 320));
    label(pbox, "Message", at(0.5f, 1, 0, -70, 560, 60), "Not enough coins", 42);
    label(pbox, "Hint", at(0.5f, 1, 0, -130, 560, 50), "Fly a level or watch an ad for 2000 coins.", 26,
          TextAnchor::MiddleCenter, kTextDim);
    // One press runs three steps in this order: the menu's yes answer, the free coins, and then
    // the same call the OK button makes.
    button(pbox, "GetCoins", at(0.5f, 0, -140, 70, 240, 76), "FREE COINS", p.on([](MainMenu& mm) {
        mm.NotEnoughCoinsYes();
        mm.FreeCash();
        mm.NotEnoughCoinsNO();
    }),
           kAccent, 28);
    button(pbox, "Back", at(0.5f, 0, 140, 70, 240, 76), "OK",
           p.on([](MainMenu& mm) { mm.NotEnoughCoinsNO(); }), kMuted);
    m.NotEnoughCoins = poor.ref();
    poor.setActive(false);

    // Starts hidden and is made before the loading screen, which therefore covers it.
    GameObject& sparkle = icon(p.canvas, "Gliters", mid(0, 40, 260, 260), ImageShape::Star, kGold);
    m.gliters = sparkle.ref();
    sparkle.setActive(false);

    // Made last here, so it lies over the dialogs and the panels built before them. Unlike those
    // dialogs it is left switched on, and the menu has to hide it through the Loading field.
    GameObject& loading = panel(p.canvas, "Loading", UiPlacement::fill(), Color(0.04f, 0.06f, 0.1f, 0.97f));
    label(loading, "Title", mid(0, 40, 600, 90), "SKYHOP", 72);
    label(loading, "Text", mid(0, -50, 600, 50), "Loading\xe2\x80\xa6", 32, TextAnchor::MiddleCenter,
          kTextDim);
    icon(loading, "Plane", mid(0, -120, 60, 60), ImageShape::ArrowRight, kAccent);
    m.Loading = loading.ref();
}

} // namespace content
