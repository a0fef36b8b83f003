/*
 * Puts up a two-button question about personalised ads and passes the choice to the caller's
 * callback. The window closes itself before the callback runs, and neither button is chosen in
 * advance.
 */
#include "content/startup/ConsentDialogScreen.h"

#include "content/startup/StartupUi.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"

namespace content {

using namespace startupui;

// Replacing an open window drops its callback uncalled, so a caller must not count on getting an
// answer.
void ConsentDialogScreen::present(Answer answer) {
    // One window at a time: a second request while one is up replaces it.
    if (engine::GameObject* old = engine::GameObject::find(kObjectName)) engine::GameObject::destroy(old);
    engine::GameObject& root = engine::UiBuilder::canvas(kObjectName, 40).gameObject();
    // Keeps the question on screen if the scene changes before the player has answered.
    engine::GameObject::dontDestroyOnLoad(root);
    engine::GameObject& panel = dialog(root, "Window", 760, 430);
    label(panel, "Title", at(0.5f, 1, 0, -55, 700, 60), "PERSONALISED ADS", 38, kInk, true);
    label(panel, "Body", at(0.5f, 0.5f, 0, 25, 680, 170),
          "May we show you ads chosen for your interests? You can change your answer later in the settings.",
          27);
    engine::Ref<engine::GameObject> self = root.ref();
    // The window reference and the callback are captured by value, because the buttons are pressed
    // long after this method has returned. An empty callback is allowed: the window then just
    // closes.
    auto choose = [self, answer](bool personalised) {
        if (self) engine::GameObject::destroy(self.get());
        if (answer) answer(personalised);
    };
    button(
        panel, "Allow", at(0.5f, 0, 170, 70, 300, 84), "ALLOW", [choose] { choose(true); }, kGo);
    button(
        panel, "DontAllow", at(0.5f, 0, -170, 70, 300, 84), "DON'T ALLOW", [choose] { choose(false); },
        kQuiet);
}

} // namespace content
