// The paint panel (paint schemes and decals per aircraft) and the sticker panel (tail and
// both wings), both over the aircraft on show.
#include <memory>
#include <string>
#include <vector>

#include "content/aircraft/AircraftAssets.h"
#include "content/menu/LiverySwatches.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/cameras/RG_RotateAround.h"
#include "game/menu/planesCustomization.h"
#include "game/menu/planesstickerscustomization.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::TextAnchor;
using engine::UiPlacement;
using namespace menu_style;

namespace {

// The part both panels share: BACK, the title and the coin box. The coin text goes out through
// coins so that each panel can store it in its own MainMenu field. The root is returned still
// active, so the caller hides it once it is filled.
GameObject& customizeFrame(MenuParts& p, const char* name, const char* title,
                           engine::Ref<engine::Text>& coins) {
    GameObject& root = group(p.canvas, name);
    button(root, "Back", at(0, 1, 80, -50, 130, 64), "BACK", p.on([r = root.ref()](MainMenu& mm) {
        mm.ButtonSoundFunc();
        if (r) r->setActive(false);
        if (mm.Garage) mm.Garage->setActive(true);
    }),
           kMuted, 26);
    GameObject& box = panel(root, "TitleBox", at(0, 1, 270, -50, 230, 64), Color(0, 0, 0, 0.45f));
    label(box, "Title", UiPlacement::fill(), title, 32);
    coins = coinCounter(root, "CoinBox", at(1, 1, -150, -52, 240, 64));
    return root;
}

// A square button showing a picture; returns the picture.
engine::Ref<engine::Image> swatch(GameObject& parent, const std::string& name, const UiPlacement& at,
                                  std::function<void()> fn) {
    // The picture is inset by 8 on each side, which leaves the card visible as a rim around it.
    auto b = button(parent, name, at, "", std::move(fn), kCard);
    auto& pic = engine::UiBuilder::image(b->gameObject(), "Picture", UiPlacement::fill(8, 8, 8, 8));
    // The picture lies over the button, so it is taken out of hit testing to let presses reach the
    // button.
    pic.setRaycastTarget(false);
    return engine::Ref<engine::Image>(&pic);
}

// Puts the two customization components on the panel's root, gives them the materials and textures
// of all nine aircraft, and then makes the buttons that call them with a scheme or decal index.
void buildPaintPanel(MenuParts& p) {
    MainMenu& m = p.menu;
    GameObject& root = customizeFrame(p, "PaintPanel", "PAINT", m.customizationText);
    p.paintPanel = root.ref();

    auto& paint = root.addComponent<planesCustomization>();
    auto& decal = root.addComponent<planesstickerscustomization>();
    paint.MainMenuScript = engine::Ref<MainMenu>(&m);
    decal.main = engine::Ref<MainMenu>(&m);
    // The four lists are filled in step, so element n - 1 belongs to aircraft n in each of them.
    // Skipping an aircraft in one list would shift the later ones.
    for (int n = 1; n <= 9; ++n) {
        paint.planematt.push_back(AircraftAssets::paintMaterial(n));
        paint.planetextureAray.push_back({AircraftAssets::paintSchemes(n)});
        decal.maintextureh.push_back(AircraftAssets::decalMaterial(n));
        decal.newtoooo.push_back({AircraftAssets::decalTextures(n)});
    }
    // Holds the pictures made below and swaps their textures when the aircraft changes, so the
    // buttons are made without any texture.
    auto& swatches = root.addComponent<LiverySwatches>();
    swatches.menu = engine::Ref<MainMenu>(&m);

    GameObject& rows = panel(root, "Schemes", at(0.5f, 0, 0, 125, 1000, 220));
    label(rows, "PaintLabel", at(0, 1, 90, -55, 150, 40), "Paint", 28, TextAnchor::MiddleLeft);
    label(rows, "DecalLabel", at(0, 0, 90, 55, 150, 40), "Decals", 28, TextAnchor::MiddleLeft);
    // The callbacks outlive this function, so they keep copies of these references and test them
    // before use.
    const auto pc = engine::Ref<planesCustomization>(&paint);
    const auto dc = engine::Ref<planesstickerscustomization>(&decal);
    // Swatches are 110 wide at steps of 125. The first spans 165 to 275 and so starts where the
    // label ends; the sixth ends at 900, and a seventh would end at 1025, outside the 1000 wide
    // panel.
    for (int i = 0; i < AircraftAssets::kPaintSchemeCount; ++i) {
        const float x = 220 + static_cast<float>(i) * 125;
        // Names count from 1 and indices from 0: "Paint1" calls SetColor(0) and shows texture 0.
        // The order of pushing must match the order of the schemes.
        swatches.paint.push_back(swatch(rows, "Paint" + std::to_string(i + 1), at(0, 1, x, -55, 110, 88),
                                        p.on([pc, i](MainMenu& mm) {
                                            mm.ButtonSoundFunc();
                                            if (pc) pc->SetColor(i);
                                        })));
    }
    for (int i = 0; i < AircraftAssets::kDecalCount; ++i) {
        const float x = 220 + static_cast<float>(i) * 125;
        swatches.decals.push_back(swatch(rows, "Decal" + std::to_string(i + 1), at(0, 0, x, 55, 110, 88),
                                         p.on([dc, i](MainMenu& mm) {
                                             mm.ButtonSoundFunc();
                                             if (dc) dc->color(i);
                                         })));
    }
    root.setActive(false);
}

// Builds three lists of stickers in the same place, one for each part of the aircraft, with tabs
// that show one list and hide the other two.
void buildStickerPanel(MenuParts& p) {
    MainMenu& m = p.menu;
    GameObject& root = customizeFrame(p, "StickerPanel", "STICKERS", m.stickerscustomizationText);
    p.stickerPanel = root.ref();
    GameObject& box = panel(root, "Lists", at(0.5f, 0, 0, 150, 1060, 270));

    // What differs between the three parts. The member pointers let one loop build all the buttons
    // while each still calls its own MainMenu method.
    struct Part {
        const char* tab;
        const char* text;
        const char* prefix;
        void (MainMenu::*choose)(int);
        void (MainMenu::*remove)();
    };
    const Part parts[3] = {
        {"TabTail", "TAIL", "Tail", &MainMenu::tailstickerfunction, &MainMenu::removetail},
        {"TabLeftWing", "LEFT WING", "LeftWing", &MainMenu::wingstickerfunctionleft,
         &MainMenu::removewingleft},
        {"TabRightWing", "RIGHT WING", "RightWing", &MainMenu::wingstickerfunctionright,
         &MainMenu::removewingright},
    };
    std::vector<engine::Ref<GameObject>> lists;
    // All three lists exist before the first tab, because each tab's callback copies the whole
    // vector. The 70 keeps the lists below the tabs, which end 66 under the top of the box.
    for (int k = 0; k < 3; ++k)
        lists.push_back(
            group(box, std::string(parts[k].prefix) + "List", UiPlacement::fill(0, 0, 0, 70)).ref());
    const auto& stickerTextures = AircraftAssets::stickerTextures();
    // The tab of the list on show is lit; made first so each tab can light the right one.
    auto tabs = std::make_shared<std::vector<engine::Ref<engine::Image>>>();
    for (int k = 0; k < 3; ++k) {
        const Part& part = parts[k];
        // The lists are captured by value but the tab images through a shared pointer, since that
        // vector is still being filled here; by the time of a press it holds all three. The orbit
        // is copied now, so the hangar has to be built before this panel.
        auto tab = button(box, part.tab, at(0, 1, 110 + static_cast<float>(k) * 205, -38, 190, 56), part.text,
                          p.on([lists, k, tabs, orbit = p.hangar.orbit](MainMenu& mm) {
                              mm.ButtonSoundFunc();
                              for (size_t j = 0; j < lists.size(); ++j)
                                  if (lists[j]) lists[j]->setActive(static_cast<int>(j) == k);
                              for (size_t j = 0; j < tabs->size(); ++j)
                                  if ((*tabs)[j])
                                      (*tabs)[j]->setColor(static_cast<int>(j) == k ? kGold : kBlue);
                              // Turn the view to the part: the fin's right side for the tail, from
                              // above for the wings.
                              if (!orbit) return;
                              orbit->x = k == 0 ? 80.0f : 0.0f;
                              orbit->y = k == 0 ? 8.0f : 20.0f;
                          }),
                          k == 0 ? kGold : kBlue, 24);
        tabs->push_back(engine::Ref<engine::Image>(tab->getComponent<engine::Image>()));
        GameObject& list = *lists[static_cast<size_t>(k)];
        // Copied out of the table because parts is local to this function, while the callbacks run
        // long after it has returned.
        const auto choose = part.choose;
        for (int s = 0; s < AircraftAssets::kStickerCount; ++s) {
            // Eight stickers to a row: number 10 falls in row 1, column 2, at x 260 and y -145.
            // The last column ends at 804, which leaves the right side free for REMOVE.
            const int row = s / 8, col = s % 8;
            auto pic = swatch(
                list, std::string(part.prefix) + "Sticker" + std::to_string(s),
                at(0, 1, 60 + static_cast<float>(col) * 100, -50 - static_cast<float>(row) * 95, 88, 84),
                p.on([choose, s](MainMenu& mm) {
                    mm.ButtonSoundFunc();
                    (mm.*choose)(s);
                }));
            // With fewer textures than buttons, the remaining buttons stay without a picture but
            // still work.
            if (static_cast<size_t>(s) < stickerTextures.size())
                pic->setTexture(stickerTextures[static_cast<size_t>(s)]);
        }
        const auto remove = part.remove;
        button(list, std::string(part.prefix) + "Remove", at(1, 1, -120, -95, 180, 84), "REMOVE",
               p.on([remove](MainMenu& mm) {
                   mm.ButtonSoundFunc();
                   (mm.*remove)();
               }),
               kDanger, 26);
        // The tail list starts visible, matching the tab that was made gold above.
        list.setActive(k == 0);
    }
    root.setActive(false);
}

} // namespace

// Both builders store their root in p, where the garage's PAINT and STICKERS buttons pick it up,
// so this has to run before buildGaragePanel.
void buildCustomizePanels(MenuParts& p) {
    buildPaintPanel(p);
    buildStickerPanel(p);
}

} // namespace content
