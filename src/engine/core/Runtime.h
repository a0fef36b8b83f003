#pragma once
// The runtime: object store, lifecycle, time, delayed calls, timed sequences, scenes,
// services and preferences. One exists at a time; game code reaches it through the static
// faces (Time, Prefs, GameObject finds) rather than holding it.
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class PrefsStore;

class Runtime {
  public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    // Runs one frame: clock, starts, physics steps, updates, delayed calls and sequences,
    // late updates, rendering, destroys and finished scene loads.
    void runFrame(double realDeltaSeconds);
    // Test helpers: frames of a fixed length.
    void advanceFrames(int frames, double dt = 1.0 / 60.0);
    void advanceSeconds(double seconds, double dt = 1.0 / 60.0);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    SceneManager& scenes() { return scenes_; }
    PrefsStore& prefs() { return *prefs_; }
    void setPrefs(std::unique_ptr<PrefsStore> p);
    // True inside a frame, and while code outside a frame holds a DeferredChanges: scene loads
    // asked for then wait, so nobody destroys the object whose callback is still running.
    bool inFrame() const { return inFrame_ || deferDepth_ > 0; }
    void beginDeferral() { ++deferDepth_; }
    void endDeferral();
    bool rendering() const { return rendering_; }
    void setRendering(bool r) { rendering_ = r; }
    // Whether what the run shows can ever be seen. A headless run of the game (bots, the
    // autopilot, replays) says no: motion that is only there for the eye (lamps turning,
    // birds circling, sparks) may then be left out. Tests and windows keep the default.
    bool watched() const { return watched_; }
    void setWatched(bool w) { watched_ = w; }

    // Services are made on first use and live as long as the runtime.
    template <class T> T& subsystem() {
        auto it = subsystems_.find(std::type_index(typeid(T)));
        if (it != subsystems_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>();
        T& ref = *s;
        addSubsystem(std::type_index(typeid(T)), std::move(s));
        return ref;
    }
    template <class T> T* findSubsystem() {
        auto it = subsystems_.find(std::type_index(typeid(T)));
        return it == subsystems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T> void installSubsystem(std::unique_ptr<T> s) {
        addSubsystem(std::type_index(typeid(T)), std::move(s));
    }

    // The program asked to end (a quit button, the window closing).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Window focus lost or minimised (true), back (false).
    void sendApplicationPause(bool paused);
    // Safe from any thread; runs at the start of the next frame on the main thread.
    void runOnMainThread(std::function<void()> fn);

    // Internals used by GameObject, Behaviour and SceneManager.
    struct Internals;
    Internals& internals() { return *in_; }

  private:
    void addSubsystem(std::type_index t, std::unique_ptr<Subsystem> s);
    void runStarts();
    void fixedSteps();
    void drainMainThreadQueue();
    void sortSubsystems();
    // Visits the services by index: a hook may create a new service, which grows the list.
    template <class F> void eachSubsystem(F f) {
        ++subsystemLoops_;
        for (size_t i = 0; i < ordered_.size(); ++i)
            f(ordered_[i]);
        if (--subsystemLoops_ == 0 && subsystemsUnsorted_) sortSubsystems();
    }

    TimeState time_;
    SceneManager scenes_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Internals> in_;
    std::unordered_map<std::type_index, std::unique_ptr<Subsystem>> subsystems_;
    std::vector<Subsystem*> ordered_;
    int subsystemLoops_ = 0;
    bool subsystemsUnsorted_ = false;
    std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadQueue_;
    std::vector<std::function<void()>> mainThreadRun_;
    bool inFrame_ = false;
    bool rendering_ = false;
    bool watched_ = true;
    bool quitRequested_ = false;
    int deferDepth_ = 0;
};

} // namespace engine
