/*
 * Keeps keyframes sorted by time with no two at the same time, as both constructors go through
 * addKey, and finds values in them by binary search.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys)
        addKey(k.time, k.value);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys)
        addKey(k.time, k.value);
}

void AnimationCurve::addKey(float time, float value) {
    if (!std::isfinite(time) || !std::isfinite(value)) return; // a broken key would poison every pose
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time)
        it->value = value;
    else
        keys_.insert(it, Keyframe{time, value});
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key after the time; the key before it starts the segment. Keys (1, 10) and
    // (3, 20) at time 2.5 give u = 0.75 and the value 17.5.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    const float span = b.time - a.time;
    const float u = span > 0.0f ? (time - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * u;
}

float AnimationCurve::evaluateStep(float time) const {
    if (keys_.empty()) return 0.0f;
    // A key exactly at the time counts as reached, because upper_bound steps past it: keys (0, 1)
    // and (2, 0) give 1 at 1.9 and 0 at 2.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return it == keys_.begin() ? keys_.front().value : (it - 1)->value;
}

} // namespace engine
