/*
 * Takes a cutscene component through its stages: the first frame picks up the tagged skip button
 * and HUD panel, delay() starts the animator, and delay2() hides the cutscene objects and brings
 * the HUD back. The test calls both events by hand, so no animation has to play.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "game/missions/activecutsceneanimation.h"

using namespace engine;

TEST(activecutsceneanimationTest, CutSceneStartsOnItsEventAndGivesTheControlsBackAtItsEnd) {
    Runtime rt;
    auto& skip = GameObject::create("SkipButton");
    skip.setTag("skipbtn");
    auto& hud = GameObject::create("HUD");
    hud.setTag("HUDPANEL");
    auto& group = hud.addComponent<CanvasGroup>();
    // The HUD starts invisible and closed to input, so the final checks pass only if the component
    // raises alpha to 1 and turns both flags on.
    group.setAlpha(0.0f);
    group.setInteractable(false);
    group.setBlocksRaycasts(false);

    auto& cut = GameObject::create("CutScene").addComponent<activecutsceneanimation>();
    auto& animator = GameObject::create("CutSceneAnim").addComponent<Animator>();
    animator.enabled = false;
    cut.anim = &animator;
    cut.airplane = &GameObject::create("CutScenePlane");
    cut.cameraobj = &GameObject::create("CutSceneCamera");
    rt.runFrame(0.02);
    EXPECT_EQ(cut.SKIPBTN.get(), &skip);
    EXPECT_EQ(cut.HUDPANEL.get(), &hud);

    cut.delay();
    EXPECT_TRUE(animator.enabled);
    cut.delay2();
    EXPECT_FALSE(cut.airplane->activeSelf());
    EXPECT_FALSE(cut.cameraobj->activeSelf());
    EXPECT_FALSE(skip.activeSelf());
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(group.interactable());
    EXPECT_TRUE(group.blocksRaycasts());
}
