/*
 * Turns registered builders into loaded scenes and tracks which one is active. A request either
 * runs load() at once or becomes a Pending entry that processPending() finishes once its frame is
 * due. load() gives the scene a fresh handle and runs its builder inside an activation batch;
 * unloadScene() later picks out the scene's root objects by that handle. Handle 0 stands for no
 * scene, which is why the counter starts at 1.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/internal/RuntimeInternals.h"

namespace engine {

void SceneManager::registerScene(int number, std::string name, SceneBuilder builder) {
    for (auto& r : registered_)
        if (r.number == number || r.name == name) {
            // Overwritten in place, so a Pending entry pointing here stays valid and will run the
            // new builder.
            r = Registered{number, std::move(name), std::move(builder)};
            return;
        }
    registered_.push_back(Registered{number, std::move(name), std::move(builder)});
}

bool SceneManager::hasScene(std::string_view name) const {
    return lookup(name) != nullptr;
}
bool SceneManager::hasScene(int number) const {
    return lookup(number) != nullptr;
}

const SceneManager::Registered* SceneManager::lookup(int number) const {
    for (auto& r : registered_)
        if (r.number == number) return &r;
    return nullptr;
}

const SceneManager::Registered* SceneManager::lookup(std::string_view name) const {
    for (auto& r : registered_)
        if (r.name == name) return &r;
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::loadScene(int number, LoadSceneMode mode) {
    return request(lookup(number), mode, false, std::to_string(number));
}
std::shared_ptr<AsyncOperation> SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    return request(lookup(name), mode, false, name);
}
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int number, LoadSceneMode mode) {
    return request(lookup(number), mode, true, std::to_string(number));
}
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return request(lookup(name), mode, true, name);
}

std::shared_ptr<AsyncOperation> SceneManager::request(const Registered* r, LoadSceneMode mode, bool async,
                                                      std::string_view what) {
    auto op = std::make_shared<AsyncOperation>();
    if (!r) {
        Log::error(Log::cat("scene \"", what, "\" is not registered; nothing loaded"));
        op->isDone = true;
        op->progress = 1.0f;
        return op;
    }
    // Inside a frame even a plain load has to wait, since running code may still be using the old
    // scene's objects. An operation returned from here is already done; completed is called from
    // processPending() alone.
    if (!async && !rt_.inFrame()) {
        load(*r, mode);
        op->isDone = true;
        op->progress = 1.0f;
        return op;
    }
    long long frame = rt_.time().frameCount;
    // Asked for in frame 10, a plain load is due in frame 10 and an asynchronous one in frame 11.
    pending_.push_back(Pending{r, mode, op, async ? frame + 1 : frame});
    if (async) op->progress = 0.1f;
    return op;
}

void SceneManager::processPending() {
    if (pending_.empty()) return;
    long long frame = rt_.time().frameCount;
    // Due entries leave pending_ before anything is loaded: a builder or a completed callback may
    // request another load, and that would grow pending_ in the middle of the walk. Such a request
    // waits for a later call.
    std::vector<Pending> ready;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->readyFrame <= frame) {
            ready.push_back(*it);
            it = pending_.erase(it);
        } else {
            it->op->progress = 0.9f;
            ++it;
        }
    }
    for (auto& p : ready) {
        load(*p.scene, p.mode);
        p.op->isDone = true;
        p.op->progress = 1.0f;
        if (p.op->completed) p.op->completed();
    }
}

void SceneManager::load(const Registered& r, LoadSceneMode mode) {
    auto& I = rt_.internals();
    if (mode == LoadSceneMode::Single) {
        // Destroys already asked for are carried out before the sweep, which spares persistent
        // objects.
        I.flushDestroys();
        I.destroyAllObjects(true);
        loaded_.clear();
        activeHandle_ = 0;
    }
    Scene s;
    s.handle = nextHandle_++;
    s.buildIndex = r.number;
    s.name = r.name;
    s.isLoaded = true;
    loaded_.push_back(s);
    // An additive scene becomes active only when there is no active one.
    if (mode == LoadSceneMode::Single || activeHandle_ == 0) activeHandle_ = s.handle;

    int previousBuilding = buildingHandle_;
    // While the builder runs, targetSceneHandle() answers with this handle, so new root objects
    // land here even when another scene is active.
    buildingHandle_ = s.handle;
    I.beginBatch();
    r.builder(loaded_.back());
    buildingHandle_ = previousBuilding;
    I.endBatch();
}

void SceneManager::unloadScene(std::string_view name) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const Scene& s) { return s.name == name; });
    if (it == loaded_.end()) return;
    int handle = it->handle;
    auto& I = rt_.internals();
    std::vector<GameObject*> roots;
    for (GameObject* g : I.all)
        if (g && !g->parent() && g->sceneHandle() == handle) roots.push_back(g);
    for (GameObject* g : roots)
        I.requestDestroy(g);
    if (!rt_.inFrame()) I.flushDestroys();
    loaded_.erase(it);
    // The earliest loaded of the remaining scenes takes over; with none left, activeScene() falls
    // back to empty_.
    if (activeHandle_ == handle) activeHandle_ = loaded_.empty() ? 0 : loaded_.front().handle;
}

const Scene& SceneManager::activeScene() const {
    for (auto& s : loaded_)
        if (s.handle == activeHandle_) return s;
    return empty_;
}

const Scene* SceneManager::sceneByHandle(int handle) const {
    for (auto& s : loaded_)
        if (s.handle == handle) return &s;
    return nullptr;
}

const Scene* SceneManager::sceneByName(std::string_view name) const {
    for (auto& s : loaded_)
        if (s.name == name) return &s;
    return nullptr;
}

int SceneManager::targetSceneHandle() const {
    return buildingHandle_ ? buildingHandle_ : activeHandle_;
}

} // namespace engine
