/*
 * Turns presses, drags and releases into a pitch and yaw, and places the camera from them. The
 * frame step reads the first touch or the mouse and sends each event through `handlePointer`,
 * which sets or clears the class-wide drag flag. The late step reads that flag to choose between
 * pointer movement and slow drift, clamps the angles and calls `applyPose`. A release either
 * clears the flag at once or leaves that to a repeating timer.
 */
#include "game/cameras/OrbitCameraBase.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

float OrbitCameraBase::ClampAngle(float angle, float min, float max) {
    // One turn at most is removed: with limits 0 and 20, 370 becomes 10, while 800 becomes 440 and
    // ends at 20.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}

void OrbitCameraBase::StartCounting() {
    counter += Time::deltaTime();
    if (counter > 0.01f) dragFlag() = false;
}

void OrbitCameraBase::onStart() {
    startUp();
}

void OrbitCameraBase::startUp() {
    const Tuning t = tuning();
    distance = t.distance;
    xSpeed = t.xSpeed;
    ySpeed = t.ySpeed;
    yMinLimit = t.yMin;
    yMaxLimit = t.yMax;
    if (t.limitYaw) {
        xMinLimit = t.xMin;
        xMaxLimit = t.xMax;
    }
    limitYaw_ = t.limitYaw;
    dragFlag() = false;
    // Starting from the placed angles keeps the designer's view; yaw is the turn about y and pitch
    // the turn about x.
    const Vector3 e = transform().eulerAngles();
    x = e.y;
    y = e.x;
    // Adds to the constraints already set, so physics cannot turn a camera whose rotation is
    // written by `applyPose`.
    if (auto* body = getComponent<Rigidbody>())
        body->setConstraints(body->constraints() | RigidbodyConstraints::FreezeRotation);
    applyPose();
}

void OrbitCameraBase::applyPose() {
    rotation = Quaternion::euler(y, x, 0.0f);
    if (!target) return;
    position = target->transform().position() + rotation * Vector3(0.0f, 0.0f, -distance);
    transform().setRotation(rotation);
    transform().setPosition(position);
}

Vector3 OrbitCameraBase::pointerPosition() {
    if (Input::touchCount() > 0) {
        const Vector2 p = Input::getTouch(0).position;
        return {p.x, p.y, 0.0f};
    }
    const Vector2 m = Input::mousePosition();
    return {m.x, m.y, 0.0f};
}

void OrbitCameraBase::handlePointer(PointerEventKind kind, Vector3 at) {
    if (Input::touchCount() >= 2) dragFlag() = false;
    if (!acceptsEvent(kind)) return;
    switch (kind) {
    case PointerEventKind::Press:
        mouseDownPosition = at;
        break;
    case PointerEventKind::Drag:
        // The timer of an earlier release keeps repeating until cancelled here; left running, it
        // would go on clearing the flag set below.
        cancelInvoke("StartCounting");
        counter = 0.0f;
        dragFlag() = true;
        break;
    case PointerEventKind::Release:
        mouseUpPosition = at;
        xMouseMoved = std::fabs(mouseUpPosition.x - mouseDownPosition.x);
        yMouseMoved = std::fabs(mouseUpPosition.y - mouseDownPosition.y);
        // Both axes must have moved 5 pixels for the timer to end the drag: 40 by 6 starts it, 40
        // by 2 clears the flag now.
        if (xMouseMoved >= 5.0f && yMouseMoved >= 5.0f)
            invokeRepeating("StartCounting", 0.02f, 0.02f, [this] { StartCounting(); });
        else
            dragFlag() = false;
        break;
    }
}

void OrbitCameraBase::onUpdate() {
    if (Input::touchCount() >= 2) dragFlag() = false;
    // Pointer events of this frame, in the order they happen: press, drag, release.
    if (Input::touchCount() > 0) {
        const Touch t = Input::getTouch(0);
        const Vector3 at{t.position.x, t.position.y, 0.0f};
        if (t.phase == TouchPhase::Began)
            handlePointer(PointerEventKind::Press, at);
        else if (t.phase == TouchPhase::Moved)
            handlePointer(PointerEventKind::Drag, at);
        else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            handlePointer(PointerEventKind::Release, at);
        // Leaving here keeps a touch that is also reported as a mouse event from being handled
        // twice.
        return;
    }
    const Vector3 at = pointerPosition();
    if (Input::getMouseButtonDown(0)) handlePointer(PointerEventKind::Press, at);
    if (Input::getMouseButton(0) && !Input::getMouseButtonDown(0) &&
        (Input::getAxis("Mouse X") != 0.0f || Input::getAxis("Mouse Y") != 0.0f))
        handlePointer(PointerEventKind::Drag, at);
    if (Input::getMouseButtonUp(0)) handlePointer(PointerEventKind::Release, at);
}

void OrbitCameraBase::onLateUpdate() {
    if (!target) return;
    const bool dragging = dragFlag();
    if (dragging && Input::touchCount() > 0) {
        const Vector2 d = Input::getTouch(0).deltaPosition;
        // A 10 pixel move at speed 50 turns the yaw by 4 degrees.
        x += d.x * xSpeed * 0.008f;
        y -= d.y * ySpeed * 0.008f;
    } else if (dragging && Input::touchCount() == 0) {
        x += Input::getAxis("Mouse X") * xSpeed * 0.02f;
        y -= Input::getAxis("Mouse Y") * ySpeed * 0.02f;
    } else {
        // Without a drag the yaw drifts; the default `rotationSpeed` of 0 holds it still.
        x += rotationSpeed * Time::deltaTime() * xSpeed * 0.02f;
    }
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    if (limitYaw_) x = ClampAngle(x, xMinLimit, xMaxLimit);
    applyPose();
}
