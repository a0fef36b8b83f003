#pragma once
// A value over time: keyframes joined by straight lines, held flat before the first key and
// after the last.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time, and a key at the time of another replaces it.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve linear(float t0, float v0, float t1, float v1) { return {{t0, v0}, {t1, v1}}; }
    static AnimationCurve constant(float value) { return {{0.0f, value}}; }

    void addKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // Linear between keys; 0 for a curve without keys.
    float evaluate(float time) const;
    // The value of the last key at or before `time` (the first key's before it): for flags.
    float evaluateStep(float time) const;

  private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
