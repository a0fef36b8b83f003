#pragma once
// A piece of behaviour or data attached to one GameObject. The hooks are virtual with empty
// defaults and all start with "on", so they never collide with the game's own operation names.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view t) const;
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    bool awoken() const { return awoken_; }

    // Hooks. Awake/destroy reach every component; the rest reach enabled behaviours
    // (physics callbacks reach every component of both objects).
    virtual void onAwake() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class Lifecycle;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool destroyedNotified_ = false;
};

} // namespace engine
