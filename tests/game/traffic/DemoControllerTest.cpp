// The creatures: one death for the whole run once the aircraft has hit "hurdles".
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/DemoController.h"

using namespace engine;

namespace {

struct Herd {
    Runtime rt;
    DemoController* creature(const char* name) {
        GameObject& g = GameObject::create(name);
        g.setActive(false);
        auto& d = g.addComponent<DemoController>();
        for (const char* look : {"Cow", "Goat"})
            d.characters.emplace_back(&GameObject::create(look, &g));
        g.addComponent<Rigidbody>().setVelocity({0, 0, 3});
        g.setActive(true);
        return &d;
    }
};

void resetClassFlags() {
    DemoController::a = false;
    DemoController::dead = false;
}

} // namespace

TEST(DemoControllerTest, ShowsOnlyTheChosenCharacter) {
    resetClassFlags();
    Herd h;
    DemoController* d = h.creature("Herd");
    h.rt.runFrame(0.02);
    EXPECT_TRUE(d->characters[0]->activeSelf());
    EXPECT_FALSE(d->characters[1]->activeSelf());
    EXPECT_EQ(DemoController::instance, d);
}

TEST(DemoControllerTest, DeathFreezesEveryCreatureForTheRestOfTheRunAcrossScenes) {
    resetClassFlags();
    {
        Herd h;
        DemoController* d = h.creature("First");
        h.rt.runFrame(0.02);
        EXPECT_FALSE(DemoController::dead);
        DemoController::a = true; // the aircraft hit "hurdles"
        h.rt.runFrame(0.02);
        EXPECT_TRUE(DemoController::dead);
        EXPECT_FLOAT_EQ(d->getComponent<Rigidbody>()->velocity().magnitude(), 0.0f);
    }
    // A later level (a fresh scene): the aircraft's start cleared `a`, `dead` stays.
    DemoController::a = false;
    Herd later;
    DemoController* d2 = later.creature("Later");
    later.rt.runFrame(0.02);
    DemoController::a = true; // even another hit plays no second death
    later.rt.advanceFrames(10, 0.02);
    EXPECT_TRUE(DemoController::dead);
    EXPECT_GT(d2->getComponent<Rigidbody>()->velocity().magnitude(), 0.0f);
    resetClassFlags();
}
