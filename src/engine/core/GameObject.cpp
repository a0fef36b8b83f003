/*
 * Builds, links, finds and retires the objects of the scene tree, on state held by the current
 * Runtime's internals. There `owned` keeps the objects themselves and `all` lists them for the
 * finds, while parent and child pointers are plain links that own nothing. Changes of activity or
 * parent end in refresh(), and a new component is handed to componentAdded(). Destruction is only
 * requested or timed here.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/internal/RuntimeInternals.h"

namespace engine {

namespace {
// Asked for afresh on each call and not kept, so the finds and changes here follow whichever
// runtime is current.
Runtime::Internals& in() {
    return Runtime::current().internals();
}

// Keeps a whole subtree on one scene handle; a child left with the old one would disagree with its
// parent about which scene it belongs to.
void setSceneRecursive(GameObject& g, int handle) {
    Lifecycle::sceneHandle(g) = handle;
    for (GameObject* c : g.children())
        setSceneRecursive(*c, handle);
}
} // namespace

const std::vector<GameObject*>& allGameObjects() {
    return in().all;
}

GameObject::GameObject(std::string name, int sceneHandle)
    : name_(std::move(name)), sceneHandle_(sceneHandle) {}

GameObject::~GameObject() = default;

GameObject& GameObject::create(std::string name, GameObject* parent) {
    Runtime& rt = Runtime::current();
    auto& I = rt.internals();
    int scene = parent ? parent->sceneHandle_ : rt.scenes().targetSceneHandle();
    std::unique_ptr<GameObject> g(Lifecycle::make(std::move(name), scene));
    GameObject* raw = g.get();
    // The map takes ownership, keyed by the bare pointer; `all` and the parent's child list only
    // borrow it.
    I.owned.emplace(raw, std::move(g));
    I.all.push_back(raw);
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
    }
    return *raw;
}

// One inactive ancestor is enough for false, whatever this object's own flag says. The answer is
// worked out by climbing to the root each time.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The flag is stored, but an object already marked for destruction is not refreshed, so
    // switching it on does not bring it back to life.
    if (destroyRequested() && active) return;
    in().refresh(*this);
}

bool GameObject::persistent() const {
    return sceneHandle_ == SceneManager::kPersistentHandle;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The climb starts at newParent itself, so an object given itself as parent is refused too. A
    // loop would make every upward walk endless.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::error(Log::cat("cannot parent \"", name_, "\" under its own child"));
            return;
        }
    // Read while the old parent is still in place, because the setters below put these world
    // values back under the new one.
    Vector3 pos = transform_.position();
    Quaternion rot = transform_.rotation();
    Vector3 scale = transform_.lossyScale();
    if (parent_)
        parent_->children_.erase(std::remove(parent_->children_.begin(), parent_->children_.end(), this),
                                 parent_->children_.end());
    parent_ = newParent;
    transform_.carryWatchesTo(newParent ? &newParent->transform_ : nullptr);
    if (newParent) {
        newParent->children_.push_back(this);
        setSceneRecursive(*this, newParent->sceneHandle_);
    } else if (sceneHandle_ == SceneManager::kPersistentHandle) {
        // stays persistent
    }
    if (worldPositionStays) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        if (newParent) {
            // Divides the new parent's scale out of the world scale: a world scale of 2 under a
            // parent of 4 gives a local 0.5. On an axis where the parent's scale is 0 the world
            // value is used undivided.
            Vector3 ps = newParent->transform_.lossyScale();
            transform_.setLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x,
                                      ps.y != 0 ? scale.y / ps.y : scale.y,
                                      ps.z != 0 ? scale.z / ps.z : scale.z});
        } else {
            transform_.setLocalScale(scale);
        }
    } else {
        transform_.setLocalPosition(transform_.localPosition());
    }
    in().refresh(*this);
}

GameObject* GameObject::child(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? &t->gameObject() : nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    Lifecycle::owner(ref) = this;
    components_.push_back(std::move(c));
    in().componentAdded(ref);
}

void GameObject::destroy(GameObject* obj, float delaySeconds) {
    if (!obj) return;
    auto& I = in();
    // A Ref is stored, not a pointer, since the object may be gone before its time comes. A zero
    // or negative delay requests destruction at once.
    if (delaySeconds > 0.0f) {
        I.timedDestroys.push_back({obj->ref(), Runtime::current().time().time + delaySeconds});
        return;
    }
    I.requestDestroy(obj);
}

void GameObject::destroy(Component* c) {
    if (c) in().requestDestroy(c);
}

// Climbs to the root first and marks the whole tree, so passing a child also keeps its ancestors
// and siblings.
void GameObject::dontDestroyOnLoad(GameObject& obj) {
    GameObject* root = &obj;
    while (root->parent_)
        root = root->parent_;
    setSceneRecursive(*root, SceneManager::kPersistentHandle);
}

// Matches from the last name upwards. For "/A/B" this object must be B and its parent A, and the
// leading slash then demands that A has no parent; "A/B" accepts an A at any depth.
bool GameObject::matchesPath(std::string_view path) const {
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    const GameObject* g = this;
    while (true) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!g || g->name_ != last) return false;
        if (slash == std::string_view::npos) return !rooted || g->parent_ == nullptr;
        path = path.substr(0, slash);
        g = g->parent_;
    }
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    // A slash anywhere in the text switches from comparing plain names to comparing paths.
    bool path = nameOrPath.find('/') != std::string_view::npos;
    for (GameObject* g : in().all) {
        if (!g || g->destroyRequested() || !g->activeInHierarchy()) continue;
        if (path ? g->matchesPath(nameOrPath) : g->name_ == nameOrPath) return g;
    }
    return nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    for (GameObject* g : in().all)
        if (g && g->tag_ == tag && !g->destroyRequested() && g->activeInHierarchy()) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : in().all)
        if (g && g->tag_ == tag && !g->destroyRequested() && g->activeInHierarchy()) out.push_back(g);
    return out;
}

} // namespace engine

#include "engine/core/BuildBatch.h"

namespace engine {
// Opening and closing each ask for the current runtime, so the same one must be current at both
// ends of the batch.
BuildBatch::BuildBatch() {
    in().beginBatch();
}
BuildBatch::~BuildBatch() {
    in().endBatch();
}
} // namespace engine
