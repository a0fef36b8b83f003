/*
 * Builds a clip's curves and events: the key setters go through setCurve, which keeps one curve
 * per path and property, and addEvent keeps events in time order so that length() can read the
 * latest from the back.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationClip::setCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve) {
    for (Curve& c : curves_)
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    curves_.push_back(Curve{path, property, std::move(curve)});
}

// Relies on the X, Y and Z members of a group standing next to each other in AnimatedProperty:
// with first = LocalEulerX, which is 3, the axes go to 3, 4 and 5.
void AnimationClip::setVectorKeys(const std::string& path, AnimatedProperty first, VectorKeys keys) {
    AnimationCurve axes[3];
    for (const auto& [t, v] : keys)
        for (int i = 0; i < 3; ++i)
            axes[i].addKey(t, v[i]);
    for (int i = 0; i < 3; ++i)
        setCurve(path, static_cast<AnimatedProperty>(static_cast<int>(first) + i), std::move(axes[i]));
}

void AnimationClip::setPositionKeys(const std::string& path, VectorKeys keys) {
    setVectorKeys(path, AnimatedProperty::LocalPositionX, keys);
}
void AnimationClip::setEulerKeys(const std::string& path, VectorKeys keys) {
    setVectorKeys(path, AnimatedProperty::LocalEulerX, keys);
}
void AnimationClip::setScaleKeys(const std::string& path, VectorKeys keys) {
    setVectorKeys(path, AnimatedProperty::LocalScaleX, keys);
}

void AnimationClip::setActiveKeys(const std::string& path, FlagKeys keys) {
    AnimationCurve c;
    for (const auto& [t, on] : keys)
        c.addKey(t, on ? 1.0f : 0.0f);
    setCurve(path, AnimatedProperty::Active, std::move(c));
}

void AnimationClip::addEvent(float time, std::string name) {
    if (!std::isfinite(time) || time < 0.0f) time = 0.0f;
    // upper_bound puts an event after those already at the same time, so events sharing a time
    // keep the order they were added in.
    auto it = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(it, AnimationEvent{time, std::move(name)});
}

float AnimationClip::length() const {
    if (length_ > 0.0f) return length_;
    float l = 0.0f;
    for (const Curve& c : curves_)
        l = std::max(l, c.curve.duration());
    if (!events_.empty()) l = std::max(l, events_.back().time);
    return l;
}

} // namespace engine
