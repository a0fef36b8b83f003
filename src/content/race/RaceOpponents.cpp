/*
 * Builds race opponents, each a root object with a display aircraft, a kinematic body, a route
 * follower and folding gear. Table rows are paired by index with waypoint groups. The model is
 * measured once, and the collider, sensors and brake lights are placed from that box, so the
 * measuring has to come first. The row's follower name picks one of two inactive groups; followers
 * outside the pacer group are also switched off and handed back for the race to start.
 */
#include "content/race/RaceOpponents.h"

#include <algorithm>
#include <memory>

#include "content/aircraft/AircraftAssets.h"
#include "content/aircraft/AircraftBuilder.h"
#include "content/race/OpponentGear.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshGenerator.h"
#include "game/missions/manager2.h"
#include "game/traffic/TrafficController.h"
#include "game/traffic/newtrafficrace.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

// The model's box in the opponent's own axes.
engine::Bounds localBounds(GameObject& model, const engine::Transform& frame) {
    engine::Bounds b;
    bool any = false;
    for (auto* r : model.getComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Bounds w = r->worldBounds();
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                for (float sz : {-1.0f, 1.0f}) {
                    // All eight corners of the world box are converted, because once the opponent
                    // is turned any of them can be the furthest out along one of its own axes.
                    const Vector3 p = frame.inverseTransformPoint(
                        w.center + Vector3(w.extents.x * sx, w.extents.y * sy, w.extents.z * sz));
                    // The first corner seeds the box with zero size, so the default box's position
                    // does not stretch the result.
                    if (!any) b = engine::Bounds(p, Vector3::zero());
                    b.encapsulate(p);
                    any = true;
                }
    }
    return b;
}

// Copies of the aircraft's paint in this opponent's colour; the garage's paint stays the player's.
void paint(GameObject& model, int aircraft, engine::Color colour) {
    const auto& shared = AircraftAssets::paintMaterial(aircraft);
    std::shared_ptr<engine::Material> own = shared->clone();
    own->setColor(colour);
    own->setTexture("_DetailAlbedoMap", nullptr);
    for (auto* r : model.getComponentsInChildren<engine::MeshRenderer>(true)) {
        auto materials = r->sharedMaterials();
        bool changed = false;
        for (auto& m : materials)
            if (m == shared) {
                m = own;
                changed = true;
            }
        // The list is a local copy, so the swapped paint reaches the renderer only when the list
        // is set back.
        if (changed) r->setSharedMaterials(materials);
    }
}

GameObject& brakeLight(GameObject& parent, const char* name, Vector3 at, float size) {
    GameObject& g = GameObject::create(name, &parent);
    g.transform().setLocalPosition(at);
    g.transform().setLocalScale(Vector3(size, size, size));
    g.addComponent<engine::MeshRenderer>(engine::MeshGenerator::sphere(),
                                         AircraftAssets::surface(AircraftAssets::Surface::RedLight));
    g.setActive(false);
    return g;
}

} // namespace

engine::Color RaceOpponents::livery(int index) {
    static const engine::Color kLiveries[] = {
        {0.85f, 0.12f, 0.12f}, {0.12f, 0.35f, 0.85f}, {0.95f, 0.78f, 0.10f},
        {0.15f, 0.65f, 0.25f}, {0.55f, 0.20f, 0.70f}, {0.10f, 0.10f, 0.12f},
    };
    constexpr int n = static_cast<int>(sizeof kLiveries / sizeof kLiveries[0]);
    // The double remainder keeps any index inside the table: 7 gives 1, and -1 gives -1 + 6 = 5.
    // Colours repeat from the seventh opponent on.
    return kLiveries[((index % n) + n) % n];
}

BuiltOpponents RaceOpponents::build(const LevelEntry& level,
                                    const std::vector<engine::Ref<GameObject>>& paths, manager2* race,
                                    GameObject& parent, const engine::Ref<GameObject>& speed3x) {
    BuiltOpponents out;
    GameObject& group = GameObject::create("Opponents", &parent);
    group.setActive(false);
    out.group = group.ref();
    GameObject& pacers = GameObject::create("Pacers", &parent);
    pacers.setActive(false);
    out.pacers = pacers.ref();

    // The shorter list ends the loop, and a row whose waypoint group is missing or empty is
    // skipped. The followers handed back can be fewer than the rows, so a place in that list is no
    // row number.
    for (size_t i = 0; i < level.opponents.size() && i < paths.size(); ++i) {
        const OpponentEntry& o = level.opponents[i];
        GameObject* path = paths[i].get();
        if (!path || path->children().empty()) continue;

        const bool pacer = o.follower == "newtrafficrace";
        GameObject& root = GameObject::create(o.name, pacer ? &pacers : &group);
        root.setTag(tags::traffic);
        // On the grid at the first waypoint, facing the second.
        const Vector3 start = path->children()[0]->transform().position();
        root.transform().setPosition(start);
        if (path->children().size() > 1) {
            Vector3 toward = path->children()[1]->transform().position() - start;
            // Flattened so that a higher second waypoint does not pitch the aircraft up on the
            // grid. If the two points lie within 0.01 of each other horizontally, no usable
            // direction is left and the rotation stays as it was.
            toward.y = 0.0f;
            if (toward.sqrMagnitude() > 1e-4f)
                root.transform().setRotation(engine::Quaternion::lookRotation(toward));
        }

        BuiltAircraft model = AircraftBuilder::build(o.aircraft, &root, AircraftRole::Display);
        // Reset first: the measuring and the lift below rely on the model's origin and axes
        // matching the root's.
        model.root->transform().setLocalPosition(Vector3::zero());
        model.root->transform().setLocalRotation(engine::Quaternion::identity());
        paint(*model.root, o.aircraft, livery(static_cast<int>(i)));
        // The cameras follow the player's anchor; an opponent's must not be mistaken for it.
        if (engine::Transform* anchor = model.root->transform().find("CameraAnchor"))
            anchor->gameObject().setTag("Untagged");

        // The follower's point is where the wheels meet the ground: the model stands on it.
        const engine::Bounds box = localBounds(*model.root, root.transform());
        // With the lowest point at y = -1.4 the model goes up by 1.4. The box is not measured
        // again, so from here on heights run from 0 to size.y, while its x and z values still
        // hold.
        model.root->transform().setLocalPosition({0.0f, -box.min().y, 0.0f});
        const Vector3 size = box.size();
        const float span = std::max(size.x, 2.0f);

        root.addComponent<engine::Rigidbody>().setIsKinematic(true);
        auto& collider = root.addComponent<engine::BoxCollider>();
        collider.setCenter({box.center.x, size.y * 0.5f, box.center.z});
        collider.setSize({span, std::max(size.y, 1.0f), std::max(size.z, 2.0f)});

        // The side sensors look ahead from the wing tips.
        GameObject& left = GameObject::create("LeftSensor", &root);
        left.transform().setLocalPosition({-span * 0.5f, size.y * 0.5f, 0.0f});
        GameObject& right = GameObject::create("RightSensor", &root);
        right.transform().setLocalPosition({span * 0.5f, size.y * 0.5f, 0.0f});

        RouteFollower* follower = nullptr;
        if (pacer) {
            // Flies from the moment the player brings it in, at the speed its kind's zones give.
            auto& f = root.addComponent<newtrafficrace>();
            // Not disabled like the other kind: the inactive pacer group holds it back, and it is
            // left out of the followers handed back.
            f.speed3x = speed3x;
            follower = &f;
        } else {
            auto& f = root.addComponent<TrafficController>();
            f.enabled = false; // held on the grid until "GO"
            f.carSpeed = o.speed;
            out.followers.push_back(engine::Ref<TrafficController>(&f));
            follower = &f;
        }
        follower->PathGroup = paths[i];
        follower->RestartingPoint = o.RestartingPoint;
        follower->layer = engine::LayerMask(1); // the ground, buildings, the player and the other opponents
        follower->sensorOrigin = {0.0f, size.y * 0.5f, 0.0f};
        follower->LeftRaycastPosition = left.ref();
        follower->RightRaycastPosition = right.ref();
        follower->objman2 = engine::Ref<manager2>(race);
        // Its arrival radius grows with its speed, so that a fast opponent never circles a waypoint.
        follower->DistanceFromWaypoint = std::max(5.0f, (pacer ? 320.0f : o.speed) * 0.1f);
        // Set in from the rear end by 8% of the length: a box from z = -5 to 5 gives -4.2.
        const float tail = box.min().z + size.z * 0.08f;
        // A span of 10 gives 0.4; the clamp keeps the bulbs of very small and very large aircraft
        // between 0.25 and 0.8.
        const float bulb = std::clamp(span * 0.04f, 0.25f, 0.8f);
        follower->brakeLights = {
            brakeLight(root, "BrakeLightLeft", {-span * 0.12f, size.y * 0.55f, tail}, bulb).ref(),
            brakeLight(root, "BrakeLightRight", {span * 0.12f, size.y * 0.55f, tail}, bulb).ref()};
        follower->useBrakeLights = true;

        auto& gear = root.addComponent<OpponentGear>();
        // A name that this aircraft's model lacks is passed over, so the list holds just the parts
        // found.
        for (const char* leg : {"Gear", "GearLeft", "GearRight", "NoseGearBay"})
            if (engine::Transform* t = model.root->transform().find(leg))
                gear.legs.push_back(t->gameObject().ref());
    }
    return out;
}

} // namespace content
