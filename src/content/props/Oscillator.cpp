#include "content/props/Oscillator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace content {

void Oscillator::onStart() {
    rest_ = transform().localRotation();
}

void Oscillator::onUpdate() {
    constexpr float kTau = 6.2831853f;
    const float t = static_cast<float>(engine::Time::time());
    const float a = amplitude * std::sin(kTau * (rate * t + phase));
    transform().setLocalRotation(rest_ * engine::Quaternion::angleAxis(a, axis));
}

} // namespace content
