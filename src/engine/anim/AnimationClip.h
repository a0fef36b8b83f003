#pragma once
// A recorded motion: curves that drive transform values and active flags of the animated
// object or of its children (by slash path, "" for the object itself), and named events at
// set times. Built in content code, completely, before animators play it; then shared.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

class AnimationClip {
  public:
    struct Curve {
        std::string path;
        AnimatedProperty property = AnimatedProperty::LocalPositionX;
        AnimationCurve curve;
    };
    using VectorKeys = std::initializer_list<std::pair<float, Vector3>>;
    using FlagKeys = std::initializer_list<std::pair<float, bool>>;

    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Replaces any curve for the same path and property.
    void setCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
    // All three components at once, from (time, vector) keys.
    void setPositionKeys(const std::string& path, VectorKeys keys);
    void setEulerKeys(const std::string& path, VectorKeys keys);
    void setScaleKeys(const std::string& path, VectorKeys keys);
    void setActiveKeys(const std::string& path, FlagKeys keys);
    // Events fire, in time order, when playback passes their time.
    void addEvent(float time, std::string name);

    const std::vector<Curve>& curves() const { return curves_; }
    const std::vector<AnimationEvent>& events() const { return events_; }
    // The set length, else the time of the last key or event.
    float length() const;
    void setLength(float seconds) { length_ = seconds > 0.0f ? seconds : 0.0f; }

  private:
    void setVectorKeys(const std::string& path, AnimatedProperty first, VectorKeys keys);
    std::string name_;
    std::vector<Curve> curves_;
    std::vector<AnimationEvent> events_;
    float length_ = 0.0f;
};

} // namespace engine
