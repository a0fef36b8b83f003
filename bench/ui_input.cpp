// A UI frame as the game has it: a HUD canvas of ~60 graphics (buttons with labels, a slider,
// steering buttons, a joystick, labels) over a pause canvas, tilt steering, a pilot reading
// five package inputs every physics step, a finger working the joystick, the mouse dragging
// the slider and clicking a button, and the renderer's draw-list pass. Goal: no heap
// allocation per frame in steady state.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/InputControlsBuilder.h"
#include "engine/input/OnScreenAxes.h"
#include "engine/input/TiltInput.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDrawList.h"

using namespace engine;

namespace {
// Reads the steering and button inputs on the physics step and adds them to `sum`, so the lookups
// are part of the frame's cost.
struct Pilot : Behaviour {
    float sum = 0;
    void onFixedUpdate() override {
        sum += OnScreenAxes::getAxis("Horizontal1") + OnScreenAxes::getAxis("Vertical1") +
               VirtualInput::getAxis("Mouse X") + VirtualInput::getAxis("Horizontal1") +
               VirtualInput::getAxis("Vertical") + (VirtualInput::getButton("Fire1") ? 1.0f : 0.0f);
    }
};

// Builds both canvases in its constructor, so a `Runtime` must exist first. The button and slider
// listeners capture `this`, so the object has to stay at its address while frames run.
struct Hud {
    int graphics = 0;
    int clicks = 0;
    float sliderSum = 0;

    Hud() {
        // `feed` gives its pointer positions in pixels of this screen size; another size would
        // make them miss the controls.
        Input::setScreenSize(1920, 1080);
        Canvas& pause = UiBuilder::canvas("Pause", 0);
        GameObject& pausePanel = UiBuilder::image(pause.gameObject(), "Panel",
                                                  UiPlacement::fill(200, 100, 200, 100), Color(0, 0, 0, 0.6f))
                                     .gameObject();
        pausePanel.addComponent<CanvasGroup>().setAlpha(0.8f);
        UiBuilder::button(pausePanel, "Resume", UiPlacement::centered({0, 60}, {300, 90}), "Resume");
        UiBuilder::button(pausePanel, "Menu", UiPlacement::centered({0, -60}, {300, 90}), "Menu");

        Canvas& hud = UiBuilder::canvas("HUD", 10);
        GameObject& root = hud.gameObject();
        GameObject& top = UiBuilder::element(root, "TopBar", UiPlacement::fill(0, 620, 0, 0)).gameObject();
        for (int i = 0; i < 6; ++i)
            UiBuilder::text(top, "Label" + std::to_string(i),
                            UiPlacement::at({0, 0.5f}, {20.0f + 200 * i, 0}, {180, 60}), "00:00", 32,
                            TextAnchor::MiddleLeft);
        GameObject& grid =
            UiBuilder::element(root, "Grid", UiPlacement::centered({0, 80}, {900, 300})).gameObject();
        for (int i = 0; i < 20; ++i) {
            // Five columns 180 units apart and four rows 70 apart. Button 2 is at (0, 105) in a
            // grid raised by 80, so it lies 185 units above the centre: 540 + 185 * 1.5 = 817.5
            // pixels, where `feed` clicks.
            float x = -360.0f + 180.0f * static_cast<float>(i % 5),
                  y = 105.0f - 70.0f * static_cast<float>(i / 5);
            // Only these grid buttons count clicks; the pause buttons get no listener.
            UiBuilder::button(grid, "B" + std::to_string(i), UiPlacement::centered({x, y}, {160, 60}),
                              std::to_string(i + 1), [this] { ++clicks; });
        }
        // 400 units wide is 600 pixels, centred on 960, which gives the 660 to 1260 span that
        // `feed` drags across.
        Slider& s =
            UiBuilder::slider(root, "Power", UiPlacement::at({0.5f, 0}, {0, 150}, {400, 40}), 0, 1, 0.5f);
        s.onValueChanged.addListener([this](float v) { sliderSum += v; });
        // Left and Right drive the same axis with opposite signs, as do Up and Down below.
        InputControlsBuilder::holdButton(root, "Left", UiPlacement::at({0, 0}, {40, 40}, {110, 110}),
                                         "Horizontal1", -1);
        InputControlsBuilder::holdButton(root, "Right", UiPlacement::at({0, 0}, {170, 40}, {110, 110}),
                                         "Horizontal1", 1);
        InputControlsBuilder::holdButton(root, "Up", UiPlacement::at({0, 0}, {105, 170}, {110, 110}),
                                         "Vertical1", 1);
        InputControlsBuilder::holdButton(root, "Down", UiPlacement::at({0, 0}, {105, 300}, {110, 110}),
                                         "Vertical1", -1);
        InputControlsBuilder::touchButton(root, "Brake", UiPlacement::at({1, 0}, {-300, 40}, {110, 110}),
                                          "Fire1");
        InputControlsBuilder::touchAxisButton(
            root, "ThrottleUp", UiPlacement::at({1, 0}, {-300, 170}, {110, 110}), "Vertical", 1);
        InputControlsBuilder::touchAxisButton(
            root, "ThrottleDown", UiPlacement::at({1, 0}, {-300, 300}, {110, 110}), "Vertical", -1);
        InputControlsBuilder::joystick(root, "Stick", UiPlacement::at({1, 0}, {-40, 40}, {200, 200}));
        GameObject::create("Tilt").addComponent<TiltInput>();
        GameObject::create("Pilot").addComponent<Pilot>();
    }
};

// One frame of an eight-frame cycle of pointer work. Screen positions on 1920x1080 (1.5
// pixels per unit): joystick centre (1710, 210), "Left" (142, 142), slider from x 660 to 1260
// at y 255, button "B2" at (960, 817.5).
void feed(int f) {
    // Phase 7 has no touches down, so both fingers can begin again cleanly in the next cycle.
    int k = f % 8;
    // Finger 1 moves 20 pixels right and 10 up per frame, from (1730, 220) in phase 1 to (1810,
    // 260) in phase 5, and lifts there in phase 6.
    if (k == 0)
        Input::touchBegan(1, {1710, 210});
    else if (k < 6)
        Input::touchMoved(1,
                          {1710.0f + 20.0f * static_cast<float>(k), 210.0f + 10.0f * static_cast<float>(k)});
    else if (k == 6)
        Input::touchEnded(1, {1810, 260});
    // Finger 2 holds "Left" from phase 2 until phase 5 while finger 1 is still on the joystick, so
    // two touches are handled at once.
    if (k == 2)
        Input::touchBegan(2, {142, 142});
    else if (k == 5)
        Input::touchEnded(2, {142, 142});
    // Phases 0 to 5 drag from x 660 to 1160 with the button down; phase 6 releases at 1260. Phase
    // 7 ignores this position.
    Vector2 slider{660.0f + 100.0f * static_cast<float>(k), 255.0f};
    if (k <= 5)
        Input::setMouse(slider, 1);
    else if (k == 6)
        Input::setMouse(slider, 0);
    else {
        // Press and release both come before the next `runFrame`, so the button is already up when
        // the frame runs. The click counter shows whether such a click is noticed.
        Input::setMouse({960, 817.5f}, 1); // a click between two frames
        Input::setMouse({960, 817.5f}, 0);
    }
    // The roll swings by 0.3 radians either way, about once in 63 frames, so it drifts against the
    // eight-frame pointer cycle. The vector keeps a length of about 0.99 at every angle.
    float a = 0.3f * std::sin(static_cast<float>(f) * 0.1f);
    Input::setAcceleration({std::sin(a) * 0.7f, -std::cos(a) * 0.7f, -0.7f});
}
} // namespace

// Times input, the runtime's frame and the draw-list pass together. `f` carries on from the
// warm-up into the timed loop, so no touch or drag is cut off halfway.
static void BM_UiFramePressDragTilt(benchmark::State& state) {
    Runtime rt;
    Hud hud;
    UiDrawList renderPass;
    int f = 0;
    // 32 frames are four full pointer cycles, so every press, drag and release has happened before
    // counting begins.
    for (int i = 0; i < 32; ++i) { // starts, first growth of every buffer
        feed(f++);
        rt.runFrame(1.0 / 60.0);
        renderPass.rebuild();
    }
    hud.graphics = static_cast<int>(renderPass.items().size());
    // Read after the warm-up, which keeps the allocations of scene building and first buffer
    // growth out of the result.
    long long before = bench::g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        feed(f++);
        rt.runFrame(1.0 / 60.0);
        renderPass.rebuild();
        benchmark::DoNotOptimize(renderPass.items().data());
        ++frames;
    }
    // An average, so rare allocations show as a fraction: 3 in 1000 frames give 0.003.
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(frames);
    state.counters["graphics"] = hud.graphics;
    // Both `clicks` and `f` include the warm-up. With one click per cycle, 80 frames hold 10
    // clicks, and 8 * 10 / 80 gives 1.
    state.counters["clicks_per_8_frames"] = 8.0 * hud.clicks / static_cast<double>(f);
}
BENCHMARK(BM_UiFramePressDragTilt)->Unit(benchmark::kMicrosecond);

// Times the draw-list pass alone: no input is fed and no frame runs inside the loop, so each pass
// walks the same unchanged UI.
static void BM_UiDrawListRebuild(benchmark::State& state) {
    Runtime rt;
    Hud hud;
    // One frame lets the new objects start before the list is first built from them.
    rt.runFrame(1.0 / 60.0);
    UiDrawList list;
    // A first pass outside the count, so the list's initial growth is not charged to the timed
    // passes.
    list.rebuild();
    long long before = bench::g_allocations.load();
    long long passes = 0;
    for (auto _ : state) {
        list.rebuild();
        benchmark::DoNotOptimize(list.items().data());
        ++passes;
    }
    state.counters["allocs_per_pass"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(passes);
    state.counters["graphics"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_UiDrawListRebuild)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
