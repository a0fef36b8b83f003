/*
 * Turns a list of relative steps into small per-frame changes to the object's transform. The
 * builder methods store steps through addStep, restart lays them out on a timeline and resets the
 * clock, and onUpdate advances the clock and has applyUpTo add what each step still owes. Editing
 * the list empties starts_, which makes the next update of a playing sequence start over. steps_,
 * starts_ and done_ share one index, so their lengths must agree before applyUpTo runs.
 */
#include "engine/anim/TweenAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {
float sanitize(float seconds) {
    // NaN, infinite and negative times become 0, which applyUpTo treats as a step that applies at
    // once.
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}
} // namespace

TweenAnimation& TweenAnimation::move(Vector3 by, float seconds, Ease ease, Space space) {
    addStep(TweenStep{TweenKind::Move, by, seconds, ease, space, false});
    return *this;
}
TweenAnimation& TweenAnimation::rotate(Vector3 eulerBy, float seconds, Ease ease) {
    addStep(TweenStep{TweenKind::Rotate, eulerBy, seconds, ease, Space::Self, false});
    return *this;
}
TweenAnimation& TweenAnimation::scale(Vector3 by, float seconds, Ease ease) {
    addStep(TweenStep{TweenKind::Scale, by, seconds, ease, Space::Self, false});
    return *this;
}
TweenAnimation& TweenAnimation::wait(float seconds) {
    addStep(TweenStep{TweenKind::Wait, {}, seconds, Ease::Linear, Space::Self, false});
    return *this;
}
TweenAnimation& TweenAnimation::together() {
    if (!steps_.empty()) {
        steps_.back().withPrevious = true;
        starts_.clear();
    }
    return *this;
}

void TweenAnimation::addStep(const TweenStep& step) {
    steps_.push_back(step);
    steps_.back().duration = sanitize(step.duration);
    starts_.clear();
    done_.resize(steps_.size(), 0.0f);
}

void TweenAnimation::clearSteps() {
    steps_.clear();
    starts_.clear();
    done_.clear();
    playing_ = false;
}

float TweenAnimation::startOf(size_t i) const {
    return starts_[i];
}

float TweenAnimation::duration() const {
    float groupStart = 0.0f, groupEnd = 0.0f, end = 0.0f;
    for (const TweenStep& s : steps_) {
        // Must follow the same layout rule as restart. Steps of 2 s, 3 s together with it, then 1
        // s run 0..2, 0..3 and 3..4, giving 4.
        if (!s.withPrevious) groupStart = groupEnd;
        groupEnd = std::max(groupEnd, groupStart + s.duration);
        end = std::max(end, groupEnd);
    }
    return end;
}

void TweenAnimation::restart() {
    // Start times: a step starts when everything before it has ended, or with its predecessor.
    starts_.assign(steps_.size(), 0.0f);
    float prevStart = 0.0f, prevEnd = 0.0f;
    for (size_t i = 0; i < steps_.size(); ++i) {
        const float start = steps_[i].withPrevious && i > 0 ? prevStart : prevEnd;
        starts_[i] = start;
        prevStart = start;
        prevEnd = std::max(prevEnd, start + steps_[i].duration);
    }
    done_.assign(steps_.size(), 0.0f);
    // A delay of 2 s starts the clock at -2, and onUpdate applies nothing until it reaches 0.
    clock_ = -static_cast<double>(delay_);
    playing_ = !steps_.empty();
}

void TweenAnimation::applyUpTo(float t) {
    Transform& tr = transform();
    for (size_t i = 0; i < steps_.size(); ++i) {
        const TweenStep& s = steps_[i];
        const float local = t - startOf(i);
        if (local < 0.0f && done_[i] == 0.0f) continue;
        const float progress = s.duration > 0.0f ? applyEase(s.ease, local / s.duration) : 1.0f;
        // Only the change since the last call is added: progress going from 0.25 to 0.4 on a move
        // of 100 adds 15.
        const float share = progress - done_[i];
        if (share == 0.0f) continue;
        done_[i] = progress;
        const Vector3 d = s.amount * share;
        switch (s.kind) {
        case TweenKind::Move:
            tr.translate(d, s.space);
            break;
        case TweenKind::Rotate:
            tr.rotate(d, Space::Self);
            break;
        case TweenKind::Scale:
            tr.setLocalScale(tr.localScale() + d);
            break;
        case TweenKind::Wait:
            break;
        }
    }
}

void TweenAnimation::onUpdate() {
    if (!playing_) return;
    if (starts_.size() != steps_.size()) restart(); // steps changed since the last start
    clock_ += Time::deltaTime();
    if (clock_ < 0.0) return;
    const float total = duration();
    applyUpTo(static_cast<float>(std::min(clock_, static_cast<double>(total))));
    if (clock_ < total) return;
    // The pass is over: every step has added exactly its amount.
    const double over = clock_ - total;
    // A zero-length sequence stops even when looping, as fmod by 0 would turn the clock into NaN.
    if (loop_ && total > 0.0f) {
        std::fill(done_.begin(), done_.end(), 0.0f);
        // The overshoot carries over, so a 2 s loop caught at 2.1 s resumes at 0.1 s.
        clock_ = std::fmod(over, static_cast<double>(total));
    } else {
        playing_ = false;
    }
    // Called last, so a callback that calls restart or clearSteps is not overwritten here.
    if (onComplete) onComplete();
}

} // namespace engine
