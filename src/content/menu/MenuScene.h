#pragma once
// The menu scene (scene number 1, "mainmenu"): the hangar with the aircraft on display under
// the orbit camera, and every panel of the menu wired to its controller.
namespace engine {
class SceneManager;
}

namespace content {

class MenuScene {
  public:
    static constexpr int kSceneNumber = 1;
    static constexpr const char* kSceneName = "mainmenu";
    static void registerScene(engine::SceneManager& scenes);
    // Builds the scene into the scene being built (or the active one).
    static void build();
};

} // namespace content
