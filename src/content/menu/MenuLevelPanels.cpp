// The level panel: the choice of mode, the career carousel with its chapters, the four
// career pages and the star board, the race list and the rescue list, each level with its
// lock, star and details.
#include <string>
#include <vector>

#include "content/menu/LevelBlurbs.h"
#include "content/menu/LevelButtonMirror.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::TextAnchor;
using engine::UiPlacement;
using namespace menu_style;
using ObjectRef = engine::Ref<GameObject>;

namespace {

// Opaque: a page opened straight from a level scene sits over the mode choice.
const Color kBackdrop{0.06f, 0.08f, 0.13f, 1.0f};

// Writes v at place i and first grows the list when it is too short, so entries can arrive in
// order without a size fixed beforehand. Places skipped while growing hold empty refs. The index
// must not be negative; callers that store at i - 1 therefore test i >= 1 first.
void setAt(std::vector<ObjectRef>& list, int i, ObjectRef v) {
    if (i >= static_cast<int>(list.size())) list.resize(static_cast<size_t>(i + 1));
    list[static_cast<size_t>(i)] = std::move(v);
}
// The same growth rule for the button lists: storing at place 3 of an empty list leaves four
// entries, of which the first three are empty refs.
void setAt(std::vector<engine::Ref<engine::Button>>& list, int i, engine::Ref<engine::Button> v) {
    if (i >= static_cast<int>(list.size())) list.resize(static_cast<size_t>(i + 1));
    list[static_cast<size_t>(i)] = std::move(v);
}

// A sub-panel of the level panel: a backdrop with a title, the coin balance and a back button.
GameObject& subPanel(MenuParts& p, GameObject& parent, const std::string& name, const std::string& title,
                     engine::Ref<engine::Text>& coins, std::function<void(MainMenu&)> back) {
    // The root fills its parent with the opaque backdrop, so whatever was drawn earlier under the
    // same parent is covered while this page is on.
    GameObject& root = panel(parent, name, UiPlacement::fill(), kBackdrop);
    button(root, "Back", at(0, 1, 80, -50, 130, 64), "BACK", p.on([back](MainMenu& mm) { back(mm); }), kMuted,
           26);
    label(root, "Title", at(0.5f, 1, 0, -110, 560, 64), title, 40);
    // The counter goes into the caller's variable through the reference parameter. buildModeList
    // passes a MainMenu field here, so the menu holds the very text shown on this page.
    coins = coinCounter(root, "CoinBox", at(1, 1, -150, -52, 240, 64));
    return root;
}

// The parts of a level square that change at run time. A default LevelButton has an empty button
// ref, which buildCareerPages reads as "this level has no square yet".
struct LevelButton {
    engine::Ref<engine::Button> button;
    ObjectRef lock, star;
};

// One level's square: its number, a star along the bottom and a lock in the corner.
LevelButton levelButton(MenuParts& p, GameObject& parent, const std::string& name, const std::string& text,
                        const UiPlacement& where, std::function<void(MainMenu&)> fn) {
    LevelButton b;
    // The callback receives the MainMenu through p.on, so the caller's function needs no menu
    // pointer of its own.
    b.button = button(parent, name, where, text, p.on([fn](MainMenu& mm) { fn(mm); }), kCard, 36);
    b.star = icon(b.button->gameObject(), "Star", at(0.5f, 0, 0, 14, 26, 26), ImageShape::Star, kGold).ref();
    // Star and lock both start hidden, because building the square knows nothing of the player's
    // progress. A square whose lock is put in no list, such as the first of each mode, keeps its
    // lock off as far as these builders go.
    b.star->setActive(false);
    b.lock = icon(b.button->gameObject(), "Lock", at(1, 1, -16, -16, 26, 26), ImageShape::Lock, kGold).ref();
    b.lock->setActive(false);
    return b;
}

// The details of one level on the right of its page, with the button that flies it.
GameObject& detailsPanel(MenuParts& p, GameObject& page, const std::string& name, const LevelBlurb& blurb,
                         const std::string& flyName, std::function<void(MainMenu&)> fly) {
    // Every details panel of a page is placed on this same spot and is opaque, so they are meant
    // to be shown one at a time. It also covers the "Pick a level" hint that listArea puts there.
    GameObject& d = panel(page, name, at(0.5f, 0.5f, 300, -20, 460, 400), Color(0.16f, 0.21f, 0.30f, 1.0f));
    label(d, "Title", at(0.5f, 1, 0, -50, 420, 60), blurb.title, 42);
    label(d, "Where", at(0.5f, 1, 0, -110, 420, 40), blurb.where, 28, TextAnchor::MiddleCenter, kTextDim);
    auto mission = label(d, "Mission", at(0.5f, 1, 0, -200, 400, 110), blurb.mission, 28);
    // The mission text is a sentence or more in a box 400 wide, so it has to break into lines.
    mission->setWrap(true);
    button(d, flyName, at(0.5f, 0, 0, 65, 260, 84), "FLY", p.on([fly](MainMenu& mm) { fly(mm); }), kGo, 40);
    // Hidden until its level is picked; until then the hint behind it is what the player sees.
    d.setActive(false);
    return d;
}

// Builds the left half of a level page and returns the dark area that the squares become children
// of. The hint is a child of the page instead, centred where the details panels go, and must be
// made before them so that they are drawn over it.
GameObject& listArea(GameObject& page) {
    GameObject& area = panel(page, "List", at(0.5f, 0.5f, -240, -20, 580, 400), Color(0, 0, 0, 0.25f));
    label(page, "PickHint", at(0.5f, 0.5f, 300, -20, 440, 60), "Pick a level", 30, TextAnchor::MiddleCenter,
          kTextDim);
    return area;
}

// Turns a running slot number into a place in a grid centred on its parent, filled left to right
// and from the top row down. Slot 7 with 6 columns, 2 rows and step 96 is row 1, column 1: x = (1
// - 2.5) * 96 = -144 and y = (0.5 - 1) * 96 = -48. cols must not be zero.
UiPlacement gridSlot(int slot, int cols, int rows, float step) {
    const int row = slot / cols, col = slot % cols;
    const float x = (static_cast<float>(col) - (cols - 1) * 0.5f) * step;
    const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * step;
    // Squares are 14 smaller than the step, which leaves that gap between neighbours: step 96
    // gives 82, step 112 gives 98.
    return mid(x, y, step - 14, step - 14);
}

// Builds the three mode cards, the covers of the locked ones and the two notices. careerPanel must
// already point to its object, since the Career button captures a copy of the ref here; filling
// the caller's variable later would not reach that copy.
void buildModesPanel(MenuParts& p, GameObject& levels, ObjectRef& careerPanel) {
    MainMenu& m = p.menu;
    GameObject& modes = panel(levels, "ModesPanel", UiPlacement::fill(), kBackdrop);
    // Both fields are given the same object, so switching either one switches the single panel.
    m.ModesPanel = modes.ref();
    m.ModesPanelnew = modes.ref();
    button(modes, "Back", at(0, 1, 80, -50, 130, 64), "BACK", p.on([](MainMenu& mm) { mm.LevelBack(); }),
           kMuted, 26);
    button(modes, "Garage", at(0, 1, 240, -50, 160, 64), "GARAGE", p.on([](MainMenu& mm) {
        mm.ButtonSoundFunc();
        mm.GarageForward();
        mm.AllPlaneON();
    }),
           kBlue, 26);
    label(modes, "Title", at(0.5f, 1, 0, -110, 560, 64), "CHOOSE A MODE", 40);
    m.LevelText = coinCounter(modes, "CoinBox", at(1, 1, -150, -52, 240, 64));

    struct Card {
        const char* name;
        const char* title;
        const char* line;
        float x;
        Color color;
    };
    // The cards are 320 wide and 350 apart, which leaves a gap of 30 between them. The name also
    // serves as the key that selects the callback and the lock below.
    const Card cards[3] = {{"Career", "CAREER", "25 levels", -350, kGo},
                           {"Race", "RACE", "11 races", 0, kAccent},
                           {"Rescue", "RESCUE", "10 missions", 350, kBlue}};
    // Each card gets its own callback: Career swaps the panels right here, while Race and Rescue
    // hand the decision to a check in MainMenu.
    for (const Card& c : cards) {
        std::function<void()> fn;
        if (std::string(c.name) == "Career")
            fn = p.on([careerPanel](MainMenu& mm) {
                mm.ButtonSoundFunc();
                // The mode choice goes off before the career panel comes on, and each ref is
                // tested first, so a missing panel skips its own step only.
                if (mm.ModesPanel) mm.ModesPanel->setActive(false);
                if (careerPanel) careerPanel->setActive(true);
            });
        else if (std::string(c.name) == "Race")
            fn = p.on([](MainMenu& mm) {
                mm.ButtonSoundFunc();
                mm.Boeingplanecheck();
            });
        else
            fn = p.on([](MainMenu& mm) {
                mm.ButtonSoundFunc();
                mm.Boeingplusplanescheck();
            });
        auto b = button(modes, c.name, mid(c.x, -30, 320, 380), c.title, fn, c.color, 44);
        label(b->gameObject(), "Line", at(0.5f, 0, 0, 60, 280, 40), c.line, 26);
        const std::string n = c.name;
        // Career is open from the start, so it gets neither a cover nor a NEW tag.
        if (n == "Career") continue;
        // The lock over the card takes the press, so a locked mode cannot be opened.
        GameObject& lock = panel(modes, n + "Lock", mid(c.x, -30, 320, 380), Color(0.09f, 0.1f, 0.14f, 1.0f));
        // Rounded as the card under it: a rounder cover lets the card's colour show at its corners.
        if (auto* cover = lock.getComponent<engine::Image>())
            if (auto* card = b->gameObject().getComponent<engine::Image>())
                cover->setCornerRadius(card->cornerRadius());
        // The cover is opaque and hides the card's own caption, so the mode's title is written
        // again on it.
        label(lock, "Mode", mid(0, 130, 290, 60), c.title, 40, TextAnchor::MiddleCenter, kTextDim);
        icon(lock, "Lock", mid(0, 30, 90, 90), ImageShape::Lock, kGold);
        label(lock, "Text", mid(0, -60, 290, 80),
              n == "Race" ? "Reach career level 6" : "Reach career level 11", 26);
        // The tag is made after the cover and so lies on top of it, across the card's upper right
        // corner. Neither cover nor tag is switched off here; the menu gets refs to both and has
        // to set them from the player's progress.
        GameObject& finger = panel(modes, n + "New", mid(c.x + 120, 150, 110, 50), kDanger);
        label(finger, "Text", UiPlacement::fill(), "NEW", 26);
        (n == "Race" ? m.racemodelock : m.rescuemodelock) = lock.ref();
        (n == "Race" ? m.racemodetutofinger : m.rescuemodetutofinger) = finger.ref();
    }
    // Two notices with the same layout: k = 0 belongs to race and k = 1 to rescue. They are made
    // after the cards so that they are drawn over them.
    for (int k = 0; k < 2; ++k) {
        GameObject& notice =
            panel(modes, k == 0 ? "BoeingNotice" : "BoiengRescueNotice", mid(0, -30, 640, 300));
        label(notice, "Text", mid(0, 50, 580, 120),
              k == 0 ? "Aircraft 7 to 9 are too big to race. Pick another one in the garage."
                     : "Aircraft 7 to 9 cannot fly rescues. Pick another one in the garage.",
              30)
            ->setWrap(true);
        // The button keeps a ref to its own notice rather than reading a MainMenu field, so the
        // same code closes either of the two.
        button(notice, "Back", at(0.5f, 0, -120, 60, 200, 70), "OK", p.on([r = notice.ref()](MainMenu& mm) {
            mm.ButtonSoundFunc();
            if (r) r->setActive(false);
        }),
               kMuted);
        button(notice, "ToGarage", at(0.5f, 0, 120, 60, 200, 70), "GARAGE",
               p.on([r = notice.ref()](MainMenu& mm) {
                   mm.ButtonSoundFunc();
                   // The notice is closed before leaving for the garage; otherwise it would still
                   // be open over the cards when the player returns to the mode choice.
                   if (r) r->setActive(false);
                   mm.GarageForward();
                   mm.AllPlaneON();
               }),
               kBlue);
        (k == 0 ? m.BoeingNotice : m.BoiengRescueNotice) = notice.ref();
        // The field is filled before the notice is hidden, and it is through this field that the
        // menu can show it again.
        notice.setActive(false);
    }
}

// Builds the four pages of career levels and the star board, and files their parts in the MainMenu
// lists by level index. Indices start at 0 while the shown numbers start at 1, so index 10 is the
// square marked 11.
void buildCareerPages(MenuParts& p, GameObject& levels, ObjectRef careerPanel) {
    MainMenu& m = p.menu;
    struct Page {
        const char* name;
        const char* title;
        int first, last, cols, rows;
        // Pointer to the MainMenu member that receives the finished page, which lets one loop fill
        // four different fields.
        ObjectRef MainMenu::*field;
    };
    // The chapters open with the unlock keys "11", "16" and "20", but a level scene sends the
    // player to the page of levels 11 to 15 (indices 10..14) and 16 to 20 (15..19). Levels 11
    // and 16 (indices 10 and 15) therefore close the chapter before and open the next page as
    // well: no chapter starts with a level that only its own lock keeps shut, and every page
    // a level scene asks for holds the level it names. The second button mirrors the first.
    const Page pages[4] = {{"Mode0_Levels", "FIRST FLIGHTS", 0, 10, 6, 2, &MainMenu::Mode0_Levels},
                           {"Mode1_Levels", "OPEN SKIES", 10, 15, 6, 1, &MainMenu::Mode1_Levels},
                           {"Mode2_Levels", "STORM SEASON", 15, 19, 5, 1, &MainMenu::Mode2_Levels},
                           {"Mode3_Levels", "MASTER PILOT", 20, 24, 5, 1, &MainMenu::Mode3_Levels}};
    // The first square and details panel made for each of the 25 levels, by index. They let a
    // level that appears on a second page find the parts it has to copy.
    std::vector<LevelButton> built(25);
    std::vector<ObjectRef> builtDetails(25);
    // Makes the Back action for one page. Opening a page from the carousel hides the career panel,
    // so going back has to hide the page and show that panel again. The page's ref is captured by
    // value because the local reference ends with the loop step.
    auto backToCarousel = [careerPanel](GameObject& page) {
        return [careerPanel, r = page.ref()](MainMenu& mm) {
            mm.ButtonSoundFunc();
            if (r) r->setActive(false);
            if (careerPanel) careerPanel->setActive(true);
        };
    };
    // Stars is written by plain index below, without setAt, so it needs its full size first: 0 to
    // 24 for career, 25 to 37 for the race row and 38 to 47 for the rescue row.
    m.Stars.resize(48);
    for (const Page& pg : pages) {
        GameObject& page = panel(levels, pg.name, UiPlacement::fill(), kBackdrop);
        button(page, "Back", at(0, 1, 80, -50, 130, 64), "BACK", p.on(backToCarousel(page)), kMuted, 26);
        label(page, "Title", at(0.5f, 1, 0, -110, 560, 64), pg.title, 40);
        GameObject& area = listArea(page);
        for (int i = pg.first; i <= pg.last; ++i) {
            // The smaller step keeps six columns inside the list area, which is 580 wide. At 96
            // the outer square ends at 2.5 * 96 + 41 = 281, within the half width of 290; at 112
            // it would end at 329. Five columns fit at 112 and end at 273.
            const UiPlacement slot = gridSlot(i - pg.first, pg.cols, pg.rows, pg.cols > 5 ? 96 : 112);
            // The highlight is made before the button in the same slot, so it lies behind it and
            // only its edge shows. Scaled by 1.12, an 82 wide square becomes about 92, a rim of
            // some 5 on each side that still stays inside the step of 96.
            GameObject& hi = panel(area, "Highlight" + std::to_string(i + 1), slot, kGold);
            hi.transform().setLocalScale({1.12f, 1.12f, 1});
            hi.setActive(false);
            LevelButton b = levelButton(p, area, "Level" + std::to_string(i + 1), std::to_string(i + 1), slot,
                                        [i](MainMenu& mm) {
                                            // Both calls take the index from 0, not the number on
                                            // the button.
                                            mm.checkDetails(i);
                                            mm.levelSelectore(i);
                                        });
            GameObject& d =
                detailsPanel(p, page, "LevelDetails" + std::to_string(i + 1), LevelBlurbs::career(i),
                             "FlyLevel" + std::to_string(i + 1), [i](MainMenu& mm) { mm.loadlevel(i); });
            // True only for indices 10 and 15, which were already built on the page before. The
            // pages must therefore be built in table order, with the owning page first.
            if (built[static_cast<size_t>(i)].button) {
                auto& mirror = page.addComponent<LevelButtonMirror>();
                const LevelButton& src = built[static_cast<size_t>(i)];
                mirror.source = src.button;
                mirror.copy = b.button;
                // The two part lists name lock, star, highlight and details in the same order, so
                // that each entry stands opposite its counterpart. A part added to one list has to
                // be added to the other at the same position.
                mirror.sourceParts = {src.lock, src.star, m.levelshighlighter[static_cast<size_t>(i)],
                                      builtDetails[static_cast<size_t>(i)]};
                mirror.copyParts = {b.lock, b.star, hi.ref(), d.ref()};
                // Skips the filing below. Without it the second square would replace the first in
                // the MainMenu lists, and the first page's lock, star and highlight would no
                // longer be reachable through them.
                continue;
            }
            built[static_cast<size_t>(i)] = b;
            builtDetails[static_cast<size_t>(i)] = d.ref();
            setAt(m.levelshighlighter, i, hi.ref());
            // Level 1 is never locked, so it has no entry and these two lists run one behind the
            // index: entry 0 is the square marked 2, entry 23 the one marked 25. Stars, highlights
            // and details use the index itself.
            if (i >= 1) {
                setAt(m.ButtonsInterc, i - 1, b.button);
                setAt(m.locks, i - 1, b.lock);
            }
            m.Stars[static_cast<size_t>(i)] = b.star;
            setAt(m.LevelDetails, i, d.ref());
        }
        m.*pg.field = page.ref();
        page.setActive(false);
    }

    // The star board: the progress of race and rescue as rows of stars.
    GameObject& board = panel(levels, "Mode5_Levels", UiPlacement::fill(), kBackdrop);
    button(board, "Back", at(0, 1, 80, -50, 130, 64), "BACK", p.on(backToCarousel(board)), kMuted, 26);
    label(board, "Title", at(0.5f, 1, 0, -110, 560, 64), "YOUR STARS", 40);
    struct Row {
        const char* name;
        int first, last;
        float y;
    };
    // Each row gives the first and last index into Stars. The race row holds 13 places and the
    // rescue row 10.
    for (const Row& r : {Row{"Race", 25, 37, 60}, Row{"Rescue", 38, 47, -60}}) {
        label(board, std::string(r.name) + "Label", mid(-430, r.y, 200, 50), r.name, 32,
              TextAnchor::MiddleLeft);
        for (int k = r.first; k <= r.last; ++k) {
            // Stars stand 64 apart from x = -300. Index 37 is the thirteenth of the race row and
            // lands at -300 + 12 * 64 = 468.
            const float x = -300 + static_cast<float>(k - r.first) * 64;
            icon(board, "Slot" + std::to_string(k), mid(x, r.y, 46, 46), ImageShape::Star,
                 Color(1, 1, 1, 0.15f));
            // The gold star lies exactly on the faint one and starts hidden, so an unfinished
            // place shows as a pale outline and a finished one covers it.
            GameObject& star =
                icon(board, "Star" + std::to_string(k), mid(x, r.y, 46, 46), ImageShape::Star, kGold);
            star.setActive(false);
            m.Stars[static_cast<size_t>(k)] = star.ref();
        }
    }
    m.Mode5_Levels = board.ref();
    board.setActive(false);
}

// Builds five cards on the same spot, of which one is shown at a time, with the chapter tags above
// and the arrows at the sides. The arrows only call modeLeft and modeRight; the menu does the
// switching through the refs stored here.
void buildCarousel(MenuParts& p, GameObject& careerPanel) {
    MainMenu& m = p.menu;
    struct Entry {
        ObjectRef MainMenu::*entry;
        ObjectRef MainMenu::*lock; // null for the open ones
        const char* title;
        const char* line;
        ObjectRef MainMenu::*page;
        const char* openName;
        int unlockLevel; // the shown number of the level whose completion opens it
    };
    const Entry entries[5] = {
        {&MainMenu::Mode1, nullptr, "LEVELS 1 - 11", "Learn to fly: take off, rings and landings",
         &MainMenu::Mode0_Levels, "OpenMode1", 0},
        {&MainMenu::Mode5, nullptr, "YOUR STARS", "Every race and rescue you have finished",
         &MainMenu::Mode5_Levels, "OpenMode5", 0},
        {&MainMenu::Mode2, &MainMenu::Mode2Lock, "LEVELS 11 - 16", "Fire fighting and cargo drops",
         &MainMenu::Mode1_Levels, "OpenMode2", 11},
        {&MainMenu::Mode3, &MainMenu::Mode3Lock, "LEVELS 16 - 20", "Storms, night and short runways",
         &MainMenu::Mode2_Levels, "OpenMode3", 16},
        {&MainMenu::Mode4, &MainMenu::Mode4Lock, "LEVELS 21 - 25", "The hardest flying in the game",
         &MainMenu::Mode3_Levels, "OpenMode4", 20},
    };
    for (const Entry& e : entries) {
        // Skips the four letters "Open" of the button's name, so "OpenMode1" gives the card the
        // name "Mode1". Every openName has to keep that prefix.
        GameObject& card = panel(careerPanel, e.openName + 4, mid(0, -40, 620, 360), kCard);
        label(card, "Title", at(0.5f, 1, 0, -70, 560, 70), e.title, 48);
        label(card, "Line", at(0.5f, 1, 0, -140, 560, 50), e.line, 26, TextAnchor::MiddleCenter, kTextDim);
        // The member pointer is copied because e refers to a local array that is gone when the
        // button is pressed.
        const auto page = e.page;
        const bool board = e.entry == &MainMenu::Mode5;
        button(card, e.openName, at(0.5f, 0, 0, 80, 280, 90), "OPEN",
               p.on([page, board, r = careerPanel.ref()](MainMenu& mm) {
                   mm.ButtonSoundFunc();
                   if (r) r->setActive(false);
                   // The page is looked up in the menu at the moment of the press. That is needed
                   // because the carousel is built before the pages, when these fields are not yet
                   // filled.
                   if (mm.*page) (mm.*page)->setActive(true);
                   // Only the star board asks for its stars on opening, after it has been switched
                   // on.
                   if (board) mm.CheckStars();
               }),
               kGo, 38);
        if (e.lock) {
            // The cover fills the whole card and is made last, so it lies over the OPEN button as
            // well as the title, which is why the title is repeated on it.
            GameObject& lock = panel(card, "Lock", UiPlacement::fill(), Color(0.09f, 0.1f, 0.14f, 1.0f));
            label(lock, "Title", at(0.5f, 1, 0, -60, 560, 60), e.title, 40, TextAnchor::MiddleCenter,
                  kTextDim);
            icon(lock, "Icon", mid(0, 10, 90, 90), ImageShape::Lock, kGold);
            label(lock, "Text", mid(0, -70, 520, 50),
                  "Finish level " + std::to_string(e.unlockLevel) + " to open", 30);
            m.*e.lock = lock.ref();
        }
        m.*e.entry = card.ref();
        // The first card is the one shown at the start; the first tag and the disabled left arrow
        // below have to agree with this choice.
        card.setActive(e.entry == &MainMenu::Mode1);
    }
    // Four tags for five cards: the star board is not a chapter and has none.
    const char* tags[4] = {"FIRST FLIGHTS", "OPEN SKIES", "STORM SEASON", "MASTER PILOT"};
    ObjectRef MainMenu::*tagFields[4] = {&MainMenu::Mode1Tag, &MainMenu::Mode2Tag, &MainMenu::Mode3Tag,
                                         &MainMenu::Mode4Tag};
    for (int t = 0; t < 4; ++t) {
        GameObject& tag = panel(careerPanel, std::string("Tag") + std::to_string(t + 1), mid(0, 185, 420, 60),
                                Color(0, 0, 0, 0.4f));
        label(tag, "Text", UiPlacement::fill(), tags[t], 32, TextAnchor::MiddleCenter, kGold);
        m.*tagFields[t] = tag.ref();
        tag.setActive(t == 0);
    }
    m.Lvlbtnleft = button(careerPanel, "ModeLeft", mid(-410, -40, 100, 130), "",
                          p.on([](MainMenu& mm) { mm.modeLeft(); }), kCard);
    icon(m.Lvlbtnleft->gameObject(), "Arrow", UiPlacement::fill(24, 36, 24, 36), ImageShape::ArrowLeft);
    // There is nothing to the left of the first card, so this arrow starts disabled.
    m.Lvlbtnleft->setInteractable(false);
    m.Lvlbtnright = button(careerPanel, "ModeRight", mid(410, -40, 100, 130), "",
                           p.on([](MainMenu& mm) { mm.modeRight(); }), kCard);
    icon(m.Lvlbtnright->gameObject(), "Arrow", UiPlacement::fill(24, 36, 24, 36), ImageShape::ArrowRight);
}

// Builds the race or the rescue list from one body; race selects the texts, the sizes and the
// MainMenu lists that are filled. The two lists share nothing but the Back action, which hides
// both panels so that it fits either one.
void buildModeList(MenuParts& p, GameObject& levels, bool race) {
    MainMenu& m = p.menu;
    GameObject& page = subPanel(p, levels, race ? "RaceLevelPanel" : "Rescuelevelpanel",
                                race ? "RACE" : "RESCUE", race ? m.RaceText : m.RescueText, [](MainMenu& mm) {
                                    mm.ButtonSoundFunc();
                                    if (mm.RaceLevelPanel) mm.RaceLevelPanel->setActive(false);
                                    if (mm.Rescuelevelpanel) mm.Rescuelevelpanel->setActive(false);
                                    if (mm.ModesPanel) mm.ModesPanel->setActive(true);
                                });
    GameObject& area = listArea(page);
    // first is the level index behind the first square. Race squares 1 to 11 load indices 25 to
    // 35, and rescue squares 1 to 10 load 37 to 46.
    const int count = race ? 11 : 10, first = race ? 25 : 37, cols = race ? 6 : 5;
    // These must be references: a copy would be filled here and then lost, leaving the menu's own
    // lists empty.
    auto& lockList = race ? m.locksracemode : m.RescueLockmode;
    auto& buttonList = race ? m.ButtonsIntercracemode : m.UnlockRescuemode;
    auto& starList = race ? m.StarsRace : m.StarsRescue;
    auto& details = race ? m.RaceLevelDetails : m.RescueLevelDetails;
    for (int j = 0; j < count; ++j) {
        const int index = first + j;
        const std::string shown = std::to_string(j + 1);
        LevelButton b =
            levelButton(p, area, (race ? "Race" : "Rescue") + shown, shown, gridSlot(j, cols, 2, 96),
                        [race, j](MainMenu& mm) { race ? mm.RaceDetails(j) : mm.RescueDetails(j); });
        // As in the career, the first level has no lock entry, so square j is found at j - 1 in
        // the button and lock lists but at j in the star and details lists.
        if (j >= 1) {
            setAt(buttonList, j - 1, b.button);
            setAt(lockList, j - 1, b.lock);
        }
        setAt(starList, j, b.star);
        // Picking a square passes its position j to the menu, while FLY passes the level index.
        // For race 3 these are 2 and 27.
        GameObject& d = detailsPanel(p, page, (race ? "RaceDetails" : "RescueDetails") + shown,
                                     race ? LevelBlurbs::race(index) : LevelBlurbs::rescue(index),
                                     (race ? "FlyRace" : "FlyRescue") + shown, [race, index](MainMenu& mm) {
                                         race ? mm.loadlevelracemode(index) : mm.LoadRescueLevelmode(index);
                                     });
        setAt(details, j, d.ref());
    }
    if (race) {
        // The trophy after the last race: it opens when every race is won.
        LevelButton t = levelButton(p, area, "RaceTrophy", "", gridSlot(count, cols, 2, 96),
                                    [](MainMenu& mm) { mm.ButtonSoundFunc(); });
        icon(t.button->gameObject(), "Cup", UiPlacement::fill(18, 22, 18, 14), ImageShape::Star, kGold);
        // The trophy continues the lists after the last race: race 11 took entry 9, so the trophy
        // takes entry 10. It has no star or details entry, so those race lists stay one shorter
        // than the grid.
        setAt(buttonList, count - 1, t.button);
        setAt(lockList, count - 1, t.lock);
        m.RaceLevelPanel = page.ref();
    } else {
        m.Rescuelevelpanel = page.ref();
    }
    page.setActive(false);
}

} // namespace

// Builds the whole level panel under one group. Later children are drawn over earlier ones, so the
// order of creation here is also the order of the layers.
void buildLevelPanels(MenuParts& p) {
    MainMenu& m = p.menu;
    GameObject& levels = group(p.canvas, "Levels");
    m.Levels = levels.ref();
    GameObject* careerPanelObj = nullptr;
    ObjectRef careerPanel;
    // The mode choice needs the career panel it opens; the career panel is drawn above it.
    GameObject& holder = group(levels, "ModesHolder");
    // Made after the holder and before the holder is filled: that gives the mode choice a finished
    // career panel to capture and still keeps the mode choice underneath it.
    GameObject& career = panel(levels, "CareerPanel", UiPlacement::fill(), kBackdrop);
    careerPanelObj = &career;
    careerPanel = career.ref();
    buildModesPanel(p, holder, careerPanel);
    button(career, "Back", at(0, 1, 80, -50, 130, 64), "BACK", p.on([careerPanel](MainMenu& mm) {
        mm.ButtonSoundFunc();
        if (careerPanel) careerPanel->setActive(false);
        if (mm.ModesPanel) mm.ModesPanel->setActive(true);
    }),
           kMuted, 26);
    label(career, "Title", at(0.5f, 1, 0, -110, 560, 64), "CAREER", 40);
    m.MissionText = coinCounter(career, "CoinBox", at(1, 1, -150, -52, 240, 64));
    buildCarousel(p, *careerPanelObj);
    // Career panel, pages and lists all start hidden, but the mode choice does not, so it is what
    // appears when the level group is switched on.
    career.setActive(false);
    // Runs after the career panel exists, since each page's Back button captures a copy of its
    // ref.
    buildCareerPages(p, levels, careerPanel);
    buildModeList(p, levels, true);
    buildModeList(p, levels, false);
    levels.setActive(false);
}

} // namespace content
