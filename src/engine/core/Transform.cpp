/*
 * Derives world placement from local values and reports moves of watched transforms. Each change
 * stamps the transform with the next value of one shared clock, so the highest stamp between it
 * and the root identifies its current world placement. The world matrix and rotation are cached
 * under that number and worked out again on reading, without touching the children. Watched
 * transforms are told directly: touch() walks down to them and queues them until takeQueued()
 * collects them.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
uint64_t g_transformClock = 0;
// Left standing at exit: a transform may go after the statics do.
std::vector<Transform*>& g_queued = *new std::vector<Transform*>();
} // namespace

Transform::~Transform() {
    // Cleans the shared queue only; a list already handed out by takeQueued() would still hold
    // this pointer.
    if (queued_) g_queued.erase(std::remove(g_queued.begin(), g_queued.end(), this), g_queued.end());
}

void Transform::touch() {
    version_ = ++g_transformClock;
    if (watchers_) propagate(version_);
}

// Down the branches that hold watched transforms only.
void Transform::propagate(uint64_t version) {
    if (watched_) {
        // The stamp has just come from the clock and is the highest so far, so it equals version()
        // without a walk up.
        effective_ = version;
        queue();
    }
    for (GameObject* c : owner_->children()) {
        Transform& t = c->transform();
        if (t.watchers_) t.propagate(version);
    }
}

void Transform::queue() {
    if (queued_) return;
    queued_ = true;
    g_queued.push_back(this);
}

void Transform::watch() {
    if (watched_) return;
    effective_ = version();
    watched_ = true;
    // If only Wheel in Car/Body/Wheel is watched, all three count 1: moving Car reaches Wheel,
    // while side branches that count 0 are skipped.
    for (Transform* t = this; t; t = t->parent())
        ++t->watchers_;
}

void Transform::queueIfWatched() {
    if (watched_) queue();
}

void Transform::takeQueued(std::vector<Transform*>& out) {
    out.clear();
    // The caller's emptied buffer becomes the new queue, so its capacity is reused.
    out.swap(g_queued);
    for (Transform* t : out)
        t->queued_ = false;
}

void Transform::carryWatchesTo(Transform* newParent) {
    if (!watchers_) return;
    // The old ancestors keep their counts. One that is too high costs a needless walk; one too low
    // would lose a move.
    for (Transform* t = newParent; t; t = t->parent())
        t->watchers_ += watchers_;
}

uint64_t Transform::version() const {
    uint64_t v = version_;
    // Stamps of 5 here, 9 on the parent and 2 on the root give 9, and a later change to one of
    // them gives more than 9.
    for (Transform* p = parent(); p; p = p->parent())
        if (p->version_ > v) v = p->version_;
    return v;
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const {
    return static_cast<int>(owner_->children().size());
}
Transform& Transform::getChild(int i) const {
    // A negative index turns into a huge size_t, so at() throws for it as it does past the end.
    return owner_->children().at(static_cast<size_t>(i))->transform();
}
int Transform::siblingIndex() const {
    GameObject* p = owner_->parent();
    if (!p) return 0;
    const auto& c = p->children();
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i] == owner_) return static_cast<int>(i);
    return 0;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    // "Body/Wheel" takes "Body", drops five characters and goes on with "Wheel". An empty path
    // returns this transform. The first child matching a part is followed, without trying later
    // ones of the same name.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (GameObject* c : cur->owner_->children())
            if (c->name() == part) {
                next = &c->transform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    owner_->setParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const uint64_t v = version();
    if (worldAt_ != v) {
        Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
        Transform* p = parent();
        world_ = p ? p->localToWorldMatrix() * local : local;
        worldAt_ = v;
    }
    return world_;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    if (!p) return localRotation_;
    const uint64_t v = version();
    if (rotationAt_ != v) {
        // Normalized so that rounding errors do not build up through a deep hierarchy.
        worldRotation_ = (p->rotation() * localRotation_).normalized();
        rotationAt_ = v;
    }
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(const Vector3& pos) {
    Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(pos) : pos);
}

void Transform::setRotation(const Quaternion& r) {
    Transform* p = parent();
    setLocalRotation(p ? Quaternion::inverse(p->rotation()) * r : r);
}

void Transform::translate(const Vector3& d, Space space) {
    setPosition(position() + (space == Space::Self ? transformDirection(d) : d));
}

void Transform::rotate(const Vector3& e, Space space) {
    Quaternion q = Quaternion::euler(e);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(const Vector3& axis, float deg, Space space) {
    if (space == Space::Self)
        setLocalRotation(localRotation_ * Quaternion::angleAxis(deg, axis));
    else
        setRotation(Quaternion::angleAxis(deg, axis) * rotation());
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float deg) {
    Quaternion q = Quaternion::angleAxis(deg, axis);
    // A half turn about the world's up axis through the origin takes (3,0,0) to (-3,0,0); the
    // rotation then turns by the same amount.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 d = worldPoint - position();
    // A target at this very position gives no direction, so the rotation stays as it is.
    if (d.sqrMagnitude() > 0.0f) setRotation(Quaternion::lookRotation(d, worldUp));
}

} // namespace engine
