/*
 * Registers and builds a scene with its own camera and a canvas of three texts over a plain
 * background. The title and message are fixed at registration and used when the scene is built.
 * Nothing here closes the program; the last line only announces it.
 */
#include "content/notices/MessageScreen.h"

#include "content/text/PhraseBook.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::UiBuilder;
using engine::UiPlacement;

void MessageScreen::registerScene(engine::SceneManager& scenes, std::string title, std::string message) {
    // The builder runs after this function has returned, so the lambda owns both strings instead
    // of referring to the parameters.
    scenes.registerScene(
        kSceneNumber, kSceneName,
        [title = std::move(title), message = std::move(message)](engine::Scene&) { build(title, message); });
}

void MessageScreen::build(const std::string& title, const std::string& message) {
    engine::GameObject& cam = engine::GameObject::create("Main Camera");
    cam.setTag(tags::MainCamera);
    cam.addComponent<engine::Camera>();
    engine::GameObject& root = UiBuilder::canvas("Message").gameObject();
    UiBuilder::image(root, "Background", UiPlacement::fill(), {0.10f, 0.12f, 0.16f});
    UiBuilder::text(root, "Title", UiPlacement::centered({0, 140}, {1100, 90}), title, 56,
                    engine::TextAnchor::MiddleCenter, {1.0f, 0.75f, 0.3f});
    // The box runs from y = 90 down to -170, between the title, which ends at 95, and the closing
    // line, which starts at -225. Text is aligned to the top, so a short message stays close under
    // the title.
    UiBuilder::text(root, "Message", UiPlacement::centered({0, -40}, {1160, 260}), message, 28,
                    engine::TextAnchor::UpperCenter);
    UiBuilder::text(root, "Closing", UiPlacement::centered({0, -250}, {1100, 50}),
                    "This window closes in a few seconds.", 24, engine::TextAnchor::MiddleCenter,
                    {0.7f, 0.72f, 0.76f});
    // The fixed texts read in the player's language; the message itself names files and fields.
    PhraseBook::translateScene();
}

} // namespace content
