// The race-start chain around the countdown: the intro camera (`enableafter`), the end of the
// countdown (`COMPLETECOUNTER`) and the celebration after the finish (`celebrationstopfail`).
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/missions/COMPLETECOUNTER.h"
#include "game/missions/celebrationstopfail.h"
#include "game/missions/enableafter.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/traffic/TrafficController.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 64.0;

// Registers scenes 2, 3 and 4 with one shared callback, so each case builds its own scene through
// open() while still choosing the scene number.
class RaceStartChain : public ::testing::Test {
  protected:
    Runtime rt;
    // The registered callbacks call whatever is stored here at load time, which lets a test change
    // the content without registering again.
    std::function<void()> scene;
    void SetUp() override {
        for (int n : {2, 3, 4})
            rt.scenes().registerScene(n, "Scene" + std::to_string(n), [this](Scene&) { scene(); });
    }
    // The builder is stored before the load because the scene callback calls it. Builders capture
    // the test's locals by reference, so the load must happen while those are alive.
    void open(int number, std::function<void()> build) {
        scene = std::move(build);
        rt.scenes().loadScene(number);
    }
    void seconds(double t) { rt.advanceSeconds(t, kFrame); }
};

} // namespace

TEST_F(RaceStartChain, CelebrationOnlyWhenNobodyFinishedFirst) {
    struct Case {
        int ahead;
        bool shown;
    } cases[] = {{0, true}, {1, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        GameObject* effect = nullptr;
        celebrationstopfail* party = nullptr;
        open(3, [&] {
            auto& level = GameObject::create("Level");
            level.setActive(false);
            auto& race = level.addComponent<manager2>();
            race.counter = c.ahead;
            // Found by type when not set: it must be active to be found.
            GameObject& holder = GameObject::create("RaceManager");
            // Both managers get the same count, so the result does not depend on which of the two
            // the component reads.
            holder.addComponent<manager2>().counter = c.ahead;
            effect = &GameObject::create("Confetti");
            effect->setActive(!c.shown); // so that a change shows
            auto& cam = GameObject::create("FinishCamera");
            cam.setActive(false);
            party = &cam.addComponent<celebrationstopfail>();
            party->celbrationeffect = effect->ref();
        });
        seconds(0.1);
        party->gameObject().setActive(true); // the finish camera comes on
        // The effect has not changed 0.05 seconds after the camera comes on and has by 0.15, so
        // the decision is a delayed one.
        seconds(0.05);
        EXPECT_EQ(effect->activeSelf(), !c.shown);
        seconds(0.1);
        EXPECT_EQ(effect->activeSelf(), c.shown);
    }
}

TEST_F(RaceStartChain, CountdownEndGivesTheHudBackAndStartsTheOpponentALittleLater) {
    TrafficController* opponent = nullptr;
    COMPLETECOUNTER* counter = nullptr;
    open(3, [&] {
        counter = &GameObject::create("Countdown").addComponent<COMPLETECOUNTER>();
        auto& o = GameObject::create("Opponent");
        o.setActive(false); // its scene part comes a little later
        opponent = &o.addComponent<TrafficController>();
        opponent->enabled = false;
    });
    seconds(0.1);
    // The opponent is still off, so the countdown object finds nothing. It is found once it is on,
    // which shows that the search goes on after the first frames.
    EXPECT_FALSE(counter->control);
    EXPECT_EQ(COMPLETECOUNTER::instance.get(), counter);
    opponent->enabled = true; // found by type only while enabled and active
    opponent->gameObject().setActive(true);
    seconds(0.05);
    EXPECT_EQ(counter->control.get(), opponent);
    // Turned off again, so that its return below is the work of the countdown's end. `control`
    // already holds it and needs no new search.
    opponent->enabled = false;
    counter->start();
    EXPECT_TRUE(counter->HUDEnable_bool);
    // Brackets the delay: still off 0.7 seconds after the countdown ends, on after 0.85.
    seconds(0.7);
    EXPECT_FALSE(opponent->enabled);
    seconds(0.15);
    EXPECT_TRUE(opponent->enabled);
}

TEST_F(RaceStartChain, IntroCameraPlaysWhileTheRaceFlagIsSetAndHandsOverToTheCountdown) {
    struct Case {
        int scene;
        bool hidesHud;
    } cases[] = {{2, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enableafter* intro = nullptr;
        Animator *introAnim = nullptr, *countdown = nullptr;
        CanvasGroup* hud = nullptr;
        GameObject* mainCamera = nullptr;
        COMPLETECOUNTER* done = nullptr;
        manager* career = nullptr;
        manager2* race = nullptr;
        open(c.scene, [&] {
            GameObject& hudObj = GameObject::create("HUDPANEL");
            hudObj.setTag("HUDPANEL");
            hud = &hudObj.addComponent<CanvasGroup>();
            mainCamera = &GameObject::create("MainCamera");
            mainCamera->setTag("MainCamera");
            // The manager of the scene's mode, started so that its instance names it.
            GameObject& level = GameObject::create("Level");
            level.setActive(false);
            // Scene 2 reads its race flag from `manager` and scene 3 from `manager2`, so just one
            // of the two is made and the other pointer stays null.
            if (c.scene == 2) {
                career = &level.addComponent<manager>();
                career->racebool = true;
            } else {
                race = &level.addComponent<manager2>();
                race->racebool1 = true;
            }
            done = &GameObject::create("Countdown").addComponent<COMPLETECOUNTER>();
            GameObject& cam = GameObject::create("IntroCamera");
            cam.addComponent<Camera>();
            introAnim = &cam.addComponent<Animator>();
            // Both animators start off, so the checks can tell when delay() starts the intro and
            // when startrace() starts the countdown.
            introAnim->enabled = false;
            countdown = &GameObject::create("CountdownAnim").addComponent<Animator>();
            countdown->enabled = false;
            intro = &cam.addComponent<enableafter>();
            intro->thiscamera = Ref<Animator>(introAnim);
            intro->countdown = Ref<Animator>(countdown);
        });
        // The level object is inactive, so the test sets the instance by hand, and does so before
        // delay() starts the intro.
        if (career) manager::instance = Ref<manager>(career);
        if (race) manager2::instance = Ref<manager2>(race);
        intro->delay();
        seconds(0.05);
        EXPECT_TRUE(introAnim->enabled);
        EXPECT_FALSE(career ? career->racebool : race->racebool1); // cleared by the first frame
        // Just scene 2 hides the HUD during the intro; in scene 3 it stays visible and usable
        // throughout.
        EXPECT_EQ(hud->alpha(), c.hidesHud ? 0.0f : 1.0f);
        EXPECT_EQ(hud->interactable(), !c.hidesHud);

        // Switched off by hand, so that finding it on after startrace() is a real change.
        mainCamera->setActive(false);
        intro->startrace(); // the intro flight ends
        EXPECT_TRUE(mainCamera->activeSelf());
        EXPECT_TRUE(countdown->enabled);
        // The intro camera goes on rendering for a while after the hand-over: it is still enabled
        // after 1.4 seconds and disabled after 1.6.
        seconds(1.4);
        EXPECT_TRUE(intro->getComponent<Camera>()->enabled);
        seconds(0.2);
        EXPECT_FALSE(intro->getComponent<Camera>()->enabled);

        done->start(); // the countdown ends
        seconds(0.05);
        EXPECT_EQ(hud->alpha(), 1.0f);
        EXPECT_TRUE(hud->interactable());
        // The end of the countdown also switches off the whole intro object, whose camera
        // component was disabled earlier.
        EXPECT_FALSE(intro->gameObject().activeSelf());
        // The instances are static and outlast the scene. Each case sets just one of them, so both
        // are cleared to keep this case's manager out of the next case and out of later tests.
        manager::instance = {};
        manager2::instance = {};
    }
}
