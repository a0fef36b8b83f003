/*
 * Plays the part of the audio device: sources are started on the main thread, a frame is run, and
 * buffers are then pulled from the mixer and compared with values worked out by hand. The frame in
 * between matters, because play, stop and mute reach the mixer's voices there, and because device
 * progress comes back to the sources there. While an output is marked as attached, a source's time
 * follows the samples pulled and not the frames run. One test does the pulling on a second thread,
 * and the last checks audio settings made before a runtime has a mixer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRate = 48000;

// Takes the absolute value, so a negative swing counts like a positive one; an empty buffer gives
// 0.
float peak(const std::vector<float>& v) {
    float m = 0.0f;
    for (float x : v)
        m = std::max(m, std::fabs(x));
    return m;
}

class AudioMixerTest : public ::testing::Test {
  protected:
    // Must stay the first member: members are initialised in declaration order, and the mixer
    // reference below is fetched from this runtime.
    Runtime rt;
    AudioMixer& mixer = rt.subsystem<AudioMixer>();
    // One second of a constant 0.5. Resampling a constant from 44100 to 48000 leaves it unchanged,
    // so the expected mixes depend on volumes alone.
    std::shared_ptr<AudioClip> dc = AudioClip::fromSamples("dc", std::vector<float>(44100, 0.5f), 44100);

    AudioSource& makeSource(std::shared_ptr<AudioClip> clip, bool loop) {
        // The batch closes when this function returns, so the source is enabled only after its
        // clip, loop and play-on-awake settings are in place.
        BuildBatch batch;
        auto& s = GameObject::create("Speaker").addComponent<AudioSource>();
        s.setClip(std::move(clip));
        s.setLoop(loop);
        s.setPlayOnAwake(false);
        return s;
    }
    std::vector<float> pull(int frames, int channels = 2) {
        // The 7.0 fill lies outside the mixer's output range, so a sample that mix() failed to
        // write would show up in the checks. Samples are interleaved: 256 frames in stereo make
        // 512 floats.
        std::vector<float> out(static_cast<size_t>(frames * channels), 7.0f);
        mixer.mix(out.data(), frames, channels, kRate);
        return out;
    }
};

} // namespace

TEST_F(AudioMixerTest, MixSumsVoicesWithVolumesAndSilencesUnderThePause) {
    AudioSource& a = makeSource(dc, true);
    AudioSource& b = makeSource(dc, true);
    a.play();
    b.play();
    b.setVolume(0.5f);
    rt.runFrame(kFrame); // hands the voices over
    auto out = pull(256);
    // Source a gives 0.5 and source b gives 0.5 * 0.5 = 0.25, together 0.75. Indices 10 and 11 are
    // the two channels of frame 5.
    EXPECT_NEAR(out[10], 0.75f, 1e-5f);
    EXPECT_NEAR(out[11], 0.75f, 1e-5f) << "a mono clip feeds both channels";

    // The listener volume is expected to act on the very next pull, with no frame in between: 0.75
    // * 0.5 = 0.375.
    AudioListener::setVolume(0.5f);
    EXPECT_NEAR(pull(64)[0], 0.375f, 1e-5f);
    b.setMute(true);
    // Unlike the listener volume, the mute is given a frame to reach the voice. What is left is
    // source a at 0.5 * 0.5 = 0.25.
    rt.runFrame(kFrame);
    EXPECT_NEAR(pull(64)[0], 0.25f, 1e-5f);

    AudioListener::setPause(true);
    EXPECT_EQ(peak(pull(256)), 0.0f) << "paused: silence, and the buffer is overwritten";
    AudioListener::setPause(false);
    EXPECT_GT(peak(pull(256)), 0.0f);

    a.stop();
    b.stop();
    // Stopping is a source change too, so the voices are dropped from the mix by this frame.
    rt.runFrame(kFrame);
    EXPECT_EQ(peak(pull(256)), 0.0f);
}

TEST_F(AudioMixerTest, LoudMixIsClampedAndBadRequestsAreHarmless) {
    for (int i = 0; i < 4; ++i)
        makeSource(dc, true).play();
    rt.runFrame(kFrame);
    // Four voices of 0.5 add up to 2.0, which must come out as exactly 1.0.
    EXPECT_EQ(peak(pull(128)), 1.0f);
    // Nothing can be read back here; the check is that a null buffer does not bring the test down.
    mixer.mix(nullptr, 128, 2, kRate);
    // Filled with 3.0 so that the zero peak proves silence was written, not that the buffer was
    // left alone.
    std::vector<float> out(4, 3.0f);
    mixer.mix(out.data(), 2, 2, 0); // no rate: silence
    EXPECT_EQ(peak(out), 0.0f);
}

TEST_F(AudioMixerTest, WithAnOutputAttachedTheDeviceClockDrivesPlayback) {
    mixer.setOutputAttached(true);
    // Half a second long and not looping, so the two seconds of frames below would end it four
    // times over if frames still moved it.
    AudioSource& s = makeSource(AudioClip::tone("t", 300.0f, 0.5f), false);
    s.play();
    rt.advanceSeconds(2.0, kFrame); // frames alone move nothing now
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);

    // 48000 / 4 = 12000 frames at 48000 per second are 0.25 s. The source shows the new position
    // only after the frame that follows.
    pull(kRate / 4); // a quarter second pulled by the device
    rt.runFrame(kFrame);
    EXPECT_NEAR(s.time(), 0.25f, 0.001f);
    // Another 0.5 s brings the total to 0.75 s, past the clip's 0.5 s end.
    pull(kRate / 2);
    rt.runFrame(kFrame);
    EXPECT_FALSE(s.isPlaying()) << "the device played it to its end";

    // A restart on the main thread wins over what the device reports for the old playback.
    s.play();
    rt.runFrame(kFrame);
    // The device is now 0.1 s into the playback. The second play() comes before a frame has picked
    // that up, so the stale position must not overwrite the restarted time of 0.
    pull(kRate / 10);
    s.play();
    rt.runFrame(kFrame);
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioMixerTest, ResamplesToTheDeviceRateAndFollowsPitch) {
    mixer.setOutputAttached(true);
    // A ramp at 24 kHz: read at 48 kHz every value appears on every other output frame.
    std::vector<float> ramp(2400);
    // Neighbouring values differ by 1/4800, about 0.0002, far more than the 1e-6 tolerance, so
    // reading the wrong sample fails. The largest, 2399/4800, stays below 0.5 and is never
    // clamped.
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i) / 4800.0f;
    AudioSource& s = makeSource(AudioClip::fromSamples("ramp", ramp, 24000), false);
    s.play();
    rt.runFrame(kFrame);
    // Output frame n reads clip position n * 24000 / 48000. Frame 2 falls on sample 1, and frame 3
    // on 1.5, halfway between samples 1 and 2, hence the average.
    auto out = pull(8, 1);
    EXPECT_NEAR(out[2], ramp[1], 1e-6f);
    EXPECT_NEAR(out[3], (ramp[1] + ramp[2]) / 2, 1e-6f);
    s.setPitch(2.0f);
    s.play();
    rt.runFrame(kFrame);
    // 2400 output frames at half the rate and twice the pitch cover 2400 clip frames, exactly the
    // whole ramp.
    pull(kRate / 20); // at pitch 2 a 0.1 s clip lasts 0.05 s
    rt.runFrame(kFrame);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioMixerTest, CallbackThreadRunsAgainstTheMainThread) {
    mixer.setOutputAttached(true);
    std::vector<AudioSource*> sources;
    // Odd indices loop and even ones end after 0.2 s, so voices finish by themselves while others
    // keep going.
    for (int i = 0; i < 8; ++i)
        sources.push_back(&makeSource(AudioClip::tone("t", 200.0f + 50.0f * i, 0.2f), i % 2));
    // These are shared between the two threads, hence atomic; everything else the device thread
    // touches apart from the mixer is its own buffer.
    std::atomic<bool> done{false};
    std::atomic<int> pulls{0};
    std::atomic<int> outOfRange{0};
    std::thread device([&] {
        std::vector<float> buf(512 * 2);
        while (!done.load()) {
            mixer.mix(buf.data(), 512, 2, kRate);
            // Written as a negated range test so that a NaN, which fails both comparisons, is
            // counted as out of range too.
            for (float x : buf)
                if (!(x >= -1.0f && x <= 1.0f)) outOfRange.fetch_add(1);
            pulls.fetch_add(1);
            std::this_thread::yield();
        }
    });
    // The strides 3, 7 and 11 keep shifting against each other, so starts, one-shots and stops
    // fall together in changing mixtures.
    for (int frame = 0; frame < 300; ++frame) {
        AudioSource& s = *sources[static_cast<size_t>(frame) % sources.size()];
        if (frame % 3 == 0) s.play();
        if (frame % 7 == 0) s.playOneShot(AudioClip::click());
        if (frame % 11 == 0) s.stop();
        // Runs at frames 0, 50, 100, 150, 200 and 250, so six of the eight sources go and two
        // remain; the modulo above never meets an empty list. The pointer is dropped before
        // runFrame carries out the deferred destruction.
        if (frame % 50 == 0) {
            GameObject::destroy(&sources.back()->gameObject());
            sources.pop_back();
        }
        rt.runFrame(kFrame);
    }
    // The 300 frames may finish before the device thread has been scheduled much, so wait until at
    // least ten buffers were really mixed.
    while (pulls.load() < 10)
        std::this_thread::yield();
    // The flag has to be set before join(), or the device loop would never end. The join comes
    // before the output is detached and before the locals captured by reference go away.
    done = true;
    device.join();
    mixer.setOutputAttached(false);
    EXPECT_EQ(outOfRange.load(), 0);
}

namespace {
struct CallOnce : Behaviour {
    std::function<void()> fn;
    void onUpdate() override {
        // The exchange empties fn before the call, so later updates do nothing, while the
        // temporary keeps the callable alive until it returns.
        if (fn) std::exchange(fn, nullptr)();
    }
};
} // namespace

// The first audio call of a runtime may come from inside a frame (a button handler); the
// mixer is then made at the start of the next frame, and nothing asked for is lost.
TEST(AudioMixerFirstUseTest, CallsFromInsideAFrameBeforeAnyMixerExistsAreKept) {
    {
        // The inner scope ends this runtime before the next one is created.
        Runtime rt;
        bool pausedRightAway = false;
        auto clip = AudioClip::tone("t", 440.0f, 1.0f);
        GameObject::create("Caller").addComponent<CallOnce>().fn = [&] {
            AudioListener::setPause(true);
            AudioListener::setVolume(0.25f);
            // Read back inside the same call, while no mixer exists yet: the setting must already
            // be visible.
            pausedRightAway = AudioListener::pause();
            // Play-on-awake is left at its default here, and the source is expected to be playing
            // later without any call to play().
            BuildBatch batch;
            auto& s = GameObject::create("Speaker").addComponent<AudioSource>();
            s.setClip(clip);
        };
        rt.runFrame(kFrame);
        EXPECT_TRUE(pausedRightAway);
        // The first frame only ran the handler; the mixer appears with this second one and has to
        // take over the pause, the volume and the source.
        rt.runFrame(kFrame);
        AudioMixer* m = rt.findSubsystem<AudioMixer>();
        // Must be an ASSERT, as the lines below dereference m.
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->paused());
        EXPECT_FLOAT_EQ(m->masterVolume(), 0.25f);
        EXPECT_EQ(m->sourceCount(), 1);
        // A source held by the listener's pause still counts as playing.
        EXPECT_TRUE(GameObject::find("Speaker")->getComponent<AudioSource>()->isPlaying());
    }
    {
        Runtime rt;
        GameObject::create("Caller").addComponent<CallOnce>().fn = [] { AudioListener::setPause(true); };
        // Just one frame, so this runtime ends with a pause asked for and no later frame to hand
        // it to a mixer.
        rt.runFrame(kFrame);
    }
    // Neither the 0.25 volume nor the pauses of the earlier runtimes may leak into a new one.
    Runtime fresh;
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}
