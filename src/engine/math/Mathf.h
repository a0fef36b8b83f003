/*
 * Stateless scalar helpers layered on clamp and repeat. deltaAngle reduces two angles to the
 * shorter turn between them, and lerpAngle, moveTowardsAngle and smoothDampAngle use that turn so
 * plain linear logic can do the rest. smoothDamp is the one that spans frames: the caller has to
 * pass the same velocity variable back on each call.
 */
#pragma once
// Scalar helpers with the conventions the game's components were written against
// (degrees for angles, clamping that never produces NaN from a NaN-free input).
#include <algorithm>
#include <cmath>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.17549435e-38f;
    static constexpr float Infinity = INFINITY;

    static float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
    static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }
    // Zero counts as positive, so the result is never 0.
    static float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static bool approximately(float a, float b) {
        // The tolerance is a millionth of the larger magnitude; the tiny floor is what lets two
        // zeros pass the strict comparison.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    // Wraps t into [0, length).
    static float repeat(float t, float length) {
        // floor rounds downwards, so negatives wrap up from below: repeat(-30, 360) is -30 + 360 =
        // 330. The clamp absorbs rounding error.
        return clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float pingPong(float t, float length) {
        t = repeat(t, length * 2.0f);
        // For pingPong(5, 3), 5 lies within the period of 6 and folds back to 3 - |5 - 3| = 1.
        return length - std::fabs(t - length);
    }
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float deltaAngle(float current, float target) {
        float d = repeat(target - current, 360.0f);
        // From 10 to 350 the wrapped difference is 340, which becomes -20.
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    // Interpolates angles in degrees along the shorter arc.
    static float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
    static float moveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + sign(target - current) * maxDelta;
    }
    static float moveTowardsAngle(float current, float target, float maxDelta) {
        float d = deltaAngle(current, target);
        // Returns target as given, which may be a whole turn away from current: from 350 to 10 a
        // limit of 30 yields 10, while a limit of 5 yields 355.
        if (-maxDelta < d && d < maxDelta) return target;
        return moveTowards(current, current + d, maxDelta);
    }
    static float smoothStep(float from, float to, float t) {
        t = clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring towards target; velocity is carried by the caller.
    static float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity) {
        smoothTime = std::max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        // Polynomial approximation of exp(-x), which stays between 0 and 1 for non-negative x.
        float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float original = target;
        float maxChange = maxSpeed * smoothTime;
        change = clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * e;
        float out = target + (change + temp) * e;
        // True when the step would pass the target; landing exactly on it keeps the spring from
        // swinging to the other side.
        if ((original - current > 0.0f) == (out > original)) {
            out = original;
            velocity = (out - original) / deltaTime;
        }
        return out;
    }
    static float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float deltaTime, float maxSpeed = Infinity) {
        target = current + deltaAngle(current, target);
        return smoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
    }
};

} // namespace engine
