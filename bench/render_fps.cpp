// Frames per second of the GL renderer at 1280x720 (software GL under a virtual display) for a
// scene the size of a level: ~30k-triangle terrain, an aircraft, twenty buildings, a runway,
// seen from the flight camera behind the aircraft. Goal: >= 60 fps, <= 60k triangles a frame.
// Run it through bench/render_fps.sh (it starts Xvfb); the counters give fps and triangles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "content/aircraft/AircraftBuilder.h"
#include "content/flightrange/FlightRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "platform/sdl/WindowedPlatform.h"

using namespace engine;

namespace {

platform::WindowedOptions benchOptions() {
    platform::WindowedOptions o;
    o.window.width = 1280;
    o.window.height = 720;
    o.uncapped = true; // measure the renderer, not the pacing
    o.audio = false;
    o.probeNetwork = false;
    return o;
}

void buildLevelSizedScene() {
    RenderSettings::reset();
    RenderSettings::setSkybox(Material::sky(SkyKind::Day));
    GameObject::create("Sun").addComponent<Light>().transform().setRotation(Quaternion::euler(50, -30, 0));

    // 122 x 122 cells: 29,768 triangles over 4 km, rolling hills around a flat middle.
    auto terrain = MeshGenerator::planeGrid(4000, 4000, 122, 122, [](float x, float z) {
        float d = std::sqrt(x * x + z * z);
        float hills = 40 * std::sin(x * 0.004f) * std::cos(z * 0.005f) + 25 * std::sin((x + z) * 0.011f);
        return d < 500 ? 0.0f : std::max(0.0f, hills * std::min(1.0f, (d - 500) / 400));
    });
    GameObject::create("Terrain").addComponent<MeshRenderer>(
        terrain, Material::create("Grass", Color::rgb8(96, 160, 72)));
    auto& runway = GameObject::create("Runway");
    runway.transform().setPosition({0, 0.05f, 600});
    runway.addComponent<MeshRenderer>(MeshGenerator::box({45, 0.1f, 1800}),
                                      Material::create("Asphalt", Color::rgb8(70, 72, 78)));

    auto walls = Material::create("Walls", Color::rgb8(226, 208, 180));
    auto roofs = Material::create("Roofs", Color::rgb8(170, 70, 50));
    auto block = MeshGenerator::box({1, 1, 1});
    auto roof = MeshGenerator::extrusion({{-0.55f, 0}, {0.55f, 0}, {0, 0.45f}}, 1.05f);
    for (int i = 0; i < 20; ++i) {
        float x = (i % 5 - 2) * 40.0f + 120.0f, z = (i / 5) * 45.0f + 200.0f;
        float h = 8.0f + float((i * 7) % 5) * 4.0f;
        auto& b = GameObject::create("Building");
        b.transform().setPosition({x, h * 0.5f, z});
        b.transform().setLocalScale({18, h, 22});
        b.addComponent<MeshRenderer>(block, walls);
        auto& r = GameObject::create("Roof", &b);
        r.transform().setLocalPosition({0, 0.5f, 0});
        r.addComponent<MeshRenderer>(roof, roofs);
    }

    content::BuiltAircraft plane =
        content::AircraftBuilder::build(1, nullptr, content::AircraftRole::Display);
    plane.root->transform().setPosition({0, 60, 300});

    auto& cam = GameObject::create("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>().setFarClipPlane(3000);
    cam.transform().setPosition({0, 66, 282});
    cam.transform().lookAt({0, 58, 400});

    Canvas& hud = UiBuilder::canvas("HUD");
    UiBuilder::text(hud.gameObject(), "Speed", UiPlacement::at({0, 1}, {20, -20}, {300, 60}), "SPEED 120", 36,
                    TextAnchor::UpperLeft);
    UiBuilder::text(hud.gameObject(), "Alt", UiPlacement::at({1, 1}, {-20, -20}, {300, 60}), "ALT 60", 36,
                    TextAnchor::UpperRight);
}

void runFrames(benchmark::State& state, Runtime& rt) {
    platform::WindowedPlatform win(benchOptions());
    if (!win.open(rt)) {
        state.SkipWithError("no display (run under xvfb-run, see bench/render_fps.sh)");
        return;
    }
    for (int i = 0; i < 10; ++i) { // uploads, shader compiles, first layout
        win.step(1.0 / 60.0);
        win.present();
    }
    uint64_t triangles = 0, frames = 0, draws = 0;
    for (auto _ : state) {
        win.step(1.0 / 60.0);
        win.present();
        triangles += win.stats().triangles;
        draws += win.stats().drawCalls;
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["triangles_per_frame"] = frames ? double(triangles) / double(frames) : 0;
    state.counters["draw_calls"] = frames ? double(draws) / double(frames) : 0;
    win.close();
}

} // namespace

static void BM_LevelSizedSceneFlightCamera(benchmark::State& state) {
    Runtime rt;
    buildLevelSizedScene();
    runFrames(state, rt);
}
BENCHMARK(BM_LevelSizedSceneFlightCamera)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

static void BM_FlightRangeScene(benchmark::State& state) {
    Runtime rt;
    RenderSettings::reset();
    content::registerFlightRange(rt.scenes());
    rt.scenes().loadScene(content::kFlightRangeSceneName);
    runFrames(state, rt);
}
BENCHMARK(BM_FlightRangeScene)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
// The machine's limit: one lit, opaque layer over the whole 1280x720 picture, nothing else
// (no sky, no UI). A level's frame cannot cost less than the layers of pixels it draws.
static void BM_FullScreenFill(benchmark::State& state) {
    Runtime rt;
    RenderSettings::reset();
    GameObject::create("Sun").addComponent<Light>().transform().setRotation(Quaternion::euler(50, -30, 0));
    GameObject::create("Wall").addComponent<MeshRenderer>(MeshGenerator::box({400, 400, 1}),
                                                          Material::create("Wall", Color::rgb8(96, 160, 72)));
    auto& cam = GameObject::create("Main Camera");
    cam.addComponent<Camera>().setClearFlags(CameraClearFlags::SolidColor);
    cam.transform().setPosition({0, 0, -20});
    cam.transform().lookAt({0, 0, 0});
    runFrames(state, rt);
}
BENCHMARK(BM_FullScreenFill)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_MAIN();
