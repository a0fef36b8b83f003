/*
 * Finds the skip button and the HUD by tag at start, then lets two animation events run the
 * cut-scene: one enables the animator, the other clears the scene and restores the HUD.
 */
#include "game/missions/activecutsceneanimation.h"

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/state/SceneNames.h"

using namespace engine;

void activecutsceneanimation::onStart() {
    SKIPBTN = GameObject::findWithTag(tags::skipbtn);
    HUDPANEL = GameObject::findWithTag(tags::HUDPANEL);
}

void activecutsceneanimation::delay() {
    if (anim) anim->enabled = true;
}

void activecutsceneanimation::delay2() {
    if (airplane) airplane->setActive(false);
    if (cameraobj) cameraobj->setActive(false);
    if (SKIPBTN) SKIPBTN->setActive(false);
    // The cut-scene objects are hidden before this test, so a missing HUD skips only the panel
    // step.
    if (!HUDPANEL) return;
    if (auto* group = HUDPANEL->getComponent<CanvasGroup>()) {
        // Shown means touchable too: a visible HUD that ignores the player would look broken.
        group->setAlpha(1.0f);
        group->setInteractable(true);
        group->setBlocksRaycasts(true);
    }
}
