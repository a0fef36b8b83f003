#pragma once
// Registered scene builders and the loaded scenes. Loads asked for during a frame take effect
// at its end (asynchronous ones at the end of a later frame, while the old scene keeps
// running); asked for between frames they happen at once.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Runtime;

class SceneManager {
  public:
    explicit SceneManager(Runtime& rt) : rt_(rt) {}

    void registerScene(int number, std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    bool hasScene(int number) const;

    std::shared_ptr<AsyncOperation> loadScene(int number, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> loadScene(std::string_view name,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int number, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    void unloadScene(std::string_view name);

    const Scene& activeScene() const;
    const Scene* sceneByHandle(int handle) const;
    const Scene* sceneByName(std::string_view name) const;
    const std::vector<Scene>& loadedScenes() const { return loaded_; }
    int persistentSceneHandle() const { return kPersistentHandle; }
    // The scene new root objects go to: the one being built, else the active one.
    int targetSceneHandle() const;

    // Called by the runtime at the end of each frame step.
    void processPending();
    bool hasPending() const { return !pending_.empty(); }

    static constexpr int kPersistentHandle = -1;

  private:
    struct Registered {
        int number;
        std::string name;
        SceneBuilder builder;
    };
    struct Pending {
        const Registered* scene;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        long long readyFrame; // frame at whose end it may complete
    };
    const Registered* lookup(int number) const;
    const Registered* lookup(std::string_view name) const;
    std::shared_ptr<AsyncOperation> request(const Registered* r, LoadSceneMode mode, bool async,
                                            std::string_view what);
    void load(const Registered& r, LoadSceneMode mode);

    Runtime& rt_;
    std::deque<Registered> registered_; // stable addresses for pending loads
    std::vector<Scene> loaded_;
    std::vector<Pending> pending_;
    Scene empty_;
    int activeHandle_ = 0;
    int nextHandle_ = 1;
    int buildingHandle_ = 0;
};

} // namespace engine
