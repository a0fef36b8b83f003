/*
 * Turns the obstacle and marker entries of a level into objects under a parent, placed by a pose
 * the caller has worked out. The entry's kind picks the model, and its size sets an obstacle's
 * proportions. Obstacles also get a collider that follows the model roughly, while markers get
 * none and can be flown through. A kind that matches no branch still yields an object: a plain
 * block or a beacon.
 */
#include "content/props/ObstacleBuilder.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "content/props/FlatMeshBuilder.h"
#include "content/props/MarkerGeometry.h"
#include "content/props/PropRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

std::string defaultName(std::string_view kind) {
    std::string n(kind);
    // The cast is needed because toupper is undefined for negative char values; an empty kind
    // stays empty.
    if (!n.empty()) n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
    return n;
}

void solidBox(GameObject& g, const Vector3& size) {
    auto& box = g.addComponent<engine::BoxCollider>();
    box.setSize(size);
    // Raised by half its height, the box stands on the object's origin like the models: 20 high
    // spans y 0 to 20.
    box.setCenter({0, size.y * 0.5f, 0});
}

} // namespace

GameObject& ObstacleBuilder::obstacle(const ObstacleEntry& entry, const Pose& pose, GameObject& parent) {
    const Vector3& s = entry.size;
    // A name in the entry wins; without one a spot gets its fixed name and "tower" becomes
    // "Tower".
    std::string name = entry.name.empty()
                           ? (entry.kind == "spot" ? std::string(objectnames::Spot) : defaultName(entry.kind))
                           : entry.name;
    GameObject& g = GameObject::create(name, &parent);
    g.transform().setPosition(pose.position);
    g.transform().setRotation(pose.rotation);
    FlatMeshBuilder b;
    if (entry.kind == "spot") {
        // A pad to land on, not an obstacle.
        PropRenderer::attach(
            g, MarkerGeometry::spotPad(std::max(s.x, s.z), {0.80f, 0.80f, 0.78f}, {0.95f, 0.55f, 0.10f}));
        auto& box = g.addComponent<engine::BoxCollider>();
        box.setSize({s.x, 1.0f, s.z});
        // Its top lies at y = 0, level with the drawn slab.
        box.setCenter({0, -0.5f, 0});
        // Returning here keeps the pad from getting the hurdle tag set below.
        return g;
    }
    g.setTag(tags::Hurdles);
    if (entry.kind == "tower") {
        PropRenderer::attach(g, MarkerGeometry::mast(s.y, {0.9f, 0.15f, 0.1f}, {0.95f, 0.95f, 0.95f}));
        // The mast is far thinner than the entry's footprint, so the collider takes 30% of it, but
        // at least 2: a size of 10 gives 3.
        solidBox(g, {std::max(2.0f, s.x * 0.3f), s.y, std::max(2.0f, s.z * 0.3f)});
    } else if (entry.kind == "pylon") {
        b.setColor({0.55f, 0.57f, 0.6f});
        b.prism({0, 0, 0}, 4, s.x * 0.5f, s.x * 0.15f, s.y, true, 45.0f);
        b.setColor({1.0f, 0.2f, 0.15f});
        b.box({0, s.y + 0.5f, 0}, {1, 1, 1});
        PropRenderer::attach(g, b.data());
        // The pylon narrows from about 0.71 to 0.21 of s.x, and one box at 0.6 stands in for the
        // whole taper.
        solidBox(g, {s.x * 0.6f, s.y, s.z * 0.6f});
    } else if (entry.kind == "balloon") {
        b.setColor({0.9f, 0.3f, 0.3f});
        b.prism({0, s.y * 0.5f, 0}, 8, s.x * 0.5f, s.x * 0.35f, s.y * 0.35f, true);
        b.setColor({0.95f, 0.85f, 0.3f});
        // The lower part widens to the radius at which the upper one starts, both at half height,
        // so they meet without a step. At 10 x 10 they cover y 1 to 5 and 5 to 8.5, inside a
        // sphere of radius 5 centred at 5.5.
        b.prism({0, s.y * 0.1f, 0}, 8, s.x * 0.22f, s.x * 0.5f, s.y * 0.4f, false);
        PropRenderer::attach(g, b.data());
        auto& sphere = g.addComponent<engine::SphereCollider>();
        sphere.setRadius(s.x * 0.5f);
        sphere.setCenter({0, s.y * 0.55f, 0});
    } else {
        // "building" and "wall": a plain block.
        b.setColor(entry.kind == "wall" ? Color{0.62f, 0.58f, 0.54f} : Color{0.78f, 0.76f, 0.72f});
        b.box({0, s.y * 0.5f, 0}, s);
        PropRenderer::attach(g, b.data());
        solidBox(g, s);
    }
    return g;
}

GameObject& ObstacleBuilder::marker(const MarkerEntry& entry, const Pose& pose, GameObject& parent) {
    // Unlike an obstacle's, the fallback name is the kind exactly as written.
    GameObject& g = GameObject::create(entry.name.empty() ? entry.kind : entry.name, &parent);
    g.transform().setPosition(pose.position);
    g.transform().setRotation(pose.rotation);
    // The scale multiplies the fixed model sizes below, so an arrow of 12 at scale 2 is 24 long.
    g.transform().setLocalScale(Vector3::one() * entry.scale);
    if (entry.kind == tags::Respawn) {
        // It gets no renderer and so stays invisible.
        g.setTag(tags::Respawn); // spawn location for the random spawners
    } else if (entry.kind == "arrow") {
        PropRenderer::attach(g, MarkerGeometry::arrow(12.0f, {0.25f, 0.85f, 0.35f}), Surface::Glow);
    } else {
        PropRenderer::attach(g, MarkerGeometry::beacon(8.0f, {1.0f, 0.45f, 0.1f}, {1, 1, 1}), Surface::Glow);
    }
    return g;
}

} // namespace content
