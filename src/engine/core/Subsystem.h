#pragma once
// A runtime service with a place in the frame (physics, input, UI events, audio, rendering).
// Services are created on first use, so a test that needs no physics never builds a world.
namespace engine {

class Subsystem {
  public:
    virtual ~Subsystem() = default;
    // Lower runs first within each hook.
    virtual int order() const { return 0; }
    virtual void onFrameBegin() {}       // after the clock, before starts
    virtual void onPhysicsStep(float) {} // after every onFixedUpdate of the step
    virtual void onBeforeUpdate() {}     // before every onUpdate (UI events)
    virtual void onAfterLateUpdate() {}  // after every onLateUpdate
    virtual void onRender() {}           // windowed only
    virtual void onFrameEnd() {}         // after destroys and scene loads
    virtual void onApplicationPause(bool) {}
};

} // namespace engine
