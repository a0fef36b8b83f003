/*
 * Creates the level's cameras and returns references to them for other code to switch between. All
 * come from one helper that leaves them inactive, and build then activates the cockpit camera
 * alone. The aircraft list supplies seats, sizes and anchors, copied in list order so that an
 * index means the same aircraft in each camera.
 */
#include "content/career/CareerCameras.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "content/career/CockpitView.h"
#include "content/career/ShowcaseCamera.h"
#include "engine/render/Camera.h"
#include "game/cameras/NewCameraView.h"
#include "game/cameras/SmoothFollow.h"
#include "game/cameras/SmoothFollownew.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::GameObject;

namespace {

// A null tag leaves the object untagged, to be reached through the returned reference.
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
    // Only the chase cameras carry a listener; two of them active together would mean two
    // listeners in the scene.
    g.addComponent<engine::AudioListener>();
    return g;
}

// The aircraft number indexes the list directly, with no shift by one, so camera 7 needs at least
// eight entries. A shorter list gives a size of 10 and no target.
engine::Ref<GameObject> gearCamera(int aircraft, const std::vector<CareerCameras::Aircraft>& all) {
    GameObject& g = camera("Gearupanimationcamera" + std::to_string(aircraft), nullptr);
    auto& swing = g.addComponent<SmoothFollownew>();
    // Off the wing tip and a little above, however big the aircraft is.
    const float size =
        aircraft < static_cast<int>(all.size()) ? all[static_cast<size_t>(aircraft)].size : 10.0f;
    // A size of 20 puts the camera 26 away and 6 up.
    swing.distance = size * 1.3f;
    swing.height = size * 0.3f;
    if (aircraft < static_cast<int>(all.size()) && all[static_cast<size_t>(aircraft)].anchor)
        swing.target = all[static_cast<size_t>(aircraft)].anchor->ref();
    return g.ref();
}

// The element type cannot be deduced from the arguments, so callers name it.
template <class T, class F> std::vector<T> byAircraft(const std::vector<CareerCameras::Aircraft>& all, F f) {
    std::vector<T> out;
    for (const auto& a : all)
        out.push_back(f(a));
    return out;
}

} // namespace

CareerCameras CareerCameras::build(const std::vector<Aircraft>& aircraft) {
    CareerCameras c;
    // The three chase views differ only in name, tag and how far back they sit: 18, 26 and 42
    // units.
    c.MainCamera = chaseCamera("MainCamera", tags::MainCamera, 18.0f, 5.0f).ref();
    c.MainCameratwofan = chaseCamera("MainCameratwofan", tags::MainCamera2, 26.0f, 7.0f).ref();
    // Has the same tag as MainCamera, so a search by tag does not tell the two apart; use the name
    // or the reference.
    c.MainCameraboeing = chaseCamera(objectnames::BoeingCamera, tags::MainCamera, 42.0f, 11.0f).ref();

    GameObject& cockpit = camera("CockpitCamera", tags::CockCamera, 70.0f);
    cockpit.addComponent<CockpitView>().seats =
        byAircraft<engine::Vector3>(aircraft, [](const Aircraft& a) { return a.seat; });
    // A near plane this close keeps cockpit parts right in front of the eye from being cut away.
    cockpit.getComponent<engine::Camera>()->setNearClipPlane(0.1f);
    cockpit.setActive(true);
    c.CockCamera = cockpit.ref();

    // Both showcase cameras take their sizes from this one list.
    const auto sizes = byAircraft<float>(aircraft, [](const Aircraft& a) { return a.size; });
    GameObject& finish = camera("FinishViewCamera", nullptr, 50.0f);
    finish.addComponent<ShowcaseCamera>().sizes = sizes;
    c.finishviewcamera = finish.ref();
    GameObject& drop = camera("AnimCamera", nullptr, 55.0f);
    auto& dropView = drop.addComponent<ShowcaseCamera>();
    dropView.sizes = sizes;
    dropView.offset = {-1.3f, 0.6f, -1.2f}; // the other side, higher: the load falling away
    c.AnimCamera = drop.ref();

    // Gear cameras exist for aircraft 1 to 4 and 7 only; the returned struct gets no others here.
    c.Gearupanimationcamera1 = gearCamera(1, aircraft);
    c.Gearupanimationcamera2 = gearCamera(2, aircraft);
    c.Gearupanimationcamera3 = gearCamera(3, aircraft);
    c.Gearupanimationcamera4 = gearCamera(4, aircraft);
    c.Gearupanimationcamera7 = gearCamera(7, aircraft);

    GameObject& target = GameObject::create("CamTarget_1");
    auto& anim = target.addComponent<engine::Animator>();
    // Disabled so that nothing animates the target until it is switched on.
    anim.enabled = false;
    c.CamTarget_1 = engine::Ref<engine::Animator>(&anim);
    return c;
}

} // namespace content
