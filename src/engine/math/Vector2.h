/*
 * Two floats with componentwise arithmetic, where the operators return new vectors and only += and
 * -= change their left side; distance and normalized both rest on magnitude.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f, y = 0.0f;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // No check on s: dividing by zero gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison without tolerance, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vector2& o) const { return !(*this == o); }
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        float m = magnitude();
        // A length of 1e-5 or less yields zero, so the result is not always unit length; (3, 4)
        // has length 5 and gives (0.6, 0.8).
        return m > 1e-5f ? *this / m : zero();
    }
    static float dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static Vector2 lerp(const Vector2& a, const Vector2& b, float t) {
        // Clamped so the result stays between a and b: t = 1.5 gives b.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    static Vector2 scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
};

// A free function, since a member operator cannot have the float on its left.
inline constexpr Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

} // namespace engine
