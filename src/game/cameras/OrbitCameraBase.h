#pragma once
// What the four orbit cameras share: a camera kept `distance` behind its target along its own
// view, swung round by dragging a finger or the mouse, released shortly after the finger
// lifts. Each camera class fixes its own tuning at start, owns its class-wide drag flag and
// may gate which pointer events it takes.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class OrbitCameraBase : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> target;
    float distance = 0.0f;
    float xSpeed = 0.0f, ySpeed = 0.0f;
    float yMinLimit = 0.0f, yMaxLimit = 0.0f;
    float xMinLimit = 0.0f, xMaxLimit = 0.0f;
    float rotationSpeed = 0.0f;
    float x = 0.0f, y = 0.0f;
    engine::Quaternion rotation = engine::Quaternion::identity();
    engine::Vector3 position;
    float counter = 0.0f;
    engine::Vector3 mouseDownPosition, mouseUpPosition;
    float xMouseMoved = 0.0f, yMouseMoved = 0.0f;

    // Wraps once (below -360 adds 360, then above 360 subtracts 360) and clamps.
    static float ClampAngle(float angle, float min, float max);
    // The release timer: ends the drag once more than 0.01 s has been counted.
    void StartCounting();

    enum class PointerEventKind { Press, Drag, Release };
    // One pointer event as the platform reports it (position in pixels). The frame step feeds
    // these from the pointer and the first touch; tests may call it directly.
    void handlePointer(PointerEventKind kind, engine::Vector3 at);

    // Applies `rotation` and `position` from `x`, `y` and `distance` to the camera.
    void applyPose();

  protected:
    struct Tuning {
        float distance, xSpeed, ySpeed, yMin, yMax, xMin, xMax;
        bool limitYaw;
    };
    virtual Tuning tuning() const = 0;
    virtual bool& dragFlag() = 0; // the class-wide isDrag of the concrete class
    virtual bool acceptsEvent(PointerEventKind) const { return true; }

    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

  private:
    void startUp();
    static engine::Vector3 pointerPosition();
    bool limitYaw_ = false;
};
