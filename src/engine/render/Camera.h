#pragma once
// A view into the scene. Every enabled camera on an active object draws, lowest depth first;
// a camera whose clear flags are Depth or Nothing draws over the ones before it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Part of the screen a camera draws to, 0..1 from the bottom-left corner.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Behaviour {
  public:
    ~Camera() override;

    float fieldOfView() const { return fieldOfView_; } // vertical, degrees
    void setFieldOfView(float deg);
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float n);
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float f);
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    // Layers this camera draws (bit per layer; all by default).
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int m) { cullingMask_ = m; }
    ViewportRect rect() const { return rect_; }
    void setRect(ViewportRect r) { rect_ = r; }

    // The camera looks along its transform's forward (+z). View space is OpenGL's (looking down -z).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix(float aspect) const;
    // x, y in 0..1 from the bottom-left of the view, z the distance in front (negative behind).
    Vector3 worldToViewportPoint(const Vector3& p, float aspect) const;

    // The enabled camera tagged "MainCamera" (the first enabled one when none is tagged).
    static Camera* main();
    // Every enabled camera on an active object, ordered by depth (ties: enable order).
    static std::vector<Camera*> allCameras();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_ = Color::rgb8(49, 77, 121);
    int cullingMask_ = -1;
    ViewportRect rect_;
};

} // namespace engine
