/*
 * Keeps a choice in the store and shows the matching one of three objects. A selection writes the
 * store before the display changes, while waking only reads it back.
 */
#include "game/state/planepicker.h"

#include "game/state/Keys.h"

void planepicker::onAwake() {
    planevalue = Keys::currentplayer();
    // Only the second choice is re-applied when the picker appears.
    if (planevalue == 2) showOnly(pick2);
}

void planepicker::planes() {
    Keys::setcurrentplayer(planevalue);
    switch (planevalue) {
    case 1:
        showOnly(pick1);
        break;
    case 2:
        showOnly(pick2);
        break;
    case 3:
        showOnly(pick3);
        break;
    default:
        break;
    }
}

void planepicker::direct(int32_t i) {
    planevalue = i;
    planes();
}

void planepicker::showOnly(const engine::Ref<engine::GameObject>& shown) {
    // Picks are matched by object identity, so an empty `shown` would switch off every assigned
    // one.
    for (auto* pick : {&pick1, &pick2, &pick3})
        if (*pick) (*pick)->setActive(pick->get() == shown.get());
}
