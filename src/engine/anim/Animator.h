#pragma once
// Plays an AnimatorController on its object: keeps the parameter values, walks the state
// machine every frame, drives the current state's clip (transform values and active flags of
// the object and its children) and calls the handlers bound to the clip's events when
// playback passes them. Follows the time scale (0 freezes it) unless told to run in real time.
//
// A trigger stays set until a transition that tests it fires, which clears it. At most one
// transition fires per frame. Disabling the animator puts it back to the default state with
// default parameters, unless keepStateOnDisable is set.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
  public:
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Parameters go to the controller's defaults; playback starts in its default state.
    void setController(std::shared_ptr<AnimatorController> controller);
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s >= 0.0f ? s : 0.0f; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void setKeepStateOnDisable(bool k) { keepStateOnDisable_ = k; }

    // Parameters. A name the controller lacks, or of another type, gets a log line and is
    // ignored (getters read 0/false). Without a controller the values are simply kept, so
    // code can drive a bare animator and a test can read what it was told.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const; // also reads whether a trigger is set
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool hasParameter(std::string_view name) const;

    // Jumps to a state at once (normalized time 0 = its start); an unknown name gets a log line.
    void play(std::string_view stateName, float normalizedTime = 0.0f);
    // "" before the first frame with a controller, and without one.
    const std::string& currentStateName() const;
    bool isInState(std::string_view stateName) const { return currentStateName() == stateName; }
    float stateTime() const { return static_cast<float>(time_); } // seconds in the state
    float normalizedTime() const;                                 // stateTime / clip length

    // Binds a handler to an event name; several handlers per name run in binding order.
    void onEvent(std::string name, std::function<void()> handler);
    void removeEventHandlers(std::string_view name);
    // Looks the clips' child paths up again (after the hierarchy below changed).
    void rebind() { bound_ = false; }

  protected:
    void onDisable() override;
    void onUpdate() override;

  private:
    struct Value {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Binding {
        Ref<GameObject> target;
        std::array<int, kAnimatedPropertyCount> curves; // index into the clip's curves, -1: none
        bool position = false, euler = false, scale = false;
        bool hasLastRotation = false;
        Vector3 lastEuler;
        float lastRotation[4] = {0, 0, 0, 1};
    };
    struct Handler {
        std::string name;
        std::function<void()> fn;
        bool dead = false;
    };

    Value* value(std::string_view name, AnimatorParameterType type, const char* what);
    const Value* value(std::string_view name) const;
    void resetParameters();
    void syncParameters() const;
    void enter(int state, double seconds);
    void advance(double dt);
    bool takeTransition();
    bool holds(const AnimatorController::Plan::Check& check) const;
    void fireEvents(double from, double to, bool inclusive);
    void dispatch(const std::string& event);
    void dropDeadHandlers();
    void bind();
    void applyPose();
    double clipLength() const;

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;

    mutable std::vector<Value> values_; // mirrors the controller's parameters, in order
    int state_ = -1;
    double time_ = 0.0;
    double stepFrom_ = 0.0; // state time before the last step, for exit times on loops
    bool justEntered_ = false;
    uint64_t serial_ = 0; // bumped on every state entry, so handlers that jump stop the walk

    bool bound_ = false;
    std::vector<std::vector<Binding>> bindings_; // per state
    std::deque<Handler> handlers_;
    int dispatching_ = 0;
    std::vector<std::string> unhandled_; // events already reported as having no handler
};

} // namespace engine
