#pragma once
// A component that can be switched on and off and takes part in the frame: start, the
// physics, frame and late steps, delayed calls and timed sequences.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

// `behaviour.enabled = false;` reads like the designer's checkbox and still runs
// onEnable/onDisable.
class EnabledFlag {
  public:
    explicit EnabledFlag(Behaviour* owner) : owner_(owner) {}
    EnabledFlag(const EnabledFlag&) = delete;
    EnabledFlag& operator=(bool v);
    EnabledFlag& operator=(const EnabledFlag& o) { return *this = static_cast<bool>(o); }
    operator bool() const { return value_; }

  private:
    friend class Behaviour;
    friend class Lifecycle;
    Behaviour* owner_;
    bool value_ = true;
};

class Behaviour : public Component {
  public:
    EnabledFlag enabled{this};
    void setEnabled(bool v);
    bool isActiveAndEnabled() const { return registered_; }
    bool started() const { return started_; }

    // Delayed calls, in game time, keyed by name per behaviour. They keep running while the
    // object is inactive and end with the behaviour.
    void invoke(const std::string& name, float seconds, std::function<void()> fn);
    void invokeRepeating(const std::string& name, float first, float period, std::function<void()> fn);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;
    bool isInvoking() const;

    // Timed sequences. Starting runs the routine up to its first wait; starting a routine that
    // has already finished (or is running) does nothing.
    void startRoutine(const Routine& r);
    void stopRoutine(const Routine& r);
    void stopAllRoutines();

    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    // The per-frame hooks. A behaviour that leaves one as it is here is not called for it again:
    // the empty hook notes that it ran. (So an override never calls these base versions.)
    virtual void onUpdate() { emptyHooks_ |= kEmptyUpdate; }
    virtual void onFixedUpdate() { emptyHooks_ |= kEmptyFixedUpdate; }
    virtual void onLateUpdate() { emptyHooks_ |= kEmptyLateUpdate; }
    virtual void onGUI() { emptyHooks_ |= kEmptyGUI; }
    virtual void onApplicationPause(bool) {}

  private:
    friend class Lifecycle;
    friend class EnabledFlag;
    bool registered_ = false; // in the frame lists: active in hierarchy and enabled
    bool started_ = false;
    bool startQueued_ = false;
    int slot_ = -1; // index in the runtime's frame list while registered
    static constexpr uint8_t kEmptyUpdate = 1, kEmptyFixedUpdate = 2, kEmptyLateUpdate = 4, kEmptyGUI = 8;
    uint8_t emptyHooks_ = 0;
};

} // namespace engine
