/*
 * Collects parameters, states and transitions in lists and turns them, on demand, into the plan
 * that an animator walks. State names become indices at once, so a state must be added before a
 * transition or the default names it. Parameter names in conditions stay text until plan() runs,
 * so a parameter may be added after the transition that tests it. Edits that bear on the plan
 * clear planned_, and the next plan() call rebuilds it whole. Bad names are logged and the faulty
 * piece is left out.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

// The condition builders all end here, so one place tells the controller that its plan is stale.
// owner_ is null on the transition handed back for a missing state, and its conditions then change
// no plan.
AnimatorTransition& AnimatorTransition::add(AnimatorConditionMode mode, std::string parameter,
                                            float threshold) {
    conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold});
    if (owner_) owner_->markChanged();
    return *this;
}

AnimatorTransition& AnimatorTransition::when(std::string p) {
    return add(AnimatorConditionMode::If, std::move(p), 0);
}
AnimatorTransition& AnimatorTransition::whenNot(std::string p) {
    return add(AnimatorConditionMode::IfNot, std::move(p), 0);
}
AnimatorTransition& AnimatorTransition::whenGreater(std::string p, float t) {
    return add(AnimatorConditionMode::Greater, std::move(p), t);
}
AnimatorTransition& AnimatorTransition::whenLess(std::string p, float t) {
    return add(AnimatorConditionMode::Less, std::move(p), t);
}
AnimatorTransition& AnimatorTransition::whenEquals(std::string p, int v) {
    return add(AnimatorConditionMode::Equals, std::move(p), static_cast<float>(v));
}
AnimatorTransition& AnimatorTransition::whenNotEqual(std::string p, int v) {
    return add(AnimatorConditionMode::NotEqual, std::move(p), static_cast<float>(v));
}
AnimatorTransition& AnimatorTransition::afterExitTime(float normalizedTime) {
    hasExitTime = true;
    // Negative values become 0, and so does NaN, because the comparison is false for it.
    exitTime = normalizedTime >= 0.0f ? normalizedTime : 0.0f;
    if (owner_) owner_->markChanged();
    return *this;
}
AnimatorTransition& AnimatorTransition::allowTransitionToSelf(bool allow) {
    canTransitionToSelf = allow;
    if (owner_) owner_->markChanged();
    return *this;
}

// Finds the parameter by name or appends it. The reference points into a vector, so it must be
// used before the next parameter is added, as the add methods do. The plan is dropped because a
// new parameter may be the one a condition was lacking.
AnimatorParameter& AnimatorController::parameter(std::string name, AnimatorParameterType type) {
    planned_ = false;
    for (AnimatorParameter& p : parameters_)
        if (p.name == name) {
            if (p.type != type)
                Log::warning(Log::cat("AnimatorController '", name_, "': parameter '", name,
                                      "' added again with another type; keeping the first"));
            return p;
        }
    parameters_.push_back(AnimatorParameter{std::move(name), type});
    return parameters_.back();
}

AnimatorController& AnimatorController::addFloat(std::string name, float d) {
    parameter(std::move(name), AnimatorParameterType::Float).defaultFloat = d;
    return *this;
}
AnimatorController& AnimatorController::addInt(std::string name, int d) {
    parameter(std::move(name), AnimatorParameterType::Int).defaultInt = d;
    return *this;
}
AnimatorController& AnimatorController::addBool(std::string name, bool d) {
    parameter(std::move(name), AnimatorParameterType::Bool).defaultBool = d;
    return *this;
}
AnimatorController& AnimatorController::addTrigger(std::string name) {
    parameter(std::move(name), AnimatorParameterType::Trigger);
    return *this;
}

// States are only ever appended, so a returned index stays right for the controller's life. For a
// repeated name the new clip, speed and loop flag are dropped and the plan stays as it is.
int AnimatorController::addState(std::string name, std::shared_ptr<AnimationClip> clip, float speed,
                                 bool loop) {
    if (int existing = stateIndex(name); existing >= 0) {
        Log::warning(
            Log::cat("AnimatorController '", name_, "': state '", name, "' added twice; keeping the first"));
        return existing;
    }
    planned_ = false;
    states_.push_back(AnimatorState{std::move(name), std::move(clip), speed, loop});
    return static_cast<int>(states_.size()) - 1;
}

// An unknown name leaves the earlier default in place. The plan does not depend on the default
// state, so it is not rebuilt.
void AnimatorController::setDefaultState(std::string_view name) {
    int i = stateIndex(name);
    if (i < 0) {
        Log::warning(Log::cat("AnimatorController '", name_, "': no state '", name, "' to start in"));
        return;
    }
    defaultState_ = i;
}

// Appending to a deque does not move its elements, so the reference returned here and the pointers
// kept in the plan outlive later additions. Setting owner_ lets conditions chained on afterwards
// mark the plan stale.
AnimatorTransition& AnimatorController::makeTransition(int from, int to) {
    planned_ = false;
    transitions_.emplace_back();
    AnimatorTransition& t = transitions_.back();
    t.from = from;
    t.to = to;
    t.owner_ = this;
    return t;
}

AnimatorTransition& AnimatorController::addTransition(std::string_view from, std::string_view to) {
    int f = stateIndex(from), t = stateIndex(to);
    if (f < 0 || t < 0) {
        Log::warning(Log::cat("AnimatorController '", name_, "': transition '", from, "' -> '", to,
                              "' names a missing state; it will never fire"));
        // Resetting the spare clears conditions left by an earlier failed call. It is not in
        // transitions_, so buildPlan() does not see whatever the caller chains onto it.
        unused_ = AnimatorTransition{};
        return unused_;
    }
    return makeTransition(f, t);
}

AnimatorTransition& AnimatorController::addAnyStateTransition(std::string_view to) {
    int t = stateIndex(to);
    if (t < 0) {
        Log::warning(Log::cat("AnimatorController '", name_, "': any-state transition to missing state '", to,
                              "'; it will never fire"));
        unused_ = AnimatorTransition{};
        return unused_;
    }
    return makeTransition(AnimatorTransition::kAnyState, t);
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The reference always names the same object, but its contents are replaced on a rebuild, so a
// Check must not be kept across a change to the controller.
const AnimatorController::Plan& AnimatorController::plan() const {
    if (!planned_) buildPlan();
    return plan_;
}

void AnimatorController::buildPlan() const {
    plan_.anyState.clear();
    // Each state gets a list, even an empty one, so a state index can be used here directly.
    plan_.byState.assign(states_.size(), {});
    for (const AnimatorTransition& t : transitions_) {
        // With nothing to test, such a transition would count as fulfilled on every frame.
        if (!t.hasExitTime && t.conditions.empty()) {
            Log::warning(Log::cat("AnimatorController '", name_, "': transition to '",
                                  states_[static_cast<size_t>(t.to)].name,
                                  "' has neither conditions nor an exit time; ignored"));
            continue;
        }
        Plan::Check check;
        check.transition = &t;
        bool ok = true;
        for (const AnimatorCondition& c : t.conditions) {
            int p = parameterIndex(c.parameter);
            if (p < 0) {
                Log::warning(Log::cat("AnimatorController '", name_,
                                      "': transition condition on missing parameter '", c.parameter,
                                      "'; the transition will never fire"));
                // The loop goes on after a miss so that each missing parameter gets its own log
                // line. The -1 stored below is not used, since the whole check is thrown away.
                ok = false;
            }
            // Entry k belongs to condition k: conditions on parameters 2 and 0, in that order,
            // give {2, 0}.
            check.parameters.push_back(p);
        }
        if (!ok) continue;
        // kAnyState is -1 and cannot index byState, hence the separate list. Both lists keep the
        // order in which transitions were added, which decides which one is tested first.
        if (t.from == AnimatorTransition::kAnyState)
            plan_.anyState.push_back(std::move(check));
        else
            plan_.byState[static_cast<size_t>(t.from)].push_back(std::move(check));
    }
    planned_ = true;
}

} // namespace engine
