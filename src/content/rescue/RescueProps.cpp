/*
 * Builds the scenery of a rescue level from flat coloured boxes, particles and short animation
 * clips, and leaves it switched off until play calls for it, except for the relief crate, which is
 * returned active. The truck's path comes from the fire site and the ground height, the water
 * hangs from the aircraft passed in, and the landing scene takes its frame from runway 0. Callers
 * get back references to the new objects and wire them to the level themselves.
 */
#include "content/rescue/RescueProps.h"

#include <memory>
#include <string>

#include "content/aircraft/AircraftBuilder.h"
#include "content/career/DroppedLoad.h"
#include "content/landscape/LandscapeLayout.h"
#include "content/props/FlatMeshBuilder.h"
#include "content/props/PropRenderer.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/flight/automaticlanding.h"
#include "game/missions/FireTruckMove.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The mesh is built round the object's own origin and the object is then moved, so `at` is a
// position in the parent's space and a part can later turn about its own middle, as the wheels do.
GameObject& boxProp(GameObject& parent, const char* name, Vector3 at, Vector3 size, Color c) {
    GameObject& g = GameObject::create(name, &parent);
    g.transform().setLocalPosition(at);
    FlatMeshBuilder b;
    b.setColor(c);
    b.box({0, 0, 0}, size, true);
    PropRenderer::attach(g, b.take());
    return g;
}

// One state that plays `clip`, looping or once.
std::shared_ptr<engine::AnimatorController> playing(const char* name,
                                                    std::shared_ptr<engine::AnimationClip> clip, bool loop) {
    // The clip and the state share one name, and making that state the default lets an enabled
    // animator play without being told which state to enter.
    auto c = std::make_shared<engine::AnimatorController>(name);
    c->addState(name, std::move(clip), 1.0f, loop);
    c->setDefaultState(name);
    return c;
}

} // namespace

GameObject& RescueProps::fireTruck(GameObject& parent, const LandscapeLayout& L) {
    // It comes up from the side of the fire that faces the middle of the map, where the roads are.
    Vector3 toCentre = Vector3{-L.fireSite.x, 0.0f, -L.fireSite.z};
    // A fire within 1 unit of the map's middle gives no usable direction, so the truck then comes
    // from +x. For a fire at (300, 400) on the ground plan the direction is (-0.6, -0.8), which
    // puts the start at (144, 192) and the target at (267, 356).
    toCentre = toCentre.sqrMagnitude() > 1.0f ? toCentre.normalized() : Vector3{1, 0, 0};
    auto onGround = [&L](Vector3 p) { return Vector3{p.x, L.groundHeight(p.x, p.z), p.z}; };
    const Vector3 from = onGround(L.fireSite + toCentre * 260.0f);
    const Vector3 to = onGround(L.fireSite + toCentre * 55.0f);

    GameObject& truck = GameObject::create("FireTruck", &parent);
    truck.transform().setPosition(from);
    // Start and target lie 205 apart on the ground plan, so normalizing never meets a zero vector.
    // The height difference stays in, so on a slope the truck is pitched as well as turned.
    truck.transform().setRotation(Quaternion::lookRotation((to - from).normalized()));
    boxProp(truck, "Body", {0, 1.9f, -0.8f}, {2.6f, 2.4f, 6.5f}, Color(0.85f, 0.1f, 0.08f));
    boxProp(truck, "Cab", {0, 1.7f, 3.3f}, {2.6f, 2.0f, 1.8f}, Color(0.9f, 0.15f, 0.1f));
    boxProp(truck, "Ladder", {0, 3.3f, -0.8f}, {0.8f, 0.3f, 6.8f}, Color(0.8f, 0.8f, 0.82f));
    auto& mover = truck.addComponent<FireTruckMove>();
    mover.speed = 14.0f;
    mover.lightSpeed = 360.0f;

    auto spin = std::make_shared<engine::AnimationClip>("Roll");
    // Nearly a full turn in 0.4 seconds; the last degree is closed when the loop starts over.
    spin->setEulerKeys("", {{0.0f, {0, 0, 0}}, {0.4f, {359, 0, 0}}});
    auto wheels = playing("Roll", spin, true);
    const Vector3 wheelAt[4] = {
        {-1.4f, 0.6f, 2.6f}, {1.4f, 0.6f, 2.6f}, {-1.4f, 0.6f, -2.6f}, {1.4f, 0.6f, -2.6f}};
    // The four wheels share one controller but have an animator each, which the mover keeps in the
    // same order as the positions above.
    for (int i = 0; i < 4; ++i) {
        GameObject& w = boxProp(truck, ("Wheel" + std::to_string(i + 1)).c_str(), wheelAt[i],
                                {0.5f, 1.2f, 1.2f}, Color(0.08f, 0.08f, 0.08f));
        auto& a = w.addComponent<engine::Animator>();
        a.setController(wheels);
        mover.wheelAnim[static_cast<size_t>(i)] = engine::Ref<engine::Animator>(&a);
    }
    mover.light1 =
        boxProp(truck, "Beacon1", {-0.7f, 2.9f, 3.6f}, {0.5f, 0.4f, 0.5f}, Color(0.2f, 0.4f, 1.0f)).ref();
    mover.light2 =
        boxProp(truck, "Beacon2", {0.7f, 2.9f, 3.6f}, {0.5f, 0.4f, 0.5f}, Color(1.0f, 0.2f, 0.1f)).ref();

    // Its body meets the stop volume by the fire.
    auto& body = truck.addComponent<engine::Rigidbody>();
    // Kinematic, so gravity and collisions do not push the truck about; its movement is left to
    // script.
    body.setIsKinematic(true);
    truck.addComponent<engine::BoxCollider>().setSize({2.6f, 3.0f, 8.0f});

    // The target and the stop volume hang from the parent and not from the truck, so they stay by
    // the fire while the truck drives and remain active when it is hidden.
    GameObject& target = GameObject::create("FireTruckTarget", &parent);
    target.transform().setPosition(to);
    mover.target = target.ref();
    GameObject& stop = GameObject::create("FireTruckStop", &parent);
    stop.setTag(tags::TruckWheelAnim);
    stop.transform().setPosition(to + Vector3{0, 1.5f, 0});
    auto& volume = stop.addComponent<engine::BoxCollider>();
    volume.setIsTrigger(true);
    // Centred 1.5 above the ground and 6 high, the volume reaches from 1.5 below ground to 4.5
    // above, which leaves room for uneven terrain.
    volume.setSize({10, 6, 10});
    truck.setActive(false);
    return truck;
}

GameObject& RescueProps::reliefCrate(GameObject& parent) {
    GameObject& crate = GameObject::create("ReliefCrate", &parent);
    crate.setTag(tags::Goods);
    boxProp(crate, "Crate", {0, 0.9f, 0}, {1.8f, 1.8f, 1.8f}, Color(0.62f, 0.45f, 0.25f));
    // The band is 0.05 wider than the crate, so its sides stand just proud of the wood and do not
    // flicker against it.
    boxProp(crate, "Band", {0, 0.9f, 0}, {1.85f, 0.3f, 1.85f}, Color(0.9f, 0.9f, 0.9f));
    // A child of the crate, so it comes down with it and is hidden and shown with it.
    GameObject& chute = GameObject::create("Parachute", &crate);
    chute.transform().setLocalPosition({0, 7.0f, 0});
    FlatMeshBuilder b;
    b.setColor(Color(1.0f, 0.55f, 0.1f));
    b.prism({0, 0, 0}, 8, 4.5f, 0.8f, 2.2f, true);
    PropRenderer::attach(chute, b.take());
    // Built shown so the manager finds it by its tag; shown again at the drop, it falls.
    crate.addComponent<DroppedLoad>().below = 6.0f;
    return crate;
}

GameObject& RescueProps::waterShower(GameObject& aircraft) {
    GameObject& g = GameObject::create("WaterShower", &aircraft);
    g.transform().setLocalPosition({0, -1.5f, -1.0f});
    g.transform().setLocalRotation(Quaternion::euler(90, 0, 0)); // +z down
    auto& ps = g.addComponent<engine::ParticleSystem>();
    ps.setLoop(true);
    ps.setPlayOnAwake(true);
    ps.setShape(engine::ParticleShape::Cone);
    ps.setShapeAngle(14.0f);
    ps.setShapeRadius(2.5f);
    // At 220 a second with a life of 2.2 seconds about 484 drops are in the air at once, which
    // fits under the limit of 600 set below.
    ps.setEmissionRate(220.0f);
    ps.setStartLifetime(2.2f);
    ps.setStartSpeed(9.0f);
    ps.setStartSize(2.4f);
    ps.setStartVariation(0.3f);
    ps.setStartColor(Color(0.8f, 0.9f, 1.0f, 0.75f));
    ps.setColorOverLifetime(Color::white(), Color(1.0f, 1.0f, 1.0f, 0.0f));
    ps.setSizeOverLifetime(1.0f, 3.0f);
    ps.setGravityModifier(0.6f);
    ps.setMaxParticles(600);
    // In world space the drops already released stay behind as the aircraft flies on; in local
    // space the whole curtain would be dragged along with it.
    ps.setSimulationSpace(engine::ParticleSimulationSpace::World);
    g.setActive(false);
    return g;
}

LandingCutScene RescueProps::landingCutScene(GameObject& parent, const LandscapeLayout& L, int aircraft) {
    LandingCutScene c;
    const Runway* r = L.runway(0);
    GameObject& root = GameObject::create("LandingCutScene", &parent);
    root.setTag(tags::activeplane);
    // Without a runway the root keeps its default pose under the parent, and the scene is still
    // built.
    if (r) {
        root.transform().setPosition(r->start);
        root.transform().setRotation(Quaternion::lookRotation(r->direction()));
    }
    auto& landing = root.addComponent<automaticlanding>();
    // Switching this component on is the signal that the landing has begun: RescueLevelSetup
    // watches it and then shows the camera.
    landing.enabled = false;
    c.root = root.ref();

    GameObject& flight = GameObject::create("CutSceneFlight", &root);
    flight.setTag(tags::activeanim);
    c.flight = flight.ref();

    // The copy stands on its wheels at the flight's origin, nose along +z.
    BuiltAircraft copy = AircraftBuilder::build(aircraft, nullptr, AircraftRole::Display);
    AircraftBuilder::placeOnGround(copy, {0, 0, 0}, 0.0f);
    // The pose is read while the copy is still unparented, then put back as a local pose under the
    // flight. Standing at the world origin, the copy has the same numbers in both, so the wheel
    // height found by placeOnGround carries over to the runway.
    const Vector3 rest = copy.root->transform().position();
    const Quaternion restTilt = copy.root->transform().rotation();
    copy.root->setParent(&flight, false);
    copy.root->transform().setLocalPosition(rest);
    copy.root->transform().setLocalRotation(restTilt);
    copy.root->setActive(false);
    c.copy = copy.root->ref();
    // Slots are indexed by aircraft number, so ten are needed to reach number 9. The other slots
    // stay empty, and a number out of range fills none.
    landing.planes.resize(10);
    if (aircraft >= 0 && aircraft < 10) landing.planes[static_cast<size_t>(aircraft)] = c.copy;

    // Game seconds; the cut-scene runs at a fifth of the speed and the window comes at 2.3.
    auto clip = std::make_shared<engine::AnimationClip>("Touchdown");
    // The copy reaches the ground at 1.4 seconds, 40 along the runway, and rolls on to 85 by 2.3,
    // which is 11.5 real seconds at a fifth of the speed.
    clip->setPositionKeys(
        "", {{0.0f, {0, 16, -70}}, {1.1f, {0, 0.6f, 20}}, {1.4f, {0, 0, 40}}, {2.3f, {0, 0, 85}}});
    // A negative pitch lifts the nose: it rises to 7 degrees just before the touch and is level
    // again 0.2 seconds after it.
    clip->setEulerKeys("", {{0.0f, {-4, 0, 0}}, {1.1f, {-7, 0, 0}}, {1.6f, {0, 0, 0}}, {2.3f, {0, 0, 0}}});
    auto& anim = flight.addComponent<engine::Animator>();
    anim.setController(playing("Landing", clip, false));
    anim.enabled = false;
    // Without its animation the copy waits on the runway, home from the rescue.
    flight.transform().setLocalPosition({0, 0, 150});

    GameObject& cam = GameObject::create("CutSceneCamera", &root);
    // Set 32 to the side and 60 along the runway, the camera stands between the touchdown at 40
    // and the end of the roll at 85.
    cam.transform().setLocalPosition({-32, 6, 60});
    auto& lens = cam.addComponent<engine::Camera>();
    lens.setFieldOfView(45.0f);
    lens.setFarClipPlane(4000.0f);
    lens.setDepth(5.0f);
    cam.setActive(false);
    c.camera = cam.ref();
    return c;
}

} // namespace content
