#include "content/career/CheckpointPointer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/landscape/LandscapeInfo.h"
#include "content/props/RouteHighlight.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayout.h"
#include "game/missions/manager.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;

namespace {
// Where the edge arrow may stand: clear of the read-outs along the top, the buttons at the
// sides and the keys line at the bottom (reference units from each edge). A ring high in view
// is marked just below the read-outs (its mark is 64 high, the rings box ends 188 down).
constexpr float kInsetTop = 215.0f, kInsetBottom = 110.0f, kInsetSide = 190.0f;
constexpr float kMarkTop = 240.0f;
constexpr float kInView = 70.0f; // a target this far inside the screen's edge is marked where it is

void moveTo(GameObject& g, Vector2 p) {
    if (auto* rt = g.getComponent<engine::RectTransform>()) rt->setAnchoredPosition(p);
}
} // namespace

void CheckpointPointer::onAwake() {
    GameObject& self = gameObject();
    mark_ = UiBuilder::image(self, "Mark", UiPlacement::centered({0, 0}, {64, 64}),
                             Color(1.0f, 0.85f, 0.2f, 0.9f), engine::ImageShape::Ring)
                .gameObject()
                .ref();
    arrow_ = UiBuilder::image(self, "Arrow", UiPlacement::centered({0, 0}, {70, 70}),
                              Color(1.0f, 0.85f, 0.2f), engine::ImageShape::ArrowUp)
                 .gameObject()
                 .ref();
    distanceText_ = engine::Ref<engine::Text>(
        &UiBuilder::text(self, "Distance", UiPlacement::centered({0, -55}, {160, 36}), "", 24));
    GameObject& box = UiBuilder::image(self, "RingCount", UiPlacement::at({0, 1}, {530, -118}, {160, 70}),
                                       Color(0, 0, 0, 0.45f), engine::ImageShape::RoundedRect)
                          .gameObject();
    UiBuilder::text(box, "Caption", UiPlacement::at({0.5f, 1}, {0, -13}, {150, 22}), "RINGS", 18,
                    engine::TextAnchor::MiddleCenter, Color(0.8f, 0.85f, 0.9f));
    countText_ =
        engine::Ref<engine::Text>(&UiBuilder::text(box, "Value", UiPlacement::fill(8, 2, 8, 22), "0/0", 30));
    count_ = box.ref();
}

void CheckpointPointer::countRings(GameObject& route) {
    route_ = route.ref();
    rings_.clear();
    for (GameObject* zone : route.children())
        if (zone->compareTag("checkpoint") && zone->child("Marker")) rings_.push_back(zone->ref());
    seen_.assign(rings_.size(), false);
    total_ = static_cast<int>(rings_.size());
}

// After the route, on a level that ends on the ground: the long final, then the touchdown.
bool CheckpointPointer::landingTarget(Vector3& out) {
    const manager* m = manager::instance.get();
    const LandscapeInfo* land = LandscapeInfo::current();
    GameObject* plane = GameObject::findWithTag(tags::Player);
    if (!m || !land || !plane || !(m->landinglvl || m->SpotLanding) || m->FireFightee || m->Goods)
        return false;
    const Runway* r = land->layout().runway(0);
    if (!r) return false;
    const Vector3 d = r->direction();
    const Vector3 p = plane->transform().position();
    const Vector3 rel{p.x - r->start.x, 0, p.z - r->start.z};
    const float along = Vector3::dot(rel, d);
    const float lateral = std::fabs(Vector3::dot(rel, Vector3::cross(Vector3::up(), d)));
    const Vector3 fix = r->start - d * kFinalLength + Vector3{0, kFinalHeight, 0};
    Vector3 heading = plane->transform().forward();
    heading.y = 0;
    const bool lined = Vector3::dot(heading.normalized(), d) > 0.9f;
    if (!final_ && ((Vector3::distance(p, fix) < 450.0f && lined) ||
                    (along > -kFinalLength - 300.0f && along < 0.0f && lateral < 150.0f && lined)))
        final_ = true;
    out = final_ ? r->start + d * 300.0f : fix; // aim well in, so a low approach still meets the paving
    return true;
}

void CheckpointPointer::onLateUpdate() {
    RouteHighlight* route =
        manager::instance ? manager::instance->getComponentInChildren<RouteHighlight>() : nullptr;
    if (route && route_.get() != &route->gameObject()) countRings(route->gameObject());
    passed_ = 0;
    for (size_t i = 0; i < rings_.size(); ++i) {
        const bool live = rings_[i] && rings_[i]->activeSelf();
        if (live)
            seen_[i] = true;
        else if (seen_[i])
            ++passed_;
    }
    if (countText_) countText_->setText(std::to_string(passed_) + "/" + std::to_string(total_));
    if (count_) count_->setActive(total_ > 0);

    GameObject* next = route ? route->next() : nullptr;
    engine::Camera* cam = engine::Camera::main();
    Vector3 target;
    landing_ = !next && landingTarget(target);
    if (next) target = next->transform().position();
    shown_ = (next || landing_) && cam;
    // The mark and the arrow are switched only to the state they end the frame in: switching
    // them off and on again each frame does nothing but work (their graphics have no hooks).
    if (distanceText_) distanceText_->gameObject().setActive(shown_);
    if (!shown_) {
        if (mark_) mark_->setActive(false);
        if (arrow_) arrow_->setActive(false);
        return;
    }

    const engine::Rect canvas = engine::UiLayout::resolve(gameObject()).local;
    const float w = std::max(1.0f, canvas.width), h = std::max(1.0f, canvas.height);
    distance_ = static_cast<int>(Vector3::distance(cam->transform().position(), target));
    if (distanceText_) distanceText_->setText((landing_ ? "LAND " : "") + std::to_string(distance_) + " m");

    Vector3 v = cam->worldToViewportPoint(target, w / h);
    // Screen point relative to the middle, in reference units; behind the camera it mirrors.
    Vector2 p{(v.x - 0.5f) * w, (v.y - 0.5f) * h};
    if (v.z < 0) p = Vector2{-p.x, -p.y};
    const float halfW = w * 0.5f - kInsetSide, top = h * 0.5f - kInsetTop, bottom = h * 0.5f - kInsetBottom;
    const float halfH = p.y > 0 ? top : bottom; // the half of the screen the target is in
    Vector2 drawn;
    onScreen_ = v.z > 0 && std::fabs(p.x) <= w * 0.5f - kInView && std::fabs(p.y) <= h * 0.5f - kInView;
    if (onScreen_) {
        where_ = p;
        if (arrow_) arrow_->setActive(false);
        mark_->setActive(true);
        drawn = Vector2{p.x, std::min(p.y, h * 0.5f - kMarkTop)};
        moveTo(*mark_, drawn);
    } else {
        if (p.magnitude() < 1e-3f) p = {0, -1};
        // Out along the line from the middle to the target, stopped at the inset edge.
        const float k =
            std::min(halfW / std::max(std::fabs(p.x), 1e-3f), halfH / std::max(std::fabs(p.y), 1e-3f));
        where_ = p * k;
        drawn = where_;
        directionDeg_ = std::atan2(-p.x, p.y) * engine::Mathf::Rad2Deg;
        if (mark_) mark_->setActive(false);
        arrow_->setActive(true);
        moveTo(*arrow_, where_);
        arrow_->transform().setLocalRotation(engine::Quaternion::euler(0, 0, directionDeg_));
    }
    // The distance under the mark, or towards the middle from the arrow.
    Vector2 label = drawn + Vector2{0, drawn.y < 60.0f - bottom ? 55.0f : -55.0f};
    moveTo(distanceText_->gameObject(), label);
}

} // namespace content
