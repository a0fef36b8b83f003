#pragma once
// What an animation curve drives on its target object.
namespace engine {

enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX, // degrees
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active, // the object's active flag: at or above 0.5 is on; steps, never blends
};

inline constexpr int kAnimatedPropertyCount = 10;

} // namespace engine
