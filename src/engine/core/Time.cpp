/*
 * Answers static time queries from the TimeState of the current runtime and holds no state of its
 * own.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
const TimeState& ts() {
    return Runtime::current().time();
}
} // namespace

float Time::deltaTime() {
    // The same call serves both kinds of code: per-step integration gets the fixed step, per-frame
    // code the frame's delta.
    return ts().inFixedStep ? ts().fixedDeltaTime : ts().deltaTime;
}
float Time::unscaledDeltaTime() {
    return ts().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return ts().fixedDeltaTime;
}
float Time::timeScale() {
    return ts().timeScale;
}
void Time::setTimeScale(float s) {
    // A negative scale is stored as 0, so -0.5 becomes 0.
    Runtime::current().time().timeScale = s < 0.0f ? 0.0f : s;
}
double Time::time() {
    return ts().inFixedStep ? ts().fixedTime : ts().time;
}
double Time::unscaledTime() {
    return ts().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return ts().realtime;
}
double Time::fixedTime() {
    return ts().fixedTime;
}
long long Time::frameCount() {
    return ts().frameCount;
}
bool Time::inFixedStep() {
    return ts().inFixedStep;
}

} // namespace engine
