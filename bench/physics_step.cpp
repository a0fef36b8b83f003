// One physics step of a level-like world: an aircraft on three wheels rolling down a runway
// mesh over a 1024 x 1024 height field, 300 trigger volumes, 100 obstacles and 10 kinematic
// movers driven by code. Goal: <= 100 us per step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/BuildBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;

namespace {

// Traffic moved by code along a circle, as path followers move.
struct Mover : Behaviour {
    Vector3 centre;
    float radius = 20, speed = 0.5f, angle = 0;
    void onFixedUpdate() override {
        angle += speed * 0.02f;
        transform().setPosition(centre + Vector3{std::cos(angle) * radius, 0, std::sin(angle) * radius});
    }
};

// Thrust along the nose; the run starts over near the runway's end. Counts the checkpoints.
struct Engine : Behaviour {
    Rigidbody* body = nullptr;
    long long entered = 0;
    void onTriggerEnter(Collider&) override { ++entered; }
    void onFixedUpdate() override {
        body->addForce(transform().forward() * 6000.0f);
        if (transform().position().z > 800.0f) {
            transform().setPosition({0, 1.15f, -400});
            body->setVelocity({0, 0, 20});
        }
    }
};

float hash(int i) {
    return std::fmod(std::sin(static_cast<float>(i) * 12.9898f) * 43758.5453f, 1.0f) * 0.5f + 0.5f;
}

Engine* buildLevel() {
    BuildBatch batch;
    // Terrain: 2048 m square, heights 0..60 above its corner at y = -20, low along the runway.
    const int n = 1024;
    std::vector<float> heights(static_cast<size_t>(n) * n);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            float wx = static_cast<float>(x) * 2.0f - 1024.0f;
            float h = 30.0f + 25.0f * std::sin(x * 0.013f) * std::cos(z * 0.017f);
            if (std::fabs(wx) < 80.0f) h = 10.0f;
            heights[static_cast<size_t>(z) * n + x] = h;
        }
    GameObject& terrain = GameObject::create("terrain");
    terrain.transform().setPosition({-1024, -20, -1024});
    terrain.addComponent<TerrainCollider>().setHeights(n, n, std::move(heights), {2048, 60, 2048});

    // Runway: a strip of 2 x 100 quads, 60 m wide, from z = -500 to 1500.
    std::vector<Vector3> v;
    std::vector<uint32_t> idx;
    for (int row = 0; row <= 100; ++row)
        for (int col = 0; col <= 2; ++col)
            v.push_back({-30.0f + 30.0f * col, 0, -500.0f + 20.0f * row});
    for (uint32_t row = 0; row < 100; ++row)
        for (uint32_t col = 0; col < 2; ++col) {
            uint32_t a = row * 3 + col, b = a + 1, c = a + 3, d = a + 4;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    GameObject& runway = GameObject::create("runway");
    runway.addComponent<MeshCollider>().setMesh(std::move(v), std::move(idx));

    for (int i = 0; i < 300; ++i) {
        GameObject& g = GameObject::create("checkpoint" + std::to_string(i));
        // A third of them along the take-off run, the rest over the landscape.
        Vector3 at = i % 3 == 0
                         ? Vector3{0, 3, -450.0f + 4.2f * static_cast<float>(i)}
                         : Vector3{hash(i) * 1800 - 900, 40 + hash(i + 7) * 80, hash(i + 3) * 1800 - 900};
        g.transform().setPosition(at);
        BoxCollider& b = g.addComponent<BoxCollider>();
        b.setSize({12, 12, 2});
        b.setIsTrigger(true);
    }
    for (int i = 0; i < 100; ++i) {
        GameObject& g = GameObject::create("obstacle" + std::to_string(i));
        g.transform().setPosition({hash(i + 11) * 1800 - 900, 20, hash(i + 13) * 1800 - 900});
        if (i % 2)
            g.addComponent<BoxCollider>().setSize({8, 30, 8});
        else
            g.addComponent<CapsuleCollider>().setHeight(30);
    }
    for (int i = 0; i < 10; ++i) {
        GameObject& g = GameObject::create("mover" + std::to_string(i));
        g.addComponent<BoxCollider>().setSize({4, 2, 6});
        g.addComponent<Rigidbody>().setIsKinematic(true);
        Mover& m = g.addComponent<Mover>();
        m.centre = {i < 5 ? 0.0f : hash(i) * 1000 - 500, 40, -300.0f + 60.0f * static_cast<float>(i)};
        m.angle = static_cast<float>(i);
    }

    GameObject& plane = GameObject::create("aircraft");
    plane.transform().setPosition({0, 1.15f, -400});
    plane.addComponent<BoxCollider>().setSize({2, 1, 8});
    Rigidbody& body = plane.addComponent<Rigidbody>();
    body.setMass(1200);
    Engine& engine = plane.addComponent<Engine>();
    engine.body = &body;
    const Vector3 gear[] = {{0, -0.6f, 3}, {-1.5f, -0.6f, -1}, {1.5f, -0.6f, -1}};
    for (const Vector3& at : gear) {
        GameObject& w = GameObject::create("wheel", &plane);
        w.transform().setLocalPosition(at);
        WheelCollider& wc = w.addComponent<WheelCollider>();
        wc.setRadius(0.4f);
        wc.setSuspensionDistance(0.3f);
        wc.setSuspensionSpring({60000, 6000, 0.5f});
    }
    return &engine;
}

} // namespace

static void BM_PhysicsStepLevelWorld(benchmark::State& state) {
    Runtime rt;
    Engine* engine = buildLevel();
    rt.advanceFrames(100, 0.02); // settle on the gear, shapes built, caches warm
    PhysicsWorld& world = rt.subsystem<PhysicsWorld>();
    long long before = engine->entered, steps = 0;
    for (auto _ : state) {
        rt.runFrame(0.02); // exactly one physics step per frame
        ++steps;
    }
    state.counters["objects"] = world.simulatedObjectCount();
    state.counters["checkpoints_per_1000_steps"] =
        1000.0 * static_cast<double>(engine->entered - before) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsStepLevelWorld)->Unit(benchmark::kMicrosecond);

// The step alone, without the frame around it (the movers stand still here).
static void BM_PhysicsStepOnly(benchmark::State& state) {
    Runtime rt;
    buildLevel();
    rt.advanceFrames(100, 0.02);
    PhysicsWorld& world = rt.subsystem<PhysicsWorld>();
    for (auto _ : state)
        world.onPhysicsStep(0.02f);
}
BENCHMARK(BM_PhysicsStepOnly)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
