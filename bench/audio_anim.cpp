// Steady-state cost of the audio and animation paths: 20 animators (looping clips that move
// and turn a child, an event every quarter second, a bool flipped every half second) and 20
// playing sources per frame, and one second of mixing 20 voices. A global allocation counter
// (AllocationCounter.h) shows that neither path allocates once warm; the figures appear as the
// allocs_per_frame / allocs_per_second counters.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SplineFollower.h"
#include "engine/anim/SplinePath.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Sets how many planes each benchmark builds. The benchmark names spell out 20, so a change here
// must be carried into them for the reported figures to stay comparable.
constexpr int kCount = 20;

// Both states play the one swing clip and differ only in their names and in the number 1.0 or 1.5.
// Gear alone moves the machine between them, in either direction.
std::shared_ptr<AnimatorController> makeController() {
    auto swing = std::make_shared<AnimationClip>("swing");
    // The track finds its target by name, so "Leg" must match the child that build creates. First
    // and last keys are equal, here and in the euler track, so the loop closes without a jump.
    swing->setPositionKeys("Leg", {{0.0f, {0, 0, 0}}, {0.5f, {0, -1, 0}}, {1.0f, {0, 0, 0}}});
    swing->setEulerKeys("Leg", {{0.0f, {0, 0, 0}}, {0.5f, {90, 0, 0}}, {1.0f, {0, 0, 0}}});
    // The last event sits at 0.75, not 1.0, so the wrap back to 0 does not bring two ticks at the
    // same moment.
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f})
        swing->addEvent(t, "tick");
    swing->setLength(1.0f);
    auto c = std::make_shared<AnimatorController>("bench");
    c->addBool("Gear").addTrigger("open");
    c->addState("Up", swing, 1.0f, true);
    c->addState("Down", swing, 1.5f, true);
    c->addTransition("Up", "Down").when("Gear");
    c->addTransition("Down", "Up").whenNot("Gear");
    c->addAnyStateTransition("Up").when("open");
    return c;
}

// The pointers are borrowed: the components belong to their game objects. The event callbacks hold
// a reference to this struct, so it must stay in place while frames run.
struct Scene {
    std::vector<Animator*> animators;
    std::vector<AudioSource*> sources;
    long long ticks = 0;
};

// Needs a live Runtime, which both callers construct first. Planes and their legs are created
// whatever the flags say; the flags only choose the components put on them.
void build(Scene& scene, bool animators, bool sources) {
    auto controller = makeController();
    auto hum = AudioClip::engineHum();
    BuildBatch batch;
    for (int i = 0; i < kCount; ++i) {
        auto& plane = GameObject::create("Plane");
        GameObject::create("Leg", &plane);
        if (animators) {
            auto& a = plane.addComponent<Animator>();
            a.setController(controller);
            a.onEvent("tick", [&scene] { ++scene.ticks; });
            scene.animators.push_back(&a);
        }
        if (sources) {
            auto& s = plane.addComponent<AudioSource>();
            s.setClip(hum);
            s.setLoop(true);
            // Gives each source its own pitch, from 0.8 for the first to 1.18 for the twentieth.
            s.setPitch(0.8f + 0.02f * static_cast<float>(i));
            scene.sources.push_back(&s);
        }
    }
}

void runFrames(benchmark::State& state, bool animators, bool sources) {
    Runtime rt;
    Scene scene;
    build(scene, animators, sources);
    rt.advanceFrames(120, kFrame); // warm: every list and table has its size
    // Counts measured frames only, and sets the Gear pattern: false for frames 0 to 29, true for
    // 30 to 59, false again from 60.
    long long frame = 0;
    // Read after building and warming up, so their allocations stay out of the difference.
    const long long before = bench::g_allocations.load();
    for (auto _ : state) {
        // Flip the bool every half second so transitions fire too.
        if (frame % 30 == 0)
            for (Animator* a : scene.animators)
                a->setBool("Gear", (frame / 30) % 2 == 1);
        rt.runFrame(kFrame);
        ++frame;
    }
    // Taken before the counters are filled in, because adding entries to that map allocates too.
    const long long allocations = bench::g_allocations.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frame);
    state.counters["allocs_total"] = static_cast<double>(allocations);
    benchmark::DoNotOptimize(scene.ticks);
}

// The baseline for the other frame figures: 20 planes and 20 legs still exist, but carry no
// animator or source.
void BM_EmptyFrame(benchmark::State& state) {
    runFrames(state, false, false);
}
void BM_FrameWith20Animators(benchmark::State& state) {
    runFrames(state, true, false);
}
void BM_FrameWith20Sources(benchmark::State& state) {
    runFrames(state, false, true);
}
void BM_FrameWith20AnimatorsAnd20Sources(benchmark::State& state) {
    runFrames(state, true, true);
}

// No frames run inside the timed loop, so the time is that of the mix calls alone.
void BM_MixOneSecondOf20Voices(benchmark::State& state) {
    Runtime rt;
    Scene scene;
    build(scene, false, true);
    AudioMixer& mixer = rt.subsystem<AudioMixer>();
    mixer.setOutputAttached(true);
    rt.advanceFrames(2, kFrame); // hand the voices over
    constexpr int kRate = 48000, kBlock = 512;
    std::vector<float> buffer(kBlock * 2);
    long long seconds = 0;
    const long long before = bench::g_allocations.load();
    for (auto _ : state) {
        // 48000 is not a multiple of 512: the loop makes 94 calls, 48128 sample frames, slightly
        // over one second.
        for (int done = 0; done < kRate; done += kBlock)
            mixer.mix(buffer.data(), kBlock, 2, kRate);
        benchmark::DoNotOptimize(buffer.data());
        ++seconds;
    }
    const long long allocations = bench::g_allocations.load() - before;
    state.counters["voices"] = mixer.voiceCount();
    state.counters["allocs_per_second"] = static_cast<double>(allocations) / static_cast<double>(seconds);
    mixer.setOutputAttached(false);
}

// Tweens and a spline follower ride along too, as the finish and the automatic landing use them.
void BM_FrameWith20TweensAndFollowers(benchmark::State& state) {
    Runtime rt;
    auto& pathObject = GameObject::create("Path");
    // One path serves all 20 followers, which are given its address.
    auto& path = pathObject.addComponent<SplinePath>();
    path.setPoints({{0, 100, 0}, {200, 80, 400}, {0, 40, 800}, {-200, 0, 1200}});
    path.setClosed(true);
    for (int i = 0; i < kCount; ++i) {
        auto& plane = GameObject::create("Plane");
        auto& tween = plane.addComponent<TweenAnimation>();
        tween.move({0, 0, 50}, 1.0f).rotate({0, 90, 0}, 1.0f).together().wait(0.5f).setLoop(true);
        auto& f = plane.addComponent<SplineFollower>();
        f.setPath(&path);
        f.setFollowSpeed(90.0f);
        f.setLoop(true);
    }
    rt.advanceFrames(120, kFrame);
    long long frame = 0;
    const long long before = bench::g_allocations.load();
    for (auto _ : state) {
        rt.runFrame(kFrame);
        ++frame;
    }
    // The right side is evaluated first, so the allocation count is read before the new counter
    // entry is made.
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(frame);
}

} // namespace

BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_FrameWith20Animators);
BENCHMARK(BM_FrameWith20Sources);
BENCHMARK(BM_FrameWith20AnimatorsAnd20Sources);
BENCHMARK(BM_FrameWith20TweensAndFollowers);
BENCHMARK(BM_MixOneSecondOf20Voices)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
