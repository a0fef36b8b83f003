#pragma once
// Game time of the running runtime. Inside a physics step deltaTime() is the fixed step, as
// the flight code expects when it integrates per step.
namespace engine {

class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void setTimeScale(float s);
    static double time();         // scaled game time since start
    static double unscaledTime(); // unscaled (capped) time since start
    static double realtimeSinceStartup();
    static double fixedTime();
    static long long frameCount();
    static bool inFixedStep();

    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;
    static constexpr float kFixedDeltaTime = 0.02f;
};

// The state behind Time, owned by the runtime.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = Time::kFixedDeltaTime;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double realDelta = 0.0; // the step this frame was run with, as given (a replay records it)
    double fixedTime = 0.0;
    double accumulator = 0.0;
    long long frameCount = 0;
    bool inFixedStep = false;
};

} // namespace engine
