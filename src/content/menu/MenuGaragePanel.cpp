// The garage panel: the aircraft on show with its power bar, the arrows and nine thumbnails,
// buy and fly, and the ways to paint and stick.
#include <algorithm>
#include <string>

#include "content/aircraft/AircraftTuning.h"
#include "content/menu/GarageLabels.h"
#include "content/menu/MenuEconomy.h"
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

namespace {

// Makes one aircraft's bar, with share as the filled part from 0 to 1. All bars are at the same
// place and start hidden, so no more than one should be active at a time.
GameObject& powerBar(GameObject& parent, const std::string& name, float share) {
    GameObject& g = panel(parent, name, at(0, 1, 180, -200, 300, 50), Color(0, 0, 0, 0.45f));
    label(g, "Label", at(0, 0.5f, 52, 0, 90, 40), "POWER", 20, TextAnchor::MiddleLeft, kTextDim);
    engine::UiBuilder::image(g, "Track", at(0, 0.5f, 200, 0, 170, 18), Color(1, 1, 1, 0.15f));
    // The centre moves along with the width to keep the left end at 115, where the track begins: a
    // share of 0.5 gives a centre of 157.5 and a width of 85.
    auto& fill =
        engine::UiBuilder::image(g, "Fill", at(0, 0.5f, 115 + 85 * share, 0, 170 * share, 18), kAccent);
    fill.setRaycastTarget(false);
    g.setActive(false);
    return g;
}

} // namespace

// Builds the panel and stores its objects in the MainMenu fields, through which the menu later
// shows and hides them. The callbacks get the menu as an argument and so need no reference to
// these locals.
void buildGaragePanel(MenuParts& p) {
    MainMenu& m = p.menu;
    GameObject& root = group(p.canvas, "Garage");
    m.Garage = root.ref();

    button(root, "Back", at(0, 1, 80, -50, 130, 64), "BACK", p.on([](MainMenu& mm) {
        mm.ButtonSoundFunc();
        // Tested for null before use, as are the other panels in these callbacks.
        if (mm.Garage) mm.Garage->setActive(false);
        if (mm.mainMenu) mm.mainMenu->setActive(true);
    }),
           kMuted, 26);
    // Below the BACK button: the top middle is the top banner's.
    GameObject& nameBox = panel(root, "NameBox", at(0, 1, 250, -125, 440, 60), Color(0, 0, 0, 0.45f));
    // The name and detail texts start empty; this component gets references to both labels and to
    // the menu.
    auto& labels = root.addComponent<GarageLabels>();
    labels.menu = engine::Ref<MainMenu>(&m);
    labels.name = label(nameBox, "Name", UiPlacement::fill(16, 0, 10, 0), "", 30, TextAnchor::MiddleLeft);
    m.Garagetext = coinCounter(root, "CoinBox", at(1, 1, -150, -52, 240, 64));
    labels.detail = label(panel(root, "DetailBox", at(0, 1, 180, -255, 300, 44), Color(0, 0, 0, 0.45f)),
                          "Detail", UiPlacement::fill(14, 0, 8, 0), "", 24, TextAnchor::MiddleLeft, kGold);

    // Power: aircraft 9 shares aircraft 4's bar.
    float top = 1.0f;
    // Starting at 1 keeps the divisor below above zero even if the table is empty or holds no
    // power.
    for (const AircraftTuning& t : AircraftTable::all())
        top = std::max(top, t.maxEnginePower);
    // Power relative to the strongest aircraft, never under 0.15 so that a weak one still shows a
    // visible bar. An aircraft without a tuning entry gets half a bar.
    auto share = [top](int n) {
        const AircraftTuning* t = AircraftTable::find(n);
        return t ? std::clamp(t->maxEnginePower / top, 0.15f, 1.0f) : 0.5f;
    };
    // Each field is tied to an aircraft number by the argument of share, whatever its name says.
    m.fokerpower = powerBar(root, "PowerFoker", share(1)).ref();
    m.twofanpower = powerBar(root, "PowerTwoFan", share(2)).ref();
    m.m2jetpower = powerBar(root, "PowerM2Jet", share(3)).ref();
    m.boiengpower = powerBar(root, "PowerBoieng", share(4)).ref();
    m.power5 = powerBar(root, "Power5", share(5)).ref();
    m.power6 = powerBar(root, "Power6", share(6)).ref();
    m.power7 = powerBar(root, "Power7", share(7)).ref();
    m.power8 = powerBar(root, "Power8", share(8)).ref();

    m.Gbtnleft = button(root, "PlaneLeft", at(0, 0.5f, 70, -10, 90, 110), "",
                        p.on([](MainMenu& mm) { mm.Planeleft(); }), kCard);
    icon(m.Gbtnleft->gameObject(), "Arrow", UiPlacement::fill(20, 30, 20, 30), ImageShape::ArrowLeft);
    m.Gbtnright = button(root, "PlaneRight", at(1, 0.5f, -70, -10, 90, 110), "",
                         p.on([](MainMenu& mm) { mm.Planeright(); }), kCard);
    icon(m.Gbtnright->gameObject(), "Arrow", UiPlacement::fill(20, 30, 20, 30), ImageShape::ArrowRight);

    // Thumbnails along the bottom, each with its highlight behind and its lock in front.
    const float w = 100, gap = 10, left = -4 * (w + gap);
    // Aircraft 1 has no lock, so element 0 is for aircraft 2 and the names run one behind:
    // plane1lock belongs to aircraft 2.
    MainMenu::ObjectRef* locks[8] = {&m.plane1lock, &m.plane2lock, &m.plane3lock, &m.plane4lock,
                                     &m.plane5lock, &m.plane6lock, &m.plane7lock, &m.plane8lock};
    for (int n = 1; n <= 9; ++n) {
        // Steps of 110 from -440 put thumbnail 5 in the middle at 0 and thumbnail 9 at 440.
        const float x = left + static_cast<float>(n - 1) * (w + gap);
        // 12 larger than the thumbnail both ways, so 6 of gold shows on each side. Selector starts
        // with aircraft 1, unlike the locks and the buy buttons.
        GameObject& sel = panel(root, "Selector" + std::to_string(n), at(0.5f, 0, x, 70, w + 12, 92), kGold);
        sel.setActive(false);
        m.Selector.push_back(sel.ref());
        // Captures n by value, since the loop variable is gone by the time of a press.
        auto thumb = button(root, "Thumb" + std::to_string(n), at(0.5f, 0, x, 70, w, 80), std::to_string(n),
                            p.on([n](MainMenu& mm) { mm.AllPlaneONDirect(n); }), kCard, 34);
        if (n >= 2) {
            GameObject& lock =
                icon(thumb->gameObject(), "Lock", at(1, 1, -18, -18, 30, 30), ImageShape::Lock, kGold);
            *locks[n - 2] = lock.ref();
        }
    }

    m.FlyButton = button(root, "Fly", at(1, 0, -150, 190, 250, 84), "FLY",
                         p.on([](MainMenu& mm) { mm.GarageBack(); }), kGo, 40)
                      ->gameObject()
                      .ref();
    // The buy buttons have the same place and size as FLY and start hidden, so showing one means
    // hiding FLY and the other seven. Aircraft n is at element n - 2, so the first entry is
    // aircraft 2 at 3000.
    for (int n = 2; n <= 9; ++n) {
        const int price = MenuEconomy::kPrices[static_cast<size_t>(n - 2)];
        auto buy = button(root, "Buy" + std::to_string(n), at(1, 0, -150, 190, 250, 84),
                          "BUY " + std::to_string(price), p.on([](MainMenu& mm) { mm.BuyButtonFunc(); }),
                          kAccent, 30);
        buy->gameObject().setActive(false);
        m.BuyButton.push_back(buy->gameObject().ref());
    }
    // Taken from the same table as the button texts, so the price shown and the price in the menu
    // cannot drift apart.
    m.Prices.assign(MenuEconomy::kPrices.begin(), MenuEconomy::kPrices.end());
    m.ReqPlaneValue = MenuEconomy::kReqPlaneValue;

    // The target is copied at this point, so the paint and sticker panels must already be in p.
    // With an empty reference a press would hide the garage and show nothing in its place.
    button(root, "Paint", at(0, 0, 130, 190, 200, 70), "PAINT", p.on([target = p.paintPanel](MainMenu& mm) {
        mm.ButtonSoundFunc();
        if (mm.Garage) mm.Garage->setActive(false);
        if (target) target->setActive(true);
    }),
           kBlue, 28);
    button(root, "Stickers", at(0, 0, 345, 190, 200, 70), "STICKERS",
           p.on([target = p.stickerPanel](MainMenu& mm) {
               mm.ButtonSoundFunc();
               if (mm.Garage) mm.Garage->setActive(false);
               if (target) target->setActive(true);
           }),
           kBlue, 28);
    // Hidden only after everything is in place; the garage opens when something sets it active.
    root.setActive(false);
}

} // namespace content
