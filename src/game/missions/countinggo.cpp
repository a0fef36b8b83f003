/*
 * Four parameterless steps hand their object to one helper that switches the whole set.
 */
#include "game/missions/countinggo.h"

using namespace engine;

void countinggo::showOnly(const Ref<GameObject>& shown) {
    // If the step's own object is unset, nothing matches and the others are still hidden.
    for (const Ref<GameObject>* o : {&three, &two, &one, &go})
        if (*o) (*o)->setActive(*o == shown);
}

void countinggo::threefun() {
    showOnly(three);
}
void countinggo::twofun() {
    showOnly(two);
}
void countinggo::onefun() {
    showOnly(one);
}
void countinggo::gofun() {
    showOnly(go);
}
