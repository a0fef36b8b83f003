/*
 * check() and check1() both go through setGear, which skips a leg without an animator.
 */
#include "game/flight/forgears.h"

#include "engine/anim/Animator.h"

void forgears::check() {
    setGear(false);
}
void forgears::check1() {
    setGear(true);
}

void forgears::setGear(bool value) {
    if (anim) anim->setBool("Gear", value);
    if (animleft) animleft->setBool("Gear", value);
}
