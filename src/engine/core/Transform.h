#pragma once
// Position, rotation and scale of a GameObject relative to its parent. The hierarchy itself
// (parent, ordered children) lives on GameObject; Transform reads it from there.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;
    int childCount() const;
    Transform& getChild(int i) const;
    // Child by name, or a slash path below this one ("Body/Wheel"); inactive ones count.
    Transform* find(std::string_view path) const;
    void setParent(Transform* parent, bool worldPositionStays = true);
    int siblingIndex() const;

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalPosition(const Vector3& p) {
        localPosition_ = p;
        touch();
    }
    void setLocalRotation(const Quaternion& r) {
        localRotation_ = r.normalized();
        touch();
    }
    void setLocalScale(const Vector3& s) {
        localScale_ = s;
        touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quaternion::euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& r);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::euler(e)); }
    void setPositionAndRotation(const Vector3& p, const Quaternion& r) {
        setPosition(p);
        setRotation(r);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void setForward(const Vector3& f) { setRotation(Quaternion::lookRotation(f)); }

    Vector3 transformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 inverseTransformDirection(const Vector3& d) const { return Quaternion::inverse(rotation()) * d; }
    Vector3 transformPoint(const Vector3& p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
    Vector3 inverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }
    Vector3 transformVector(const Vector3& v) const { return localToWorldMatrix().multiplyVector(v); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    void translate(const Vector3& d, Space space = Space::Self);
    void rotate(const Vector3& eulerDeg, Space space = Space::Self);
    void rotate(const Vector3& axis, float deg, Space space = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float deg);
    void lookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
    void lookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
        lookAt(target.position(), worldUp);
    }

    // Bumped by every change of this transform or of one of its ancestors' placement, so
    // physics can tell whether code moved a body since the last step.
    uint64_t version() const;
    // Bumped by every change of this transform's own placement or parent (not its ancestors').
    uint64_t localVersion() const { return version_; }

    // Watched transforms: physics watches the ones its static colliders sit on, so that it
    // hears of the few that move instead of asking every one of them every step. A change of a
    // watched transform or of one of its ancestors queues it (once until taken) and gives it
    // its new version() without walking up. A watch is never undone: a stale one only costs
    // a little time when that part of the tree moves.
    void watch();
    bool watched() const { return watched_; }
    // version(), read without walking up for a watched transform.
    uint64_t watchedVersion() const { return watched_ ? effective_ : version(); }
    // Queues a watched transform although it did not move (its object changed layer).
    void queueIfWatched();
    // The watched transforms queued since the last call, in the order they were queued.
    static void takeQueued(std::vector<Transform*>& out);

  private:
    friend class GameObject;
    void touch();
    void propagate(uint64_t version);
    void queue();
    // GameObject::setParent: this subtree's watches now count on the new ancestors too.
    void carryWatchesTo(Transform* newParent);

    GameObject* owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    uint64_t version_ = 0;
    uint64_t effective_ = 0; // watched: the newest version_ on the way up to the root
    // The world matrix and rotation as last worked out, and the version() they belong to: most
    // transforms are read far more often than they move.
    mutable Matrix4x4 world_;
    mutable Quaternion worldRotation_;
    mutable uint64_t worldAt_ = ~0ull;
    mutable uint64_t rotationAt_ = ~0ull;
    uint32_t watchers_ = 0; // watched transforms at or below this one (never lowered)
    bool watched_ = false;
    bool queued_ = false;
};

} // namespace engine
