/*
 * Plays a controller's states on a game object and its children. An update enters the default
 * state if none is current, moves the clock, fires the clip events passed on the way, writes the
 * pose, then tests transitions and poses again if one is taken. Parameter values are kept in the
 * controller's order, so the transition plan can address them by index. Event handlers may call
 * back into the animator, so the code that runs them compares serial_ before and after, and stops
 * if a state entry, a controller swap or a reset changed it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

const std::string kNoState;

const char* typeName(AnimatorParameterType t) {
    switch (t) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

bool sameRotation(const Quaternion& q, const float* last) {
    return q.x == last[0] && q.y == last[1] && q.z == last[2] && q.w == last[3];
}

} // namespace

// ------------------------------------------------------------------ parameters

void Animator::setController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    // When a handler swaps the controller, the new serial makes the running event loop and update
    // stop instead of going on with the old state.
    ++serial_;
    state_ = -1;
    time_ = stepFrom_ = 0.0;
    bound_ = false;
    resetParameters();
}

void Animator::syncParameters() const {
    // The controller may have gained parameters since it was set: keep the values told so far.
    if (!controller_ || values_.size() == controller_->parameters().size()) return;
    // Old values are matched by name and type, not by position, so a parameter that moved keeps
    // its value, while a new one starts from its default.
    std::vector<Value> old = std::move(values_);
    values_.clear();
    for (const AnimatorParameter& p : controller_->parameters()) {
        Value v{p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
        for (const Value& o : old)
            if (o.name == v.name && o.type == v.type) v = o;
        values_.push_back(std::move(v));
    }
}

void Animator::resetParameters() {
    if (!controller_) return; // a bare animator keeps what it was told
    values_.clear();
    for (const AnimatorParameter& p : controller_->parameters())
        values_.push_back(Value{p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
}

// Finds a parameter for the setters, or warns and returns null on a type mismatch or a name the
// controller lacks. Without a controller, an unknown name is created with the type asked for. The
// result points into values_, so it must be used before that list grows or is rebuilt.
Animator::Value* Animator::value(std::string_view name, AnimatorParameterType type, const char* what) {
    syncParameters();
    for (Value& v : values_)
        if (v.name == name) {
            // setBool may also set or clear a trigger; otherwise the types must match.
            const bool fits = v.type == type || (type == AnimatorParameterType::Bool &&
                                                 v.type == AnimatorParameterType::Trigger);
            if (fits) return &v;
            Log::warning(Log::cat("Animator on '", gameObject().name(), "': ", what, " on ", typeName(v.type),
                                  " parameter '", name, "'"));
            return nullptr;
        }
    if (controller_) {
        Log::warning(
            Log::cat("Animator on '", gameObject().name(), "': parameter '", name, "' does not exist"));
        return nullptr;
    }
    values_.push_back(Value{std::string(name), type});
    return &values_.back();
}

const Animator::Value* Animator::value(std::string_view name) const {
    syncParameters();
    for (const Value& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

void Animator::setBool(std::string_view name, bool b) {
    if (Value* v = value(name, AnimatorParameterType::Bool, "setBool")) v->b = b;
}
bool Animator::getBool(std::string_view name) const {
    const Value* v = value(name);
    return v && v->b;
}
void Animator::setFloat(std::string_view name, float f) {
    if (Value* v = value(name, AnimatorParameterType::Float, "setFloat")) v->f = std::isfinite(f) ? f : 0.0f;
}
float Animator::getFloat(std::string_view name) const {
    const Value* v = value(name);
    return v ? v->f : 0.0f;
}
void Animator::setInteger(std::string_view name, int i) {
    if (Value* v = value(name, AnimatorParameterType::Int, "setInteger")) v->i = i;
}
int Animator::getInteger(std::string_view name) const {
    const Value* v = value(name);
    return v ? v->i : 0;
}
void Animator::setTrigger(std::string_view name) {
    if (Value* v = value(name, AnimatorParameterType::Trigger, "setTrigger")) v->b = true;
}
void Animator::resetTrigger(std::string_view name) {
    if (Value* v = value(name, AnimatorParameterType::Trigger, "resetTrigger")) v->b = false;
}
bool Animator::hasParameter(std::string_view name) const {
    return value(name) != nullptr;
}

// ------------------------------------------------------------------ states

const std::string& Animator::currentStateName() const {
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states().size()))
        return kNoState;
    return controller_->states()[static_cast<size_t>(state_)].name;
}

double Animator::clipLength() const {
    if (!controller_ || state_ < 0) return 0.0;
    const auto& clip = controller_->states()[static_cast<size_t>(state_)].clip;
    return clip ? clip->length() : 0.0;
}

// Not wrapped for loops: 2.5 seconds into a 1 second clip gives 2.5. A state whose clip is missing
// or has no length counts as finished, at 1; no state gives 0.
float Animator::normalizedTime() const {
    double len = clipLength();
    return len > 0.0 ? static_cast<float>(time_ / len) : (state_ >= 0 ? 1.0f : 0.0f);
}

void Animator::enter(int state, double seconds) {
    state_ = state;
    // stepFrom_ equals time_, so no time counts as passed on entry. justEntered_ lets the first
    // advance() also fire events exactly at the start time, such as one at 0, which would
    // otherwise be skipped.
    time_ = stepFrom_ = seconds;
    justEntered_ = true;
    ++serial_;
}

void Animator::play(std::string_view stateName, float normalizedTime) {
    if (!controller_) {
        Log::warning(Log::cat("Animator on '", gameObject().name(), "': play('", stateName,
                              "') without a controller"));
        return;
    }
    int s = controller_->stateIndex(stateName);
    if (s < 0) {
        Log::warning(Log::cat("Animator on '", gameObject().name(), "': no state '", stateName, "' to play"));
        return;
    }
    const auto& clip = controller_->states()[static_cast<size_t>(s)].clip;
    double len = clip ? clip->length() : 0.0;
    // The start is a fraction of the clip: 0.25 of a 2 second clip begins at 0.5 seconds. Negative
    // values begin at 0.
    enter(s, std::max(0.0, static_cast<double>(normalizedTime)) * len);
    if (isActiveAndEnabled()) {
        if (!bound_ || bindings_.size() != controller_->states().size()) bind();
        applyPose();
    }
}

void Animator::onDisable() {
    if (keepStateOnDisable_) return;
    // The next update starts over in the default state with default parameters, unless play()
    // picks a state first. Bindings stay, as they depend on the controller's clips and not on the
    // current state.
    ++serial_;
    state_ = -1;
    time_ = stepFrom_ = 0.0;
    resetParameters();
}

void Animator::onUpdate() {
    if (!controller_ || controller_->states().empty()) return;
    // Once bound, only a different number of states leads to a new bind here, which relies on
    // clips being complete before they play.
    if (!bound_ || bindings_.size() != controller_->states().size()) bind();
    if (state_ < 0 || state_ >= static_cast<int>(controller_->states().size()))
        enter(std::clamp(controller_->defaultState(), 0, static_cast<int>(controller_->states().size()) - 1),
              0.0);
    const float dt =
        (updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) *
        speed_;
    const uint64_t serial = serial_;
    advance(dt);
    // A handler may have jumped elsewhere, switched the animator off or swapped its controller.
    if (serial != serial_ || !isActiveAndEnabled() || !controller_ || state_ < 0) return;
    // Tested after advance() so that exit times see the new time_. A taken transition shows the
    // new state at time 0 in this same update, and at most one is taken per update.
    if (takeTransition()) applyPose();
}

void Animator::advance(double dt) {
    const AnimatorState& s = controller_->states()[static_cast<size_t>(state_)];
    // A negative delta or speed is held at 0, so a step never runs backwards; the event window
    // needs from to be no later than to.
    const double step = std::max(0.0, dt * static_cast<double>(s.speed));
    // Read and cleared before events fire, since a handler that calls play() sets it again for the
    // state it enters.
    const bool inclusive = justEntered_;
    justEntered_ = false;
    stepFrom_ = time_;
    time_ += step;
    const uint64_t serial = serial_;
    fireEvents(stepFrom_, time_, inclusive);
    if (serial != serial_ || !isActiveAndEnabled() || !controller_) return;
    applyPose();
}

// ------------------------------------------------------------------ transitions

bool Animator::holds(const AnimatorController::Plan::Check& check) const {
    // Both the exit time, if there is one, and all conditions must hold; a transition with neither
    // holds at once. check.parameters runs parallel to the conditions and indexes values_, so
    // syncParameters() has to run first.
    const AnimatorTransition& t = *check.transition;
    if (t.hasExitTime) {
        const double len = clipLength();
        const bool loop = controller_->states()[static_cast<size_t>(state_)].loop;
        const double now = len > 0.0 ? time_ / len : 1.0;
        if (loop && len > 0.0 && t.exitTime < 1.0f) {
            // On a loop the exit point comes round once per cycle: fire when a step passes it.
            const double from = stepFrom_ / len, e = t.exitTime;
            // With e = 0.9, a step from 1.85 to 1.95 cycles gives floor(0.95) = 0 and floor(1.05)
            // = 1, so the point was passed. A step from 1.95 to 2.05 gives 1 both times, so the
            // transition waits for the next cycle.
            if (!(std::floor(now - e) > std::floor(from - e))) return false;
        } else if (now < t.exitTime) {
            // Exit times of 1 or more on a loop, and any on a state that does not loop, are plain
            // thresholds that stay reached: 2 on a loop means after two full cycles.
            return false;
        }
    }
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        const AnimatorCondition& c = t.conditions[i];
        const Value& v = values_[static_cast<size_t>(check.parameters[i])];
        const float number = v.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = v.type == AnimatorParameterType::Float || v.type == AnimatorParameterType::Int
                     ? number != 0.0f
                     : v.b;
            break;
        case AnimatorConditionMode::IfNot:
            ok = v.type == AnimatorParameterType::Float || v.type == AnimatorParameterType::Int
                     ? number == 0.0f
                     : !v.b;
            break;
        case AnimatorConditionMode::Greater:
            ok = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            ok = number == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            ok = number != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::takeTransition() {
    // Any-state transitions are tried before those of the current state, and in both lists the
    // first that holds wins, so list order is priority.
    const AnimatorController::Plan& plan = controller_->plan();
    syncParameters(); // the plan's parameter indices are the controller's
    const AnimatorController::Plan::Check* chosen = nullptr;
    for (const auto& check : plan.anyState) {
        // Without this check, an any-state transition whose conditions stay true would restart its
        // own target on each update.
        if (check.transition->to == state_ && !check.transition->canTransitionToSelf) continue;
        if (holds(check)) {
            chosen = &check;
            break;
        }
    }
    if (!chosen && state_ < static_cast<int>(plan.byState.size()))
        for (const auto& check : plan.byState[static_cast<size_t>(state_)])
            if (holds(check)) {
                chosen = &check;
                break;
            }
    if (!chosen) return false;
    // The transition uses up the triggers it tested.
    for (int p : chosen->parameters) {
        Value& v = values_[static_cast<size_t>(p)];
        if (v.type == AnimatorParameterType::Trigger) v.b = false;
    }
    enter(chosen->transition->to, 0.0);
    return true;
}

// ------------------------------------------------------------------ events

void Animator::onEvent(std::string name, std::function<void()> handler) {
    if (handler) handlers_.push_back(Handler{std::move(name), std::move(handler), false});
}

void Animator::removeEventHandlers(std::string_view name) {
    for (Handler& h : handlers_)
        if (h.name == name) h.dead = true;
    if (dispatching_ == 0) dropDeadHandlers();
}

void Animator::dropDeadHandlers() {
    handlers_.erase(
        std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.dead; }),
        handlers_.end());
}

void Animator::fireEvents(double from, double to, bool inclusive) {
    const std::shared_ptr<AnimationClip>& held = controller_->states()[static_cast<size_t>(state_)].clip;
    if (!held || held->events().empty()) return;
    // Held here while handlers run: one may swap the controller that owns it.
    const std::shared_ptr<AnimationClip> clip = held;
    const bool loop = controller_->states()[static_cast<size_t>(state_)].loop;
    const double len = clip->length();
    const uint64_t serial = serial_;
    // Open at from and closed at to, so an event on the border of two steps fires once: with steps
    // 0 to 0.5 and 0.5 to 1, one at 0.5 belongs to the first. inclusive closes the lower end for
    // the first step after entering.
    auto due = [&](double at) { return (at > from || (inclusive && at >= from)) && at <= to; };
    const auto& events = clip->events();
    if (!loop || len <= 0.0) {
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].time > len || !due(events[i].time)) continue;
            dispatch(events[i].name);
            if (serial != serial_ || !isActiveAndEnabled()) return;
        }
        return;
    }
    // A long frame on a short loop passes each event once per cycle; four cycles at most.
    const double firstCycle = std::floor(from / len);
    // With len 0.5, a step from 0.4 to 1.2 covers cycles 0 to 2: an event at 0.1 is tested at 0.1,
    // 0.6 and 1.1, and fires for the last two.
    const double lastCycle = std::min(std::floor(to / len), firstCycle + 3.0);
    for (double k = firstCycle; k <= lastCycle; k += 1.0)
        for (size_t i = 0; i < events.size(); ++i) {
            if (!due(k * len + events[i].time)) continue;
            dispatch(events[i].name);
            if (serial != serial_ || !isActiveAndEnabled()) return;
        }
}

void Animator::dispatch(const std::string& event) {
    bool handled = false;
    // Handlers may bind or remove handlers while they run: the deque keeps every handler in
    // place, removals only mark it, and the list is tidied once the outermost call is done.
    ++dispatching_;
    // The size is read again on each pass, so a handler for this event that is added during the
    // dispatch also runs in it.
    for (size_t i = 0; i < handlers_.size(); ++i) {
        Handler& h = handlers_[i];
        if (h.dead || h.name != event) continue;
        handled = true;
        h.fn();
    }
    if (--dispatching_ == 0) dropDeadHandlers();
    if (handled) return;
    // Names already warned about are remembered, so an event on a loop does not log again each
    // cycle.
    for (const std::string& u : unhandled_)
        if (u == event) return;
    unhandled_.push_back(event);
    Log::warning(Log::cat("Animator on '", gameObject().name(), "': event '", event, "' has no handler"));
}

// ------------------------------------------------------------------ pose

void Animator::bind() {
    // Resolves curve paths ahead of time, so that posing needs no child search. Within a state,
    // curves for the same object share one binding, which maps each property to a curve index in
    // the clip, or -1 for none, and flags which parts of the transform to write.
    bound_ = true;
    bindings_.clear();
    if (!controller_) return;
    for (const AnimatorState& s : controller_->states()) {
        std::vector<Binding> list;
        if (s.clip)
            for (const AnimationClip::Curve& c : s.clip->curves()) {
                GameObject* target = &gameObject();
                if (!c.path.empty()) {
                    Transform* t = transform().find(c.path);
                    if (!t) {
                        Log::warning(Log::cat("Animator on '", gameObject().name(), "': clip '",
                                              s.clip->name(), "' animates missing child '", c.path, "'"));
                        // A missing child drops just this curve, and the rest of the clip still
                        // plays. A child added later is picked up only by another bind().
                        continue;
                    }
                    target = &t->gameObject();
                }
                auto it = std::find_if(list.begin(), list.end(),
                                       [&](const Binding& b) { return b.target.get() == target; });
                if (it == list.end()) {
                    list.push_back(Binding{});
                    list.back().target = Ref<GameObject>(target);
                    list.back().curves.fill(-1);
                    it = list.end() - 1;
                }
                const int p = static_cast<int>(c.property);
                // c refers to an element of curves(), so the distance between the addresses is its
                // index; looping over copies would break this.
                it->curves[static_cast<size_t>(p)] = static_cast<int>(&c - s.clip->curves().data());
                it->position |= p <= static_cast<int>(AnimatedProperty::LocalPositionZ);
                it->euler |= p >= static_cast<int>(AnimatedProperty::LocalEulerX) &&
                             p <= static_cast<int>(AnimatedProperty::LocalEulerZ);
                it->scale |= p >= static_cast<int>(AnimatedProperty::LocalScaleX) &&
                             p <= static_cast<int>(AnimatedProperty::LocalScaleZ);
            }
        // States without a clip get an empty list too, so that state_ indexes bindings_ and the
        // controller's states alike.
        bindings_.push_back(std::move(list));
    }
}

void Animator::applyPose() {
    if (state_ < 0 || state_ >= static_cast<int>(bindings_.size())) return;
    const AnimatorState& s = controller_->states()[static_cast<size_t>(state_)];
    if (!s.clip) return;
    const double len = s.clip ? s.clip->length() : 0.0;
    // A loop wraps, so 2.5 seconds on a 2 second clip is sampled at 0.5; otherwise the pose at the
    // clip's end is held.
    const float t =
        static_cast<float>(len <= 0.0 ? 0.0 : (s.loop ? std::fmod(time_, len) : std::min(time_, len)));
    const std::vector<AnimationClip::Curve>& curves = s.clip->curves();
    for (Binding& b : bindings_[static_cast<size_t>(state_)]) {
        GameObject* g = b.target.get();
        if (!g) continue;
        Transform& tr = g->transform();
        auto curve = [&](int p) -> const AnimationCurve* {
            const int i = b.curves[static_cast<size_t>(p)];
            return i >= 0 && i < static_cast<int>(curves.size()) ? &curves[static_cast<size_t>(i)].curve
                                                                 : nullptr;
        };
        if (b.position) {
            // Starting from the present position keeps the axes that have no curve as they are.
            Vector3 v = tr.localPosition();
            for (int i = 0; i < 3; ++i)
                if (const AnimationCurve* c = curve(i)) v[i] = c->evaluate(t);
            if (v != tr.localPosition()) tr.setLocalPosition(v);
        }
        if (b.euler) {
            const AnimationCurve* cx = curve(static_cast<int>(AnimatedProperty::LocalEulerX));
            const AnimationCurve* cy = curve(static_cast<int>(AnimatedProperty::LocalEulerY));
            const AnimationCurve* cz = curve(static_cast<int>(AnimatedProperty::LocalEulerZ));
            // Angles the clip leaves alone come from the transform (read back only when needed).
            Vector3 e = (cx && cy && cz) ? Vector3{} : tr.localEulerAngles();
            if (cx) e.x = cx->evaluate(t);
            if (cy) e.y = cy->evaluate(t);
            if (cz) e.z = cz->evaluate(t);
            // Writes only when the angles differ from those last written or the rotation has
            // changed since. The rotation is read back after the write, so the next check compares
            // with what the transform really holds.
            if (!b.hasLastRotation || e != b.lastEuler || !sameRotation(tr.localRotation(), b.lastRotation)) {
                tr.setLocalEulerAngles(e);
                const Quaternion& q = tr.localRotation();
                b.lastEuler = e;
                b.lastRotation[0] = q.x;
                b.lastRotation[1] = q.y;
                b.lastRotation[2] = q.z;
                b.lastRotation[3] = q.w;
                b.hasLastRotation = true;
            }
        }
        if (b.scale) {
            Vector3 v = tr.localScale();
            for (int i = 0; i < 3; ++i)
                if (const AnimationCurve* c = curve(static_cast<int>(AnimatedProperty::LocalScaleX) + i))
                    v[i] = c->evaluate(t);
            if (v != tr.localScale()) tr.setLocalScale(v);
        }
        if (const AnimationCurve* c = curve(static_cast<int>(AnimatedProperty::Active))) {
            // Stepped, so a flag that is on at 0 and off at 2 switches at 2; blending would switch
            // it off just after 1.
            const bool on = c->evaluateStep(t) >= 0.5f;
            if (g->activeSelf() != on) g->setActive(on);
        }
    }
}

} // namespace engine
