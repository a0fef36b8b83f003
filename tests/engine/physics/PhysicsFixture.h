#pragma once
// A runtime with a physics world, helpers that build the usual bodies and ground, and a
// component that writes down every contact callback it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

constexpr float kDt = 0.02f;

// Writes "<kind> <other object's name>" for every callback, in order.
class ContactLog : public Component {
  public:
    std::vector<std::string> events;
    std::vector<Collision> collisions; // every collision callback's argument, in order

    int count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events)
            n += x == e;
        return n;
    }
    void onTriggerEnter(Collider& other) override {
        events.push_back("trigger-enter " + other.gameObject().name());
    }
    void onTriggerExit(Collider& other) override {
        events.push_back("trigger-exit " + other.gameObject().name());
    }
    void onCollisionEnter(const Collision& c) override { note("enter", c); }
    void onCollisionStay(const Collision& c) override { note("stay", c); }
    void onCollisionExit(const Collision& c) override { note("exit", c); }

  private:
    void note(const char* kind, const Collision& c) {
        events.push_back(std::string(kind) + " " + c.gameObject->name());
        collisions.push_back(c);
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    Runtime rt;
    PhysicsWorld& world = rt.subsystem<PhysicsWorld>();

    // Runs n physics steps (one per frame).
    void steps(int n) { rt.advanceFrames(n, kDt); }

    // Destroys every object, for a test that runs several cases in turn.
    void clearScene() {
        std::vector<GameObject*> roots;
        for (GameObject* g : allGameObjects())
            if (g && !g->parent()) roots.push_back(g);
        for (GameObject* g : roots)
            GameObject::destroy(g);
        steps(1);
    }

    GameObject& box(const std::string& name, const Vector3& pos, const Vector3& size = {1, 1, 1}) {
        GameObject& g = GameObject::create(name);
        g.transform().setPosition(pos);
        g.addComponent<BoxCollider>().setSize(size);
        return g;
    }
    GameObject& trigger(const std::string& name, const Vector3& pos, const Vector3& size) {
        GameObject& g = box(name, pos, size);
        g.getComponent<BoxCollider>()->setIsTrigger(true);
        return g;
    }
    Rigidbody& body(GameObject& g, float mass = 1.0f) {
        Rigidbody& rb = g.addComponent<Rigidbody>();
        rb.setMass(mass);
        return rb;
    }
    // A flat square of two triangles at height y, centred on the origin.
    GameObject& meshGround(const std::string& name, float half, float y = 0.0f) {
        GameObject& g = GameObject::create(name);
        g.addComponent<MeshCollider>().setMesh(
            {{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}}, {0, 2, 1, 0, 3, 2});
        return g;
    }
};

} // namespace physics_test
