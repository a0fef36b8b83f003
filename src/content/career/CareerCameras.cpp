#include "content/career/CareerCameras.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/cameras/CameraFollow.h"
#include "game/cameras/Follow_player.h"
#include "game/cameras/NewCameraView.h"
#include "game/cameras/SmoothFollow.h"
#include "game/cameras/SmoothFollownew.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::GameObject;

namespace {

GameObject& camera(const std::string& name, const char* tag, float fov = 60.0f) {
    GameObject& g = GameObject::create(name);
    if (tag) g.setTag(tag);
    auto& cam = g.addComponent<engine::Camera>();
    cam.setFieldOfView(fov);
    cam.setFarClipPlane(3000.0f);
    g.setActive(false);
    return g;
}

GameObject& chaseCamera(const std::string& name, const char* tag, float distance, float height) {
    GameObject& g = camera(name, tag);
    auto& follow = g.addComponent<SmoothFollow>();
    follow.distance = distance;
    follow.height = height;
    // The camera-point view of the "lookat" volumes takes over from the chase when asked.
    auto& view = g.addComponent<NewCameraView>();
    view.enabled = false;
    g.addComponent<engine::AudioListener>();
    return g;
}

engine::Ref<GameObject> gearCamera(int aircraft, const std::vector<GameObject*>& anchors) {
    GameObject& g = camera("Gearupanimationcamera" + std::to_string(aircraft), nullptr);
    auto& swing = g.addComponent<SmoothFollownew>();
    swing.distance = 9.0f;
    swing.height = 1.5f;
    if (aircraft < static_cast<int>(anchors.size()) && anchors[static_cast<size_t>(aircraft)])
        swing.target = anchors[static_cast<size_t>(aircraft)]->ref();
    return g.ref();
}

} // namespace

CareerCameras CareerCameras::build(const std::vector<GameObject*>& anchors) {
    CareerCameras c;
    c.MainCamera = chaseCamera("MainCamera", tags::MainCamera, 18.0f, 5.0f).ref();
    c.MainCameratwofan = chaseCamera("MainCameratwofan", tags::MainCamera2, 26.0f, 7.0f).ref();
    c.MainCameraboeing = chaseCamera(objectnames::BoeingCamera, tags::MainCamera, 42.0f, 11.0f).ref();

    GameObject& cockpit = camera("CockpitCamera", tags::CockCamera, 70.0f);
    auto& seat = cockpit.addComponent<CameraFollow>();
    seat.offset = {0, 0.6f, 1.5f};
    seat.smoothSpeed = 1.0f;
    c.CockCamera = cockpit.ref();

    GameObject& finish = camera("FinishViewCamera", nullptr, 50.0f);
    finish.addComponent<Follow_player>();
    c.finishviewcamera = finish.ref();
    GameObject& drop = camera("AnimCamera", nullptr, 55.0f);
    drop.addComponent<Follow_player>();
    c.AnimCamera = drop.ref();

    c.Gearupanimationcamera1 = gearCamera(1, anchors);
    c.Gearupanimationcamera2 = gearCamera(2, anchors);
    c.Gearupanimationcamera3 = gearCamera(3, anchors);
    c.Gearupanimationcamera4 = gearCamera(4, anchors);
    c.Gearupanimationcamera7 = gearCamera(7, anchors);

    GameObject& target = GameObject::create("CamTarget_1");
    auto& anim = target.addComponent<engine::Animator>();
    anim.enabled = false;
    c.CamTarget_1 = engine::Ref<engine::Animator>(&anim);
    return c;
}

} // namespace content
