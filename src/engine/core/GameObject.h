/*
 * Ties components to their objects and answers lookups by type. A component enters through
 * addComponent(), which passes ownership to attach(). The lookups then go through components_ in
 * stored order, test each with componentCast and pass over those already asked to be destroyed.
 * Wider lookups repeat that step down children_, up parent_ or across allGameObjects(). Results
 * are borrowed pointers, with null or an empty list when nothing fits.
 */
#pragma once
// A named, tagged node of a scene: ordered children, components and a Transform.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

struct Scene;

class GameObject : public Object {
  public:
    // Creates an object under `parent` (in the parent's scene) or at the root of the scene
    // being built, or of the active scene.
    static GameObject& create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) {
        // Clamped to 0..31, so -3 becomes 0 and 40 becomes 31.
        layer_ = l < 0 ? 0 : (l > 31 ? 31 : l);
        transform_.queueIfWatched(); // physics pairs its colliders afresh
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* child(std::string_view path) const; // by name or slash path, inactive ones count

    int sceneHandle() const { return sceneHandle_; }
    bool persistent() const;
    Ref<GameObject> ref() { return Ref<GameObject>(this); }

    // The component is constructed before attach() gives it its object, so T's constructor must
    // not call gameObject(), transform() or the lookups; onAwake() is the place for that. The
    // reference stays borrowed, as components_ owns the component.
    template <class T, class... A> T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T> T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = componentCast<T>(c.get()); t && !c->destroyRequested()) return t;
        return nullptr;
    }
    // Appends to `out` without clearing it, which lets the recursive and scene-wide searches
    // gather into one list.
    template <class T> void getComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = componentCast<T>(c.get()); t && !c->destroyRequested()) out.push_back(t);
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        getComponents(out);
        return out;
    }
    // Depth first: this object, then each child's whole subtree in order. Without includeInactive
    // an inactive object ends the search of its branch, and starting below an inactive ancestor
    // gives null at once.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (GameObject* c : children_)
            if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Walks in the same order as the single lookup but keeps going after a match, adding to
    // whatever `out` already holds.
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        getComponents(out);
        for (GameObject* c : children_)
            c->getComponentsInChildren(out, includeInactive);
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        getComponentsInChildren(out, includeInactive);
        return out;
    }
    // Starts at this object, not at its parent, and does not look at whether the objects on the
    // way up are active.
    template <class T> T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    // The raw list, which unlike the lookups still includes components whose destruction has been
    // requested.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Destroying is deferred to the end of the frame step.
    static void destroy(GameObject* obj, float delaySeconds = 0.0f);
    static void destroy(Component* c);
    // Keeps the object (a root) alive across single scene loads.
    static void dontDestroyOnLoad(GameObject& obj);

    // Finds skip inactive objects.
    static GameObject* find(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    template <class T> static T* findObjectOfType();
    template <class T> static std::vector<T*> findObjectsOfType();

  private:
    friend class ObjectStore;
    friend class Lifecycle;
    friend class SceneManager;
    GameObject(std::string name, int sceneHandle);
    // Private so that components come in through addComponent(), which returns the typed
    // reference.
    void attach(std::unique_ptr<Component> c);
    bool matchesPath(std::string_view path) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Follows the parent's when attached under one; moving to the root leaves it unchanged.
    int sceneHandle_ = 0;
    // These two links mirror each other: whoever changes parent_ must also update the child lists
    // of the old and new parent, as setParent() does.
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    // Held by unique_ptr, so a component's address stays the same while the vector grows.
    std::vector<std::unique_ptr<Component>> components_;
    // Declared last, so the other fields are already initialised when the Transform receives its
    // reference to this object.
    Transform transform_{*this};
};

// All objects of the loaded scenes, in creation order; used by the type finds.
const std::vector<GameObject*>& allGameObjects();

// Returns the first match in list order. Only objects active in the hierarchy count, and ones
// marked for destruction are skipped even though they still exist.
template <class T> T* GameObject::findObjectOfType() {
    for (GameObject* g : allGameObjects())
        if (!g->destroyRequested() && g->activeInHierarchy())
            if (T* t = g->getComponent<T>()) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::findObjectsOfType() {
    std::vector<T*> out;
    for (GameObject* g : allGameObjects())
        if (!g->destroyRequested() && g->activeInHierarchy()) g->getComponents(out);
    return out;
}

// Defined here and not beside their declarations because Component.h only forward-declares
// GameObject, and these bodies need the full type.
template <class T> T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const {
    return gameObject_->getComponentInParent<T>();
}

} // namespace engine
