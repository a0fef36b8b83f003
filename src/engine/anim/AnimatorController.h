#pragma once
// The state machine an Animator plays, built in content code and shared: parameters with
// their defaults, states (each a clip at a speed, looping or not) and transitions between
// them. A transition fires when all its conditions hold and, if it has one, its exit time
// has come; any-state transitions are checked first, then those of the current state, in the
// order they were added. The first state added is the default unless set otherwise.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimatorController;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,      // bool true, trigger set
    IfNot,   // bool false
    Greater, // float or int above the threshold
    Less,
    Equals, // int equal to the threshold
    NotEqual,
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip; // may be empty: a state that only waits
    float speed = 1.0f;
    bool loop = false;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;            // normalised time of the source state
    bool canTransitionToSelf = false; // any-state transitions only

    // Chained building: controller.addTransition("Up", "Down").when("Gear");
    AnimatorTransition& when(std::string parameter);
    AnimatorTransition& whenNot(std::string parameter);
    AnimatorTransition& whenGreater(std::string parameter, float threshold);
    AnimatorTransition& whenLess(std::string parameter, float threshold);
    AnimatorTransition& whenEquals(std::string parameter, int value);
    AnimatorTransition& whenNotEqual(std::string parameter, int value);
    AnimatorTransition& afterExitTime(float normalizedTime);
    AnimatorTransition& allowTransitionToSelf(bool allow = true);

  private:
    friend class AnimatorController;
    AnimatorTransition& add(AnimatorConditionMode mode, std::string parameter, float threshold);
    AnimatorController* owner_ = nullptr;
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    const std::string& name() const { return name_; }

    // A parameter added twice keeps its first type and takes the new default.
    AnimatorController& addFloat(std::string name, float defaultValue = 0.0f);
    AnimatorController& addInt(std::string name, int defaultValue = 0);
    AnimatorController& addBool(std::string name, bool defaultValue = false);
    AnimatorController& addTrigger(std::string name);

    // Returns the state's index; a name used twice gets a log line and the first state.
    int addState(std::string name, std::shared_ptr<AnimationClip> clip = nullptr, float speed = 1.0f,
                 bool loop = false);
    void setDefaultState(std::string_view name);
    // Between existing states; unknown names get a log line and a transition that never fires.
    AnimatorTransition& addTransition(std::string_view from, std::string_view to);
    AnimatorTransition& addAnyStateTransition(std::string_view to);

    int stateIndex(std::string_view name) const;
    int parameterIndex(std::string_view name) const;
    int defaultState() const { return defaultState_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

    // What the animator walks every frame: per state the transitions to test, in order, with
    // their conditions' parameters looked up. Remade after any change.
    struct Plan {
        struct Check {
            const AnimatorTransition* transition = nullptr;
            std::vector<int> parameters; // per condition
        };
        std::vector<Check> anyState;
        std::vector<std::vector<Check>> byState;
    };
    const Plan& plan() const;
    void markChanged() { planned_ = false; }

  private:
    AnimatorParameter& parameter(std::string name, AnimatorParameterType type);
    AnimatorTransition& makeTransition(int from, int to);
    void buildPlan() const;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_; // stable addresses for chained building
    AnimatorTransition unused_;                  // what a bad addTransition hands back
    int defaultState_ = 0;
    mutable Plan plan_;
    mutable bool planned_ = false;
};

} // namespace engine
