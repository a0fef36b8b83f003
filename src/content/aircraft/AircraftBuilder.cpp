/*
 * Assembles an aircraft as a tree of game objects from its tuning row and airframe shape, stopping
 * at the stage its role calls for. Each role gets the model, sticker holders, camera anchor and
 * lights. A display aircraft ends there, a parked one also gets a body, colliders and wheels, and
 * the player's goes on to flight control, gear logic and sound. Materials, controllers and clips
 * come from AircraftAssets and are shared between aircraft. The result carries pointers into the
 * tree, and placeOnGround later uses its root and tuning to stand the aircraft on its wheels.
 */
#include "content/aircraft/AircraftBuilder.h"
#include "content/aircraft/StickerLook.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/aircraft/AircraftAssets.h"
#include "content/aircraft/AircraftModel.h"
#include "content/aircraft/AirframeShape.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/traffic/AutoFlyingAircraft_mm_alam.h"
#include "game/flight/ControlSurfaceAnimator.h"
#include "game/flight/EngineSound.h"
#include "game/flight/JetExhaust.h"
#include "game/flight/MyController.h"
#include "game/flight/PA46.h"
#include "game/flight/PropellerAnimator.h"
#include "game/flight/forgears.h"
#include "game/scenery/GearLight.h"
#include "game/scenery/control.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Places the holder and fills it with hidden stickers, which share one quad mesh. Sticker i uses
// material i, wrapping round if a holder ever has more stickers than there are materials: with 16
// materials, sticker 17 would use number 1.
void fillStickerHolder(GameObject& holder, Vector3 at, Quaternion rotation, float size) {
    holder.transform().setLocalPosition(at);
    holder.transform().setLocalRotation(rotation);
    auto quad = engine::MeshGenerator::planeGrid(size, size, 1, 1);
    const auto& materials = AircraftAssets::stickerMaterials();
    for (int i = 0; i < AircraftBuilder::kStickersPerHolder; ++i) {
        GameObject& sticker = GameObject::create("Sticker" + std::to_string(i), &holder);
        sticker.addComponent<engine::MeshRenderer>(quad,
                                                   materials[static_cast<size_t>(i) % materials.size()]);
        sticker.setActive(false);
        // Added hidden, so that the picture is made only when the sticker is shown.
        sticker.addComponent<StickerLook>().index = i % static_cast<int>(materials.size());
    }
}

// The controller is shared between aircraft, but each object gets its own Animator. The reference
// is returned so that build can wire it to other components.
engine::Animator& animate(GameObject& g, std::shared_ptr<engine::AnimatorController> controller) {
    auto& a = g.addComponent<engine::Animator>();
    a.setController(std::move(controller));
    return a;
}

// Adds a box on its own child object, so it can be offset from the parent. With no material given,
// the collider keeps its default.
void box(GameObject& parent, const char* name, Vector3 size, Vector3 at,
         const std::shared_ptr<engine::PhysicsMaterial>& material = nullptr) {
    GameObject& g = GameObject::create(name, &parent);
    g.transform().setLocalPosition(at);
    auto& c = g.addComponent<engine::BoxCollider>();
    c.setSize(size);
    if (material) c.setSharedMaterial(material);
}

// Approximates the airframe with boxes. The shape gives the root of a wing or fin at its front
// edge and z points forward, so each centre is moved back by half a chord.
void addColliders(GameObject& root, const AirframeShape& s) {
    GameObject& colliders = GameObject::create("Colliders", &root);
    // A slippery belly: a wheels-up landing slides instead of tumbling.
    auto slick = std::make_shared<engine::PhysicsMaterial>();
    slick->dynamicFriction = 0.05f;
    slick->staticFriction = 0.05f;
    // Taking the smaller of the two frictions lets 0.05 win over a rougher surface. Only the
    // fuselage box gets this material.
    slick->frictionCombine = engine::PhysicsMaterialCombine::Minimum;
    // Covers 85 percent of the length around the centre, which leaves 7.5 percent free at each
    // end.
    box(colliders, "FuselageCollider", {s.radius * 2, s.radius * 2, s.length * 0.85f}, {0, 0, 0}, slick);
    const WingShape& w = s.wing;
    // One box spans both wings, at least 0.2 thick and as deep as the mean chord. Its centre lies
    // half the sweep and half the mean chord behind the root's front edge: with root z 0.5, sweep
    // 1 and chords 2 and 1, that is 0.5 - 0.5 - 0.75 = -0.75.
    box(colliders, "WingCollider", {w.span, std::max(w.thickness, 0.2f), (w.rootChord + w.tipChord) * 0.5f},
        {0, w.root.y, w.root.z - w.sweep * 0.5f - (w.rootChord + w.tipChord) * 0.25f});
    if (s.biplane) {
        const WingShape& u = s.upperWing;
        box(colliders, "UpperWingCollider", {u.span, std::max(u.thickness, 0.2f), u.rootChord},
            {0, u.root.y, u.root.z - u.rootChord * 0.5f});
    }
    const WingShape& h = s.stabiliser;
    box(colliders, "TailCollider", {h.span, 0.2f, h.rootChord}, {0, h.root.y, h.root.z - h.rootChord * 0.5f});
    const FinShape& f = s.fin;
    // The fin's root is its lower edge, so the centre is raised by half the height.
    box(colliders, "FinCollider", {0.25f, f.height, f.rootChord},
        {0, f.root.y + f.height * 0.5f, f.root.z - f.rootChord * 0.5f});
}

// Adds two main wheels and one small wheel. The shape stores only the right main wheel, and the
// left one is its mirror image in x.
void addWheels(GameObject& root, const AircraftTuning& t, const AirframeShape& s) {
    GameObject& wheels = GameObject::create("Wheels", &root);
    const Vector3 right = s.gear.right;
    struct Place {
        const char* name;
        Vector3 at;
        float radius;
    };
    // Size of the small wheel relative to the main ones: a main radius of 0.4 gives a tail wheel
    // of 0.22 or a nose wheel of 0.32. placeOnGround repeats the 0.55, so change both together.
    const float small = s.gear.tailWheel ? 0.55f : 0.8f;
    // gear.nose holds the position of the small wheel in either layout, so with a tail wheel it is
    // the point at the back.
    for (Place p : {Place{s.gear.tailWheel ? "WheelTail" : "WheelNose", s.gear.nose, t.wheels.radius * small},
                    Place{"WheelLeft", {-right.x, right.y, right.z}, t.wheels.radius},
                    Place{"WheelRight", right, t.wheels.radius}}) {
        GameObject& g = GameObject::create(p.name, &wheels);
        g.transform().setLocalPosition(p.at);
        auto& w = g.addComponent<engine::WheelCollider>();
        w.setRadius(p.radius);
        w.setSuspensionDistance(t.wheels.suspensionDistance);
        // The rest fraction given to the spring is also used to work out the wheel drop in build
        // and placeOnGround. All three must agree, or the wheels will not settle where the model
        // and the placement expect them.
        w.setSuspensionSpring({t.wheels.spring, t.wheels.damper, AircraftBuilder::kWheelRestFraction});
        w.setMass(0.05f);
        w.setBrakeTorque(t.wheels.rollingBrake);
        // Works on a copy of the curve, so only the stiffness changes and the collider's other
        // friction values survive. The sideways curve is handled the same way.
        engine::WheelFrictionCurve forward = w.forwardFriction();
        forward.stiffness = t.wheels.forwardStiffness;
        w.setForwardFriction(forward);
        engine::WheelFrictionCurve sideways = w.sidewaysFriction();
        sideways.stiffness = t.wheels.sidewaysStiffness;
        w.setSidewaysFriction(sideways);
    }
}

// Adds the rigid body with the tuning's mass, drag and centre of mass. A parked aircraft gets no
// gear component from build, so nothing here ever makes its body dynamic.
engine::Rigidbody& addBody(GameObject& root, const AircraftTuning& t) {
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(t.mass);
    body.setDrag(t.drag);
    body.setAngularDrag(t.angularDrag);
    body.setCenterOfMass(t.centerOfMass);
    body.setIsKinematic(true); // held still until the gear component releases it
    return body;
}

void tune(AeroplaneController& c, const AircraftTuning& t) {
    c.m_MaxEnginePower = t.maxEnginePower;
    c.m_Lift = t.lift;
    c.m_RollEffect = t.rollEffect;
    c.m_PitchEffect = t.pitchEffect;
    c.m_YawEffect = t.yawEffect;
    c.m_BankedTurnEffect = t.bankedTurnEffect;
    c.m_AerodynamicEffect = t.aerodynamicEffect;
    c.m_ThrottleChangeSpeed = t.throttleChangeSpeed;
}

} // namespace

// An unknown number still gives a complete aircraft. Callers can read from the result's tuning
// which row was really used.
BuiltAircraft AircraftBuilder::build(int number, GameObject* parent, AircraftRole role) {
    const AircraftTuning* t = AircraftTable::find(number);
    if (!t) {
        engine::Log::warning(
            engine::Log::cat("AircraftBuilder: no aircraft number ", number, ", building aircraft 1"));
        // Row 1 has to exist, because t is dereferenced from here on.
        t = AircraftTable::find(1);
    }
    const AirframeShape shape = AirframeShape::of(t->airframe);
    // How far a wheel hangs below its mounting point at rest: a suspension distance of 0.3 and a
    // rest fraction of 0.5 would give 0.15. The model receives it so that the drawn wheels match
    // the physical ones.
    const float wheelDrop = t->wheels.suspensionDistance * (1.0f - kWheelRestFraction);

    // Stays in scope until build returns, through any of its exits, and so covers the creation of
    // the whole tree.
    engine::BuildBatch batch;
    BuiltAircraft out;
    out.tuning = t;
    GameObject& root = GameObject::create(t->objectName, parent);
    out.root = &root;
    const bool player = role == AircraftRole::Player;
    // Only the player's aircraft gets the tag, so a search for it does not find display or parked
    // ones.
    if (player) root.setTag(tags::Player);

    // The sticker holders come first: the level managers and the garage find them by index.
    const char* holderNames[3] = {"LeftWingStickers", "RightWingStickers", "TailStickers"};
    for (int i = 0; i < 3; ++i)
        out.stickerHolders[static_cast<size_t>(i)] = &GameObject::create(holderNames[i], &root);

    // The holders were created empty before this, to keep the first three places under the root.
    // They can be filled only now, because the sticker positions come from the model parts.
    AircraftModelParts parts = AircraftModel::build(root, *t, shape, wheelDrop);
    // On a biplane the wing stickers are sized to the upper wing.
    const WingShape& topWing = shape.biplane ? shape.upperWing : shape.wing;
    // The smaller of 55 percent of the root chord and 12 percent of the span. A chord of 2 with a
    // span of 10 gives 1.1, while a span of 8 limits it to 0.96.
    const float wingSticker = std::min(topWing.rootChord * 0.55f, topWing.span * 0.12f);
    fillStickerHolder(*out.stickerHolders[0], parts.leftStickers, Quaternion::identity(), wingSticker);
    fillStickerHolder(*out.stickerHolders[1], parts.rightStickers, Quaternion::identity(), wingSticker);
    // The wing quads lie flat, so this one is turned a quarter about z to stand against the side
    // of the fin.
    fillStickerHolder(*out.stickerHolders[2], parts.tailStickers, Quaternion::euler(0, 0, -90),
                      std::min(shape.fin.height * 0.5f, shape.fin.rootChord * 0.5f));

    GameObject& anchor = GameObject::create("CameraAnchor", &root);
    anchor.setTag(tags::CAMOBJ);
    // A fifth of a radius above the top of the fuselage.
    anchor.transform().setLocalPosition({0, shape.radius * 1.2f, 0});
    out.cameraAnchor = &anchor;
    // The largest dimension, with 0 standing in for a missing upper wing: a length of 9 and spans
    // of 11 and 12 give 12.
    out.size = std::max({shape.length, shape.wing.span, shape.biplane ? shape.upperWing.span : 0.0f});
    // Just behind the nose, over the top of the fuselage: the view over the nose a pilot has.
    out.seat = {0, shape.radius * 1.9f + 0.3f, shape.length * 0.5f - shape.noseLength - shape.radius * 1.5f};

    // Animators: the gear of its kind and the lights.
    engine::Animator* gearAnim = nullptr;
    engine::Animator* leftLegAnim = nullptr;
    // The be20 has one animator per main leg, and the right one, which also folds the nose leg,
    // counts as the gear animator. Fixed gear leaves both pointers null, so later code has to
    // allow for that.
    if (t->gear == GearKind::be20) {
        gearAnim = &animate(*parts.gearRight, AircraftAssets::be20LegController(false));
        leftLegAnim = &animate(*parts.gearLeft, AircraftAssets::be20LegController(true));
    } else if (t->gear != GearKind::Fixed) {
        // With gear doors, the controller leaves the nose leg out and fires the door events
        // instead. MyController below then receives the nose leg together with the doors.
        gearAnim = &animate(*parts.gear, AircraftAssets::gearController(t->gear, !t->gearDoors));
    }
    out.gearAnimator = gearAnim;
    engine::Animator& navLights = animate(*parts.navLights, AircraftAssets::lightController(true));
    engine::Animator& landingLight = animate(*parts.landingLight, AircraftAssets::lightController(false));
    // Preview keys (developer mode): the landing light on C/V, and the doors-and-legs gear of
    // the "open"/"close" kinds on 1/2.
    parts.landingLight->addComponent<GearLight>().anim = &landingLight;
    if (gearAnim && (t->gear == GearKind::TwoFan || t->gear == GearKind::Boieng))
        parts.gear->addComponent<control>();

    if (t->gearDoors) {
        auto& doors = root.addComponent<MyController>();
        doors.GearObjs1 = {parts.doorLeft, parts.doorRight, parts.noseLeg};
        if (gearAnim) {
            // The handlers live in the animator while the doors component sits on the root. They
            // keep a Ref and test it when the event fires, so an event arriving after the
            // component is gone does nothing.
            engine::Ref<MyController> d(&doors);
            gearAnim->onEvent(AircraftAssets::kRetractEvent, [d] {
                if (d) d->GearUp();
            });
            gearAnim->onEvent(AircraftAssets::kExtendEvent, [d] {
                if (d) d->GearDown();
            });
        }
    }
    forgears* legs = nullptr;
    if (t->gear == GearKind::be20) {
        legs = &root.addComponent<forgears>();
        legs->anim = gearAnim;
        legs->animleft = leftLegAnim;
    }

    if (role != AircraftRole::Parked) {
        // Added even when the model has no propellers, because this component also switches on the
        // player's input. The first propeller has its own field and any others go into the list.
        auto& prop = root.addComponent<PropellerAnimator>();
        if (!parts.propellers.empty()) prop.propeller = parts.propellers[0];
        for (size_t i = 1; i < parts.propellers.size(); ++i)
            prop.morePropellers.push_back(parts.propellers[i]);
    }
    // Engines are off unless the aircraft flies.
    if (!player)
        for (GameObject* flame : parts.exhausts)
            flame->setActive(false);
    // Ends here with the navigation lights blinking. There is no body or collider, so physics
    // leaves a display aircraft alone.
    if (role == AircraftRole::Display) {
        navLights.setBool("Lon", true);
        return out;
    }

    // Body, colliders and wheels.
    engine::Rigidbody& body = addBody(root, *t);
    out.body = &body;
    addColliders(root, shape);
    addWheels(root, *t, shape);
    // A parked aircraft ends here as a kinematic obstacle that can be touched but is not moved by
    // forces.
    if (!player) return out;

    // The flight kit.
    auto& controller = root.addComponent<AeroplaneController>();
    tune(controller, *t);
    out.controller = &controller;
    auto& input = root.addComponent<AeroplaneUserControl4Axis>();
    input.enabled = false; // the propeller component switches it on 3 s into the level
    out.input = &input;
    // The pull-up over the landscapes' low-flying zones.
    root.addComponent<AutoFlyingAircraft_mm_alam>();
    // At most one of the four kind flags is true, and none for fixed gear. In that case anim is
    // null as well, and fore is set only for the be20.
    auto& gear = root.addComponent<PA46>();
    gear.Foker = t->gear == GearKind::Foker;
    gear.TwoFan = t->gear == GearKind::TwoFan;
    gear.Boieng = t->gear == GearKind::Boieng;
    gear.be20 = t->gear == GearKind::be20;
    gear.anim = gearAnim;
    gear.anim2 = &landingLight;
    gear.Lights = {&navLights};
    gear.planeBody = &body;
    gear.fore = legs;
    out.gear = &gear;

    auto& sound = root.addComponent<EngineSound>();
    // The clip is shared by all aircraft of the same engine type, so the low and high pitch from
    // the tuning give each its own sound.
    sound.engineClip = AircraftAssets::engineClip(t->jet);
    sound.lowPitch = t->engineLowPitch;
    sound.highPitch = t->engineHighPitch;
    auto& surfaces = root.addComponent<ControlSurfaceAnimator>();
    for (const ControlSurfacePart& p : parts.surfaces) {
        ControlSurfaceAnimator::ControlSurface s;
        s.part = p.object;
        // Converts by number, so the model's surface types must keep the same values as
        // ControlSurfaceAnimator::SurfaceType.
        s.type = static_cast<ControlSurfaceAnimator::SurfaceType>(p.type);
        s.amount = p.amount;
        surfaces.surfaces.push_back(s);
    }
    if (!parts.exhausts.empty()) {
        auto& jet = root.addComponent<JetExhaust>();
        for (GameObject* flame : parts.exhausts)
            jet.flames.push_back(flame);
    }

    GameObject& gearSound = GameObject::create("GearSound", &root);
    // Found by its tag. The source starts silent and stopped, so whoever uses it has to start it
    // and raise the volume.
    gearSound.setTag(tags::LGS);
    auto& lgs = gearSound.addComponent<engine::AudioSource>();
    lgs.setClip(AircraftAssets::gearClip());
    lgs.setPlayOnAwake(false);
    lgs.setVolume(0.0f);

    GameObject& smoke = GameObject::create(objectnames::SmokePoint, &root);
    smoke.transform().setLocalPosition({0, shape.radius * 0.5f, shape.length * 0.4f});
    // The finish: a climbing roll away from the finish camera.
    auto& tween = root.addComponent<engine::TweenAnimation>();
    // Both movements last 3 s and run together, so the aircraft completes one full roll during the
    // climb.
    tween.move({0, 20, 150}, 3.0f).rotate({0, 0, 360}, 3.0f).together();
    // Stays off until something enables it at the finish. Running from the start, it would move
    // the aircraft against the flight physics.
    tween.enabled = false;
    return out;
}

// Sets position and rotation so that the resting wheels touch the given ground height. It does
// nothing without a root or tuning.
void AircraftBuilder::placeOnGround(const BuiltAircraft& aircraft, const Vector3& ground, float headingDeg) {
    if (!aircraft.root || !aircraft.tuning) return;
    const AircraftTuning& t = *aircraft.tuning;
    const AirframeShape s = AirframeShape::of(t.airframe);
    const float drop = t.wheels.suspensionDistance * (1.0f - kWheelRestFraction);
    // Height of the main wheels' lowest point relative to the root, normally negative: a mounting
    // at -0.8, a drop of 0.15 and a radius of 0.4 give -1.35.
    const float mainBottom = s.gear.right.y - drop - t.wheels.radius;
    float pitch = 0.0f; // nose up, radians
    if (s.gear.tailWheel) {
        const float tailBottom = s.gear.nose.y - drop - t.wheels.radius * 0.55f;
        // The angle that brings the tail wheel and main wheels to the same level. With a tail
        // bottom of -0.57, a main bottom of -1.35 and wheels at z -4 and 0.5, it is atan2(0.78,
        // 4.5), about 0.17 radians or 9.8 degrees. Other gear keeps a pitch of 0.
        pitch = std::atan2(tailBottom - mainBottom, s.gear.right.z - s.gear.nose.z);
    }
    // Height of the main wheels' contact point after the rotation. Continuing the example, -1.35 *
    // 0.985 + 0.5 * 0.171 is about -1.245, so the root goes 1.245 above the ground. The tail wheel
    // comes out at the same height.
    const float mainHeight = mainBottom * std::cos(pitch) + s.gear.right.z * std::sin(pitch);
    aircraft.root->transform().setPosition(ground - Vector3(0, mainHeight, 0));
    // The pitch is counted nose up, while a positive turn about x lowers the nose, hence the minus
    // sign.
    aircraft.root->transform().setRotation(Quaternion::euler(-pitch * engine::Mathf::Rad2Deg, headingDeg, 0));
}

} // namespace content
