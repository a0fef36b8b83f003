#pragma once
// Scene 0, where the program opens: the splash drawn by the game (its name, a small aircraft
// over the hills, a loading bar that follows the start-up's real steps and the menu's load),
// the first start's profile window, the privacy dialog, the loading overlay, and the start-up
// components that run behind them (consent, quality, app-store check, notifications).
#include <string>

namespace engine {
class SceneManager;
}

namespace content {

class StartupScene {
  public:
    static constexpr int kSceneNumber = 0;
    static constexpr const char* kSceneName = "startup";
    // Seconds of splash before the menu (or the profile window): a returning player is in the
    // menu about a second after the program opens.
    static constexpr int kTimeDelay = 1;

    static void registerScene(engine::SceneManager& scenes);
    static void build();
};

// What works in every scene: F5 full screen and, when asked for, the frame counter. One
// persistent object, made before the first scene.
class DeviceOptions {
  public:
    static void install(bool showFps);
};

} // namespace content
