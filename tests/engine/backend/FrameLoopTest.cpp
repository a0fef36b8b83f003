// The one frame loop every backend runs under: what it asks of the backend, in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {

// A backend that writes down every call; it asks to quit after `quitAfter` frames.
class ScriptedBackend : public Backend {
  public:
    std::vector<std::string> calls;
    // Zero means there is nothing to draw into, so a test has to set both before frames are
    // rendered.
    int width = 0, height = 0;
    // What each wait reports as the measured time, in seconds; it becomes the step of the
    // following frame.
    double step = 0.02;

    // Nothing to open or close: the tests hand the backend straight to runFrames.
    bool open(Runtime&) override { return true; }
    void close() override {}
    void pollEvents() override { calls.push_back("events"); }
    double waitForNextFrame() override {
        calls.push_back("wait");
        return step;
    }
    // Not written to the call list, so the expected sequences hold only events, present and wait.
    void renderTargetSize(int& w, int& h) const override {
        w = width;
        h = height;
    }
    void present() override { calls.push_back("present"); }
};

class FrameProbe : public Behaviour {
  public:
    std::vector<float> steps;
    std::vector<bool> rendering;
    // The step count is at least 1 when compared, so -1 means never quit.
    int quitAt = -1;
    void onUpdate() override {
        steps.push_back(Time::unscaledDeltaTime());
        rendering.push_back(Runtime::current().rendering());
        // The current frame is already counted, so quitAt = 2 asks during the second update.
        if (int(steps.size()) == quitAt) Runtime::current().requestQuit();
    }
};

class FrameLoopTest : public ::testing::Test {
  protected:
    Runtime rt;
    ScriptedBackend backend;
    // Needs rt to exist first, since the object is created in the current runtime; keep the order
    // of these members.
    FrameProbe& probe = GameObject::create("Probe").addComponent<FrameProbe>();
};

} // namespace

TEST_F(FrameLoopTest, EventsComeBeforeTheFrameAndTheNextStepIsWhatTheWaitMeasured) {
    // The given 0.01 is used for the first frame only, as no wait has been measured yet; the later
    // frames get the backend's 0.02.
    EXPECT_EQ(runFrames(rt, backend, 3, 0.01), 3);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"events", "present", "wait", "events", "present",
                                                       "wait", "events", "present", "wait"}));
    ASSERT_EQ(probe.steps.size(), 3u);
    EXPECT_FLOAT_EQ(probe.steps[0], 0.01f);
    EXPECT_FLOAT_EQ(probe.steps[1], 0.02f);
    EXPECT_FLOAT_EQ(probe.steps[2], 0.02f);
}

TEST_F(FrameLoopTest, AQuitRequestedInAFrameEndsTheLoopAfterIt) {
    probe.quitAt = 2;
    // A frame count of -1 sets no limit, so the loop ends only through the quit. The frame that
    // asked is finished and counted, hence 2.
    EXPECT_EQ(runFrames(rt, backend, -1), 2);
    EXPECT_EQ(probe.steps.size(), 2u);
}

TEST_F(FrameLoopTest, DrawsOnlyWhenThereIsATargetOfItsSize) {
    runFrames(rt, backend, 1);
    backend.width = 640;
    backend.height = 360;
    runFrames(rt, backend, 1);
    EXPECT_EQ(probe.rendering, (std::vector<bool>{false, true}));
    EXPECT_EQ(rt.subsystem<RenderSystem>().targetWidth(), 640);
    EXPECT_EQ(rt.subsystem<RenderSystem>().targetHeight(), 360);
    // One side of zero is enough to stop drawing, though the width is still 640.
    backend.height = 0; // minimised
    runFrames(rt, backend, 1);
    EXPECT_FALSE(probe.rendering.back());
}
