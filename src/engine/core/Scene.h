#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

// A loaded scene. Objects carry the handle of the scene they belong to.
struct Scene {
    int handle = 0;
    int buildIndex = -1;
    std::string name;
    bool isLoaded = false;
};

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load; completes on a later frame.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
    std::function<void()> completed; // called once the scene is in
};

using SceneBuilder = std::function<void(Scene&)>;

} // namespace engine
