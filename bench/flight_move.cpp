// One physics step of the player's flight model: `Move` with the controller's own physics step
// (ground phase and power slider), over flat ground so the altitude ray hits. Goal: <= 5 us,
// and no heap allocation while the speed and altitude read-outs keep their whole numbers.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/AeroplaneController.h"

using namespace engine;

namespace {

// The controller with its physics step callable from here.
struct BenchController : AeroplaneController {
    using AeroplaneController::onFixedUpdate;
};

struct Rig {
    Runtime rt;
    Rigidbody* body;
    BenchController* ctl;
    Rig() {
        auto& ground = GameObject::create("Ground");
        ground.transform().setPosition({0, -5, 0});
        ground.addComponent<BoxCollider>().setSize({4000, 10, 4000});
        for (const char* tag : {"Speed", "Alti"}) {
            auto& g = GameObject::create(tag);
            g.setTag(tag);
            g.addComponent<Text>();
        }
        auto& power = GameObject::create("Power");
        power.setTag("Power");
        power.addComponent<Slider>().setValue(1.0f);
        auto& plane = GameObject::create("Plane");
        plane.transform().setPosition({0, 300.5f, 0});
        body = &plane.addComponent<Rigidbody>();
        body->setUseGravity(false);
        plane.addComponent<BoxCollider>().setSize({2, 1, 6});
        ctl = &plane.addComponent<BenchController>();
        rt.advanceFrames(3, 0.02);
    }
    void place(float speed) {
        ctl->transform().setPosition({0, 300.5f, 0});
        ctl->transform().setRotation(Quaternion::euler(-5, 0, -20));
        body->setVelocity({1, 2, speed});
    }
};

void run(benchmark::State& state, bool changingReadouts) {
    Rig r;
    r.place(60.25f);
    r.ctl->Move(0.0f, 0.1f, 0.0f, 1.0f, false); // the read-outs' first text
    long long before = bench::g_allocations.load();
    long long steps = 0;
    for (auto _ : state) {
        // Kept at the same speed and height, so the read-outs keep their values, unless asked.
        r.place(changingReadouts ? 60.25f + static_cast<float>(steps % 7) : 60.25f);
        r.ctl->Move(0.0f, 0.1f, 0.0f, 1.0f, false);
        r.ctl->onFixedUpdate();
        benchmark::DoNotOptimize(r.ctl->ForwardSpeed());
        ++steps;
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(steps);
}

} // namespace

static void BM_MoveAndPhysicsStep(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_MoveAndPhysicsStep)->Unit(benchmark::kMicrosecond);

static void BM_MoveAndPhysicsStepReadoutsChanging(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_MoveAndPhysicsStepReadoutsChanging)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
