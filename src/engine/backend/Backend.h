#pragma once
// What a platform must provide for the runtime to run on it: the whole list, in one place.
// platform/sdl (a window, GL, sound, keyboard, mouse, touch and pads) and platform/headless
// (nothing: a simulated clock, no picture, no sound; the null backend of every test and bot)
// implement it. The frame loop that drives a backend is the same for all of them (runFrames).
//
//   start and stop    open() brings up what the backend drives and installs it in the runtime:
//                     its Device (Device::install), its renderer (RenderSystem::setBackend),
//                     its audio out (pulling the AudioMixer). close() takes all of it back.
//   clock and events  pollEvents() feeds what the machine reported since the last frame as
//                     raw input (keys, pointer, touches, pads, tilt) into Input; keys and pad
//                     controls become the game's axes through Input's one binding table.
//                     waitForNextFrame() paces the loop and says how long the frame took.
//   render target     renderTargetSize() is the size the next frame is drawn at (0 x 0: there
//                     is nothing to draw into); present() shows the frame just drawn.
//   pause and quit    pollEvents() sends the application pause when the program loses the
//                     player (focus lost, minimised, sent to the background) and ends it when
//                     they come back; closing the window asks the runtime to quit.
//
// A backend that lacks a piece implements it as nothing (headless: no events, no target, no
// sound) rather than leaving it out, so the loop never asks what kind of backend it has.
#include <functional>
#include <string>

namespace engine {

class Runtime;

class Backend {
  public:
    virtual ~Backend() = default;

    // Start and stop. open() returns false (logged) when the backend cannot start here (no
    // display); it then leaves nothing open and the runtime as it found it.
    virtual bool open(Runtime& rt) = 0;
    virtual void close() = 0;

    // Clock and events.
    virtual void pollEvents() = 0;
    // Waits until the next frame is due and returns the seconds the frame just ended took:
    // the step of the next frame.
    virtual double waitForNextFrame() = 0;

    // Render target.
    virtual void renderTargetSize(int& width, int& height) const = 0;
    virtual void present() = 0;
    // Writes the next presented frame to `path` as a PNG and then tells `done` whether it
    // could; a backend that draws nothing says no at once.
    virtual void takeScreenshot(std::string path, std::function<void(bool written)> done) {
        if (done) done(false);
    }

    // The program's exit status once the loop has ended (a windowed run with --screenshot
    // that could not write its picture reports 1).
    virtual int exitStatus() const { return 0; }
};

// The frame loop: events, the runtime's frame, present, pace. Runs until the runtime is asked
// to quit or `frames` frames have run (negative: no limit); returns the number run. The first
// frame steps by `firstStep` seconds.
long long runFrames(Runtime& rt, Backend& backend, long long frames, double firstStep = 1.0 / 60.0);
// One frame of that loop without the present and the pacing (render tests capture between).
void runOneFrame(Runtime& rt, Backend& backend, double dt);

} // namespace engine
