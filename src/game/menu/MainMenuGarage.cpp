// The garage operations of the menu: showing an aircraft, the arrows and thumbnails, buying,
// and free coins through a rewarded ad.
#include "game/menu/MainMenu.h"

#include "game/menu/MainMenuShared.h"
#include "engine/prefs/Prefs.h"
#include "game/state/Keys.h"
#include "game/state/StoredNumbers.h"

using namespace menu_detail;

namespace {
constexpr int kRewardCoins = 2000;
}

MainMenu::ObjectRef MainMenu::displayModel(int n) const {
    const ObjectRef* models[9] = {&FokerOBJ, &TwoFanOBJ, &m2jet, &BoiengOBJ, &germanObj,
                                  &objp6,    &objp7,     &objp8, &objp9};
    if (n < 1 || n > 9) return {};
    return *models[n - 1];
}

// Redraws the garage for PlaneValue, so callers set that first. Showing an owned aircraft also
// makes it the current one; one not owned leaves the stored choice alone.
void MainMenu::AllPlaneON() {
    const int n = PlaneValue;
    // PlaneValue starts at 0, and a number outside 1 to 9 would index past the bars below, so
    // nothing is changed.
    if (n < 1 || n > 9) return;
    for (int m = 1; m <= 9; ++m)
        show(displayModel(m), m == n);
    // Aircraft 9 shares aircraft 4's power bar: eight bars for nine aircraft.
    const ObjectRef* bars[9] = {&fokerpower, &twofanpower, &m2jetpower, &boiengpower, &power5,
                                &power6,     &power7,      &power8,     &boiengpower};
    // Comparing addresses skips the bar in use, which for aircraft 4 and 9 is boiengpower.
    for (const ObjectRef* b :
         {&fokerpower, &twofanpower, &boiengpower, &m2jetpower, &power5, &power6, &power7, &power8})
        if (b != bars[n - 1]) show(*b, false);
    show(*bars[n - 1], true);
    showAt(Selector, n - 1, true);

    setInteractable(Gbtnleft, n != 1);
    setInteractable(Gbtnright, n <= 3);

    if (Keys::aircraftOwned(n)) {
        Keys::setcurrentplane(n);
        show(FlyButton, true);
        showAll(BuyButton, false);
    } else {
        // Aircraft 5 shows buy button 3. Aircraft 1 would give -1, which matches no button.
        for (int e = 0; e < static_cast<int>(BuyButton.size()); ++e)
            showAt(BuyButton, e, e == n - 2);
        show(FlyButton, false);
    }
}

void MainMenu::AllPlaneOff() {
    for (int m = 1; m <= 9; ++m)
        show(displayModel(m), false);
}

void MainMenu::AllPlaneONDirect(int i) {
    ButtonSoundFunc();
    PlaneValue = i;
    AllPlaneON();
}

namespace {
void afterArrow(MainMenu& m) {
    m.AllPlaneON();
    if (m.PlaneValue == m.ReqPlaneValue) {
        show(m.FlyButton, true);
        showAll(m.BuyButton, false);
    } else {
        show(m.FlyButton, false);
    }
}
} // namespace

void MainMenu::Planeleft() {
    ButtonSoundFunc();
    // Stops at aircraft 1 and does not wrap round; Planeright stops at 9 in the same way.
    if (PlaneValue >= 2) --PlaneValue;
    afterArrow(*this);
}

void MainMenu::Planeright() {
    ButtonSoundFunc();
    if (PlaneValue <= 8) ++PlaneValue;
    afterArrow(*this);
}

void MainMenu::BuyButtonFunc() {
    const int n = PlaneValue;
    const int* price = at(Prices, n - 2);
    // Aircraft 1 is not for sale, and one without an entry in Prices cannot be bought; the press
    // only makes a sound.
    if (n < 2 || n > 9 || !price) {
        ButtonSoundFunc();
        return;
    }
    // A score equal to the price is enough and leaves 0 coins.
    if (Keys::TotalScore() < *price) {
        show(NotEnoughCoins, true);
        ButtonSoundFunc();
        return;
    }
    // The aircraft and its price are stored together or not at all.
    engine::PrefsGroup purchase("purchase");
    // Ownership must be stored before AllPlaneON runs below, since that reads it to choose between
    // the fly and buy buttons.
    Keys::setPlane(n, 1);
    show(FlyButton, true);
    showAll(BuyButton, false);
    const ObjectRef* planeLocks[8] = {&plane1lock, &plane2lock, &plane3lock, &plane4lock,
                                      &plane5lock, &plane6lock, &plane7lock, &plane8lock};
    show(*planeLocks[n - 2], false);
    // With 2500 coins and a price of 2000, 500 remain. The labels are set after this so that they
    // show the new score.
    Keys::setTotalScore(Keys::TotalScore() - *price);
    setCoinLabels();
    AllPlaneON();
    Keys::setcurrentplane(n);
    ButtonSoundFunc();
}

void MainMenu::NotEnoughCoinsYes() {
    ButtonSoundFunc();
}

void MainMenu::NotEnoughCoinsNO() {
    ButtonSoundFunc();
    show(NotEnoughCoins, false);
}

void MainMenu::FreeCash() {
    // Only raises a request flag. The coins come later, when onUpdate finds RewardWacthed at 1 and
    // calls GiveReward.
    Keys::setRewardAdCallDB(1);
}

void MainMenu::GiveReward() {
    Keys::setTotalScore(state::addHeld(Keys::TotalScore(), kRewardCoins));
    setCoinLabels();
}
