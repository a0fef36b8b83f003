/*
 * Assembles a complete aircraft from boxes and flight components under one inactive root. The
 * number picks a length, span and colour, and the child positions and the collider's length are
 * scaled from them. Children are created in a fixed order because the sticker holders are found by
 * position. The body starts kinematic with pilot input and finish tween disabled, so activating
 * the root alone does not hand over control.
 */
#include "content/career/CareerAircraft.h"

#include <string>

#include "engine/anim/TweenAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/flight/PA46.h"
#include "game/flight/PropellerAnimator.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

// Length runs along z and span along x, in local units.
struct Look {
    float length, span;
    engine::Color color;
};

Look lookOf(int n) {
    static const Look looks[10] = {
        {8, 10, {1, 1, 1}},        {8, 11, {0.9f, 0.2f, 0.2f}}, {10, 14, {0.2f, 0.4f, 0.9f}},
        {12, 15, {0.9f, 0.8f, 0.2f}}, {12, 16, {0.3f, 0.7f, 0.3f}}, {14, 18, {0.8f, 0.5f, 0.2f}},
        {20, 26, {0.85f, 0.85f, 0.9f}}, {24, 30, {0.4f, 0.4f, 0.5f}}, {11, 12, {0.6f, 0.2f, 0.7f}},
        {7, 9, {0.95f, 0.95f, 0.3f}}};
    // Entry 0 is the fallback for a number outside 1 to 9, so the table is never read out of
    // range.
    return looks[(n >= 1 && n <= 9) ? n : 0];
}

// Adds a drawn box only, with no collider, so these parts do not take part in contacts.
void part(GameObject& parent, const char* name, Vector3 size, Vector3 at, const std::shared_ptr<engine::Material>& m) {
    GameObject& g = GameObject::create(name, &parent);
    g.transform().setLocalPosition(at);
    g.addComponent<engine::MeshRenderer>(engine::MeshGenerator::box(size), m);
}

// The four stickers share one material and all sit at the holder's own position, hidden until
// something activates them.
void stickerHolder(GameObject& plane, const char* name, Vector3 at) {
    GameObject& holder = GameObject::create(name, &plane);
    holder.transform().setLocalPosition(at);
    auto decal = engine::Material::create(std::string(name) + " sticker", {1, 1, 1});
    for (int i = 0; i < 4; ++i) {
        GameObject& sticker = GameObject::create("Sticker " + std::to_string(i), &holder);
        sticker.addComponent<engine::MeshRenderer>(engine::MeshGenerator::box({1.2f, 0.05f, 1.2f}), decal);
        sticker.setActive(false);
    }
}

} // namespace

CareerAircraftParts CareerAircraft::build(int number, GameObject* parent) {
    const Look look = lookOf(number);
    GameObject& plane = GameObject::create("Plane" + std::to_string(number), parent);
    plane.setTag("Player");
    // Set before the components are added, so they all join an inactive object.
    plane.setActive(false);

    // The first three children are the sticker holders the level manager decorates.
    stickerHolder(plane, "LeftWingStickers", {-look.span * 0.3f, 0.55f, 0});
    stickerHolder(plane, "RightWingStickers", {look.span * 0.3f, 0.55f, 0});
    stickerHolder(plane, "TailStickers", {0, 1.6f, -look.length * 0.42f});

    GameObject& smokePoint = GameObject::create("SmokePoint", &plane);
    smokePoint.transform().setLocalPosition({0, 0.3f, look.length * 0.4f});

    GameObject& anchor = GameObject::create("CameraAnchor", &plane);
    anchor.setTag("CAMOBJ");
    anchor.transform().setLocalPosition({0, 1.5f, 0});

    auto paint = engine::Material::create("Paint " + std::to_string(number), look.color);
    auto dark = engine::Material::create("Trim", {0.15f, 0.15f, 0.18f});
    // The visible parts hang under one child, apart from the holders, anchor and physics on the
    // root.
    GameObject& model = GameObject::create("Model", &plane);
    part(model, "Fuselage", {1.4f, 1.4f, look.length}, {0, 0, 0}, paint);
    part(model, "Wing", {look.span, 0.2f, 2.0f}, {0, 0.3f, 0.3f}, paint);
    part(model, "Tailplane", {look.span * 0.35f, 0.15f, 1.2f}, {0, 0.4f, -look.length * 0.45f}, paint);
    part(model, "Fin", {0.15f, 1.6f, 1.4f}, {0, 1.1f, -look.length * 0.45f}, paint);
    part(model, "Gear", {1.6f, 0.8f, 0.4f}, {0, -1.0f, 0.5f}, dark);
    GameObject& prop = GameObject::create("Propeller", &model);
    // Just ahead of the fuselage, whose front face is at half the length; the 0.1 keeps the thin
    // blade outside it.
    prop.transform().setLocalPosition({0, 0, look.length * 0.5f + 0.1f});
    prop.addComponent<engine::MeshRenderer>(engine::MeshGenerator::box({2.4f, 0.2f, 0.05f}), dark);

    GameObject& gearSound = GameObject::create("GearSound", &plane);
    gearSound.setTag("LGS");
    auto& lgs = gearSound.addComponent<engine::AudioSource>();
    lgs.setClip(engine::AudioClip::gearWhirr());
    // Silent at first; whatever plays the gear sound must also raise the volume.
    lgs.setVolume(0.0f);

    // The body is held still until the gear component releases it.
    auto& body = plane.addComponent<engine::Rigidbody>();
    body.setMass(1.0f);
    body.setDrag(0.1f);
    body.setAngularDrag(0.05f);
    body.setIsKinematic(true);
    auto& box = plane.addComponent<engine::BoxCollider>();
    // Covers the fuselage only: 2 wide whatever the span, so the wings pass through things. For
    // aircraft 7 it is 0.8 * 24 = 19.2 long.
    box.setSize({2.0f, 1.2f, look.length * 0.8f});
    // The box ends 0.9 below the origin while the drawn gear reaches 1.4, so the gear hangs half a
    // unit under the surface that touches the ground.
    box.setCenter({0, -0.3f, 0});
    // A slippery belly: the take-off run slides, the runway's braking grips it after touchdown.
    auto slick = std::make_shared<engine::PhysicsMaterial>();
    slick->dynamicFriction = 0.0f;
    slick->staticFriction = 0.0f;
    // Taking the smaller of the two frictions lets the zeros above win over a rough runway.
    slick->frictionCombine = engine::PhysicsMaterialCombine::Minimum;
    box.setSharedMaterial(slick);

    auto& ctl = plane.addComponent<AeroplaneController>();
    (void)ctl;
    auto& input = plane.addComponent<AeroplaneUserControl4Axis>();
    input.enabled = false;
    auto& gear = plane.addComponent<PA46>();
    // The gear component needs the body handed to it here, since it is what releases the kinematic
    // hold.
    gear.planeBody = engine::Ref<engine::Rigidbody>(&body);
    auto& propeller = plane.addComponent<PropellerAnimator>();
    propeller.propeller = prop.ref();
    // The finish: a climbing roll away from the finish camera.
    auto& tween = plane.addComponent<engine::TweenAnimation>();
    // Both run together over three seconds: 150 forward and 20 up during one full roll. It stays
    // disabled until the finish.
    tween.move({0, 20, 150}, 3.0f).rotate({0, 0, 360}, 3.0f).together();
    tween.enabled = false;

    return {&plane, &anchor};
}

} // namespace content
