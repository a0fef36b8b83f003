#pragma once
// Surface properties shared between colliders. The physics reads the fields at every step, so a
// change made by game code acts on the very next contact.
namespace engine {

// When two surfaces combine differently, the later mode in this list wins.
enum class PhysicsMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
    float dynamicFriction = 0.6f; // while sliding
    float staticFriction = 0.6f;  // while at rest against the other surface
    float bounciness = 0.0f;      // 0: no bounce, 1: no energy lost
    PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
    PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;

    // The value two surfaces get together under the winning one of their two modes.
    static float combine(float a, PhysicsMaterialCombine ma, float b, PhysicsMaterialCombine mb) {
        PhysicsMaterialCombine m = static_cast<int>(ma) > static_cast<int>(mb) ? ma : mb;
        switch (m) {
        case PhysicsMaterialCombine::Minimum:
            return a < b ? a : b;
        case PhysicsMaterialCombine::Multiply:
            return a * b;
        case PhysicsMaterialCombine::Maximum:
            return a > b ? a : b;
        default:
            return 0.5f * (a + b);
        }
    }
};

} // namespace engine
