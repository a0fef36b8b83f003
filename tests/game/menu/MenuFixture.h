/*
 * A test calls openMenu(), which loads scene 1; the registered builder creates the objects and
 * points menu and orbit at the new components, then one frame runs the start code. Each load
 * builds a new menu, so references taken on an earlier visit no longer belong to the one m()
 * returns. Values in Keys are not touched by the builder, which lets tests check what survives
 * between visits. Prices and the required aircraft are copied during the build and must be set
 * before openMenu().
 */
#pragma once
// A menu scene (scene number 1) with a MainMenu whose every designer-set field is filled with
// an object of its own, named after the field ("Stars7", "plane3lock"), each display model
// carrying its sticker lists, plus empty level scenes 2, 3 and 4 to load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/cameras/RG_RotateAround.h"
#include "game/menu/MainMenu.h"
#include "game/menu/stickerscustomization.h"
#include "game/state/Keys.h"

namespace menu_test {

using engine::GameObject;
using engine::Ref;
using Objects = MainMenu::Objects;

// A power of two is exact in binary floating point, so 64 of these steps add up to exactly one
// second without rounding drift.
inline constexpr double kFrame = 1.0 / 64.0;
// Valid sticker indices are 0 to 3 on every model; the stored value 16 for a removed sticker falls
// outside them.
inline constexpr int kStickers = 4;

class MenuTest : public ::testing::Test {
  protected:
    // Declared first, so it is constructed before the references below and destroyed after them.
    engine::Runtime rt;
    // Reassigned by build() on every load of scene 1. Before the first openMenu() it refers to
    // nothing, so m() must not be used until then.
    Ref<MainMenu> menu;
    Ref<RG_RotateAround> orbit;
    // Copied into the menu by build(); a change made after openMenu() reaches the menu only at the
    // next load.
    std::vector<int> prices = {3000, 3000, 5000, 6000, 7000, 8000, 9000, 10000};
    // Copied like the prices, so a test sets it ahead of openMenu().
    int reqPlane = 0;

    // Registers the scenes without loading one, which leaves a test free to store Keys values
    // before the menu's first start.
    void SetUp() override {
        rt.scenes().registerScene(1, "mainmenu", [this](engine::Scene&) { build(); });
        // The inner lambda captures n by value because it runs later, when the scene is loaded and
        // the loop variable is gone. Each level scene holds one object named after its number,
        // such as "LevelScene3", so a test can tell which one was loaded.
        for (int n = 2; n <= 4; ++n)
            rt.scenes().registerScene(n, "level" + std::to_string(n), [n](engine::Scene&) {
                GameObject::create("LevelScene" + std::to_string(n));
            });
    }

    // Opens the menu scene and runs its first frame (its start).
    void openMenu() {
        rt.scenes().loadScene(1);
        frame();
    }
    void frame(int n = 1) { rt.advanceFrames(n, kFrame); }
    // Moves time in kFrame steps, so 0.5 s corresponds to 32 frames.
    void seconds(double s) { rt.advanceSeconds(s, kFrame); }

    // An empty reference counts as not shown, so a negative check on its own does not prove that
    // the object exists.
    static bool shown(const Ref<GameObject>& g) { return g && g->activeSelf(); }
    // at() checks the bounds, so a wrong index throws instead of reading past the list. A negative
    // i turns into a huge size_t and is rejected the same way.
    static bool shownAt(const Objects& list, int i) { return shown(list.at(static_cast<size_t>(i))); }
    MainMenu& m() { return *menu; }
    // n counts from 1 to 9. The dereferences rely on build() having put a stickerscustomization on
    // every display model.
    stickerscustomization& stickersOf(int n) {
        return *m().displayModel(n)->getComponent<stickerscustomization>();
    }
    // Aircraft 1 has no lock, so the field names run one behind the aircraft number: planeLock(4)
    // takes l[2], which is plane3lock. n must be 2 to 9, since the array is indexed without a
    // check.
    Ref<GameObject> planeLock(int n) {
        const Ref<GameObject>* l[8] = {&m().plane1lock, &m().plane2lock, &m().plane3lock, &m().plane4lock,
                                       &m().plane5lock, &m().plane6lock, &m().plane7lock, &m().plane8lock};
        return *l[n - 2];
    }
    // "(none)" keeps a missing label apart from one whose text is empty, and lets a failed
    // comparison print something readable.
    std::string label(const Ref<engine::Text>& t) { return t ? t->text() : "(none)"; }

  private:
    // The active flag is set straight after creation, before a caller can add components to the
    // object.
    Ref<GameObject> obj(const std::string& name, bool active = true, GameObject* parent = nullptr) {
        GameObject& g = GameObject::create(name, parent);
        g.setActive(active);
        return g.ref();
    }
    // The number in the name equals the list index: objs("Stars", 48) makes Stars0 to Stars47.
    Objects objs(const std::string& name, int count, bool active = true) {
        Objects out;
        for (int i = 0; i < count; ++i)
            out.push_back(obj(name + std::to_string(i), active));
        return out;
    }
    // The caption and the placement carry no meaning for the tests; the button just needs a canvas
    // to sit on.
    Ref<engine::Button> btn(GameObject& canvas, const std::string& name) {
        return Ref<engine::Button>(&engine::UiBuilder::button(canvas, name, engine::UiPlacement::fill(), ""));
    }
    Ref<engine::Text> txt(GameObject& canvas, const std::string& name) {
        return Ref<engine::Text>(&engine::UiBuilder::text(canvas, name, engine::UiPlacement::fill(), ""));
    }

    // The menu component is added before its fields are filled. That works because its start code
    // runs once the builder has finished, so new designer fields can be set anywhere in this
    // function.
    void build() {
        GameObject& cam = GameObject::create("Main Camera");
        auto& rg = cam.addComponent<RG_RotateAround>();
        rg.target = obj("Target");
        orbit = Ref<RG_RotateAround>(&rg);

        GameObject& holder = GameObject::create("Menu");
        auto& mm = holder.addComponent<MainMenu>();
        menu = Ref<MainMenu>(&mm);
        GameObject& canvas = engine::UiBuilder::canvas("Canvas").gameObject();

        // The order defines the aircraft numbers: position n - 1 belongs to aircraft n. Aircraft
        // 5, for example, is germanObj and its object is called "Model5".
        Ref<GameObject>* models[9] = {&mm.FokerOBJ, &mm.TwoFanOBJ, &mm.m2jet, &mm.BoiengOBJ, &mm.germanObj,
                                      &mm.objp6,    &mm.objp7,     &mm.objp8, &mm.objp9};
        // Models and stickers all begin hidden, so whatever a test finds shown was switched on by
        // the menu. The model must exist before its stickers, because they are created as its
        // children.
        for (int n = 1; n <= 9; ++n) {
            *models[n - 1] = obj("Model" + std::to_string(n), false);
            auto& s = (*models[n - 1])->addComponent<stickerscustomization>();
            for (int k = 0; k < kStickers; ++k) {
                s.tailstickers.push_back(obj("Tail" + std::to_string(k), false, models[n - 1]->get()));
                s.wingstickersleft.push_back(obj("Left" + std::to_string(k), false, models[n - 1]->get()));
                s.wingstickersright.push_back(obj("Right" + std::to_string(k), false, models[n - 1]->get()));
            }
        }
        // The list pairs a pointer to a member with the name for its object. Writing std::pair in
        // the first entry fixes the element type, and the braces that follow convert to it; this
        // needs all listed fields to have the same type. A field of another type, such as a list
        // or a button, has to be filled separately.
        for (auto [field, name] : {std::pair{&MainMenu::btt, "btt"},
                                   {&MainMenu::bt3, "bt3"},
                                   {&MainMenu::tt3, "tt3"},
                                   {&MainMenu::Loading, "Loading"},
                                   {&MainMenu::gliters, "gliters"},
                                   {&MainMenu::mainMenu, "mainMenu"},
                                   {&MainMenu::Levels, "Levels"},
                                   {&MainMenu::Garage, "Garage"},
                                   {&MainMenu::QuitWindow, "QuitWindow"},
                                   {&MainMenu::FlyButton, "FlyButton"},
                                   {&MainMenu::NotEnoughCoins, "NotEnoughCoins"},
                                   {&MainMenu::settingWindow, "settingWindow"},
                                   {&MainMenu::racemodelock, "racemodelock"},
                                   {&MainMenu::racemodetutofinger, "racemodetutofinger"},
                                   {&MainMenu::rescuemodelock, "rescuemodelock"},
                                   {&MainMenu::rescuemodetutofinger, "rescuemodetutofinger"},
                                   {&MainMenu::BoeingNotice, "BoeingNotice"},
                                   {&MainMenu::RaceLevelPanel, "RaceLevelPanel"},
                                   {&MainMenu::ModesPanel, "ModesPanel"},
                                   {&MainMenu::BoiengRescueNotice, "BoiengRescueNotice"},
                                   {&MainMenu::Rescuelevelpanel, "Rescuelevelpanel"},
                                   {&MainMenu::ModesPanelnew, "ModesPanelnew"}})
            mm.*field = obj(name, false);
        // The loop above created these four hidden like the rest; they are switched on here to
        // give the state in which the scene opens.
        mm.mainMenu->setActive(true);
        mm.Loading->setActive(true);
        mm.ModesPanel->setActive(true);
        mm.ModesPanelnew->setActive(true);
        // Same technique as the list above, again with hidden objects. A field added to MainMenu
        // needs an entry in one of these lists, or it stays unset in the tests.
        for (auto [field, name] : {std::pair{&MainMenu::Mode0_Levels, "Mode0_Levels"},
                                   {&MainMenu::Mode1_Levels, "Mode1_Levels"},
                                   {&MainMenu::Mode2_Levels, "Mode2_Levels"},
                                   {&MainMenu::Mode3_Levels, "Mode3_Levels"},
                                   {&MainMenu::Mode5_Levels, "Mode5_Levels"},
                                   {&MainMenu::Mode1, "Mode1"},
                                   {&MainMenu::Mode2, "Mode2"},
                                   {&MainMenu::Mode3, "Mode3"},
                                   {&MainMenu::Mode4, "Mode4"},
                                   {&MainMenu::Mode5, "Mode5"},
                                   {&MainMenu::Mode1Tag, "Mode1Tag"},
                                   {&MainMenu::Mode2Tag, "Mode2Tag"},
                                   {&MainMenu::Mode3Tag, "Mode3Tag"},
                                   {&MainMenu::Mode4Tag, "Mode4Tag"},
                                   {&MainMenu::Mode2Lock, "Mode2Lock"},
                                   {&MainMenu::Mode3Lock, "Mode3Lock"},
                                   {&MainMenu::Mode4Lock, "Mode4Lock"},
                                   {&MainMenu::fokerpower, "fokerpower"},
                                   {&MainMenu::twofanpower, "twofanpower"},
                                   {&MainMenu::boiengpower, "boiengpower"},
                                   {&MainMenu::m2jetpower, "m2jetpower"},
                                   {&MainMenu::power5, "power5"},
                                   {&MainMenu::power6, "power6"},
                                   {&MainMenu::power7, "power7"},
                                   {&MainMenu::power8, "power8"},
                                   {&MainMenu::plane1lock, "plane1lock"},
                                   {&MainMenu::plane2lock, "plane2lock"},
                                   {&MainMenu::plane3lock, "plane3lock"},
                                   {&MainMenu::plane4lock, "plane4lock"},
                                   {&MainMenu::plane5lock, "plane5lock"},
                                   {&MainMenu::plane6lock, "plane6lock"},
                                   {&MainMenu::plane7lock, "plane7lock"},
                                   {&MainMenu::plane8lock, "plane8lock"}})
            mm.*field = obj(name, false);
        // The mode locks begin shown while the aircraft locks begin hidden, so a hidden mode lock
        // seen in a test is the menu's work.
        for (auto l : {&MainMenu::Mode2Lock, &MainMenu::Mode3Lock, &MainMenu::Mode4Lock})
            (mm.*l)->setActive(true);
        mm.BuyButton = objs("BuyButton", 8, false);
        mm.Prices = prices;
        mm.ReqPlaneValue = reqPlane;
        // The list lengths differ on purpose-relevant indices: there are 24 career locks but 25
        // detail and highlighter objects, and 9 rescue locks but 10 rescue details and stars. An
        // index valid in one list can therefore lie past the end of its neighbour.
        mm.locks = objs("locks", 24, false);
        mm.locksracemode = objs("locksracemode", 11, false);
        mm.RescueLockmode = objs("RescueLockmode", 9, false);
        // The three detail lists use the default and begin active, unlike the lists around them.
        mm.LevelDetails = objs("LevelDetails", 25);
        mm.RaceLevelDetails = objs("RaceLevelDetails", 11);
        mm.RescueLevelDetails = objs("RescueLevelDetails", 10);
        mm.Stars = objs("Stars", 48, false);
        mm.StarsRace = objs("StarsRace", 11, false);
        mm.StarsRescue = objs("StarsRescue", 10, false);
        mm.levelshighlighter = objs("levelshighlighter", 25, false);
        mm.Selector = objs("Selector", 9, false);
        // The three button lists have 24, 11 and 9 entries, the same as the lock lists, so button
        // i and lock i can be checked together.
        for (int i = 0; i < 24; ++i)
            mm.ButtonsInterc.push_back(btn(canvas, "Career" + std::to_string(i)));
        for (int i = 0; i < 11; ++i)
            mm.ButtonsIntercracemode.push_back(btn(canvas, "Race" + std::to_string(i)));
        for (int i = 0; i < 9; ++i)
            mm.UnlockRescuemode.push_back(btn(canvas, "Rescue" + std::to_string(i)));
        mm.Gbtnleft = btn(canvas, "Gbtnleft");
        mm.Gbtnright = btn(canvas, "Gbtnright");
        mm.Lvlbtnleft = btn(canvas, "Lvlbtnleft");
        mm.Lvlbtnright = btn(canvas, "Lvlbtnright");
        // Nine separate labels share the name "Coins", so a test must reach them through the
        // menu's fields and not by name. They begin empty; any text in them was written later.
        for (auto f :
             {&MainMenu::MainText, &MainMenu::LevelText, &MainMenu::Garagetext, &MainMenu::SettingText,
              &MainMenu::customizationText, &MainMenu::stickerscustomizationText, &MainMenu::MissionText,
              &MainMenu::RaceText, &MainMenu::RescueText})
            mm.*f = txt(canvas, "Coins");
    }
};

} // namespace menu_test
