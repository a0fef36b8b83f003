/*
 * Checks playback as a game script sees it, with no output attached, so running frames is what
 * moves a source forward. Each test sets up sources through the fixture, advances the runtime in
 * steps of 1/60 s and reads back time() and isPlaying(). Starting, stopping, pausing and disabling
 * show at once, whereas progress and the natural end of a clip need frames. The expected times
 * follow from clip length, pitch and the time spent paused.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class AudioSourceTest : public ::testing::Test {
  protected:
    Runtime rt;
    std::shared_ptr<AudioClip> twoSeconds = AudioClip::tone("two", 440.0f, 2.0f);
    std::shared_ptr<AudioClip> oneSecond = AudioClip::tone("one", 440.0f, 1.0f);

    // Built as a scene builder builds: configured first, enabled when the batch closes.
    AudioSource& makeSource(std::shared_ptr<AudioClip> clip, bool loop = false, bool playOnAwake = false) {
        BuildBatch batch;
        auto& go = GameObject::create("Speaker");
        auto& s = go.addComponent<AudioSource>();
        s.setClip(std::move(clip));
        s.setLoop(loop);
        s.setPlayOnAwake(playOnAwake);
        return s;
    }
};

} // namespace

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceWhereItWasAndResumesFromThere) {
    AudioSource& once = makeSource(twoSeconds);
    AudioSource& looping = makeSource(oneSecond, true);
    once.play();
    looping.play();
    rt.advanceSeconds(0.5, kFrame);
    // The 0.02 tolerance is slightly more than one frame, 1/60 or about 0.0167 s, so being one
    // step early or late is accepted.
    EXPECT_NEAR(once.time(), 0.5f, 0.02f);
    EXPECT_NEAR(looping.time(), 0.5f, 0.02f);

    AudioListener::setPause(true);
    EXPECT_TRUE(AudioListener::pause());
    // Compared almost exactly below, without the one-frame tolerance: a paused source must not
    // move by even a single step.
    const float heldOnce = once.time(), heldLoop = looping.time();
    rt.advanceSeconds(3.0, kFrame); // longer than either clip
    EXPECT_FLOAT_EQ(once.time(), heldOnce);
    EXPECT_FLOAT_EQ(looping.time(), heldLoop);
    EXPECT_TRUE(once.isPlaying()) << "held by the pause, not stopped";

    AudioListener::setPause(false);
    // Moves the source from 0.5 to 1.5 s. The looping clip of one second wraps meanwhile, so only
    // the other one is compared.
    rt.advanceSeconds(1.0, kFrame);
    EXPECT_NEAR(once.time(), heldOnce + 1.0f, 0.02f);
    EXPECT_TRUE(once.isPlaying());
    // 0.5 + 1.0 + 0.6 = 2.1 s of playing time, just past the two-second clip. Had the pause
    // counted, it would have ended long before.
    rt.advanceSeconds(0.6, kFrame);
    EXPECT_FALSE(once.isPlaying()) << "ends 2 s of playing time after it started, pause excluded";
    EXPECT_TRUE(looping.isPlaying());
}

TEST_F(AudioSourceTest, NonLoopingClipStopsAfterItsLengthOverPitch) {
    struct Case {
        // Playing time is length over pitch for the one-second clip: 1 / 2 = 0.5 s and 1 / 0.5 = 2
        // s.
        float pitch;
        double playing; // seconds of frames until the clip must have ended
    } cases[] = {{1.0f, 1.0}, {2.0f, 0.5}, {0.5f, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        AudioSource& s = makeSource(oneSecond);
        s.setPitch(c.pitch);
        s.play();
        // Brackets the end by 0.05 s on each side, three frames: at pitch 2 the source is looked
        // at around 0.45 s and again around 0.55 s.
        rt.advanceSeconds(c.playing - 0.05, kFrame);
        EXPECT_TRUE(s.isPlaying());
        rt.advanceSeconds(0.1, kFrame);
        EXPECT_FALSE(s.isPlaying());
        // A clip that ran out reports time 0, just as a stopped one does, and not its length.
        EXPECT_EQ(s.time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, PlaybackIgnoresTheTimeScale) {
    AudioSource& s = makeSource(oneSecond);
    s.play();
    Time::setTimeScale(0.0f); // the game's pause freezes game time, not sound
    rt.advanceSeconds(0.5, kFrame);
    EXPECT_NEAR(s.time(), 0.5f, 0.02f);
    Time::setTimeScale(1.7f);
    // Real time adds 0.25 s and gives 0.75; scaled time would have added 0.425 and missed the
    // tolerance.
    rt.advanceSeconds(0.25, kFrame);
    EXPECT_NEAR(s.time(), 0.75f, 0.02f);
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAndNeverEnds) {
    AudioSource& s = makeSource(oneSecond, true);
    s.play();
    rt.advanceSeconds(3.25, kFrame);
    EXPECT_TRUE(s.isPlaying());
    // 3.25 s into a one-second loop is three full rounds and 0.25 s.
    EXPECT_NEAR(s.time(), 0.25f, 0.02f);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    // There is no clip at all, so isPlaying() can only be answering for the one-shots.
    AudioSource& s = makeSource(nullptr);
    auto click = AudioClip::click(); // 35 ms
    s.playOneShot(click);
    EXPECT_TRUE(s.isPlaying());
    // Three frames are 50 ms, enough for the 35 ms click to run out.
    rt.advanceFrames(3, kFrame);
    EXPECT_FALSE(s.isPlaying());

    // Two overlapping one-shots; the source counts as playing until the longer one ends.
    s.playOneShot(oneSecond, 0.5f);
    rt.advanceSeconds(0.5, kFrame);
    s.playOneShot(oneSecond);
    // Now 1.2 s in: the first one-shot ended at 1.0 s, while the second, started at 0.5 s, lasts
    // until 1.5 s.
    rt.advanceSeconds(0.7, kFrame);
    EXPECT_TRUE(s.isPlaying());
    // 1.6 s in, both are over.
    rt.advanceSeconds(0.4, kFrame);
    EXPECT_FALSE(s.isPlaying());

    // More one-shots than voices: the newest still plays.
    for (int i = 0; i < AudioSource::kMaxOneShots + 3; ++i)
        s.playOneShot(twoSeconds);
    // stop() has to end the one-shots as well; each was two seconds long and no frame has run
    // since they began.
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OwnPauseKeepsPlaceAndPlayOnAwakeFollowsEnabling) {
    AudioSource& s = makeSource(twoSeconds, false, true);
    rt.advanceSeconds(0.5, kFrame);
    EXPECT_TRUE(s.isPlaying()) << "play on awake";
    // A source's own pause makes isPlaying() false, whereas the listener's pause leaves it true.
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    // The second spent paused must not count: the place is still 0.5 s after unPause().
    rt.advanceSeconds(1.0, kFrame);
    s.unPause();
    EXPECT_NEAR(s.time(), 0.5f, 0.02f);

    s.enabled = false; // disabling stops the sound
    EXPECT_FALSE(s.isPlaying());
    s.gameObject().setActive(true);
    s.enabled = true; // and enabling plays it again from the start
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);

    s.gameObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    std::string logged;
    // The sink writes into the local string above, so the old one is put back before that string
    // goes out of scope. The message is copied because the sink only receives a view.
    auto old = Log::setSink([&](LogLevel, std::string_view l) { logged = l; });
    s.play(); // on an inactive object: refused with a log line
    Log::setSink(old);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_NE(logged.find("cannot play"), std::string::npos);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioSource& s = makeSource(twoSeconds);
    s.play();
    rt.advanceSeconds(0.3, kFrame);
    // A new clip does not carry on playing in the old one's place; play() has to be called again.
    s.setClip(oneSecond);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    // 1.1 s is beyond the new clip but well within the old two-second one, so this also shows that
    // the new clip is the one played.
    rt.advanceSeconds(1.1, kFrame);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, BadValuesAreClampedOrRefused) {
    AudioSource& s = makeSource(oneSecond);
    // Volume is held within 0 to 1, and pitch is cut off at 3.
    s.setVolume(3.0f);
    EXPECT_EQ(s.volume(), 1.0f);
    s.setVolume(-1.0f);
    EXPECT_EQ(s.volume(), 0.0f);
    s.setPitch(10.0f);
    EXPECT_EQ(s.pitch(), 3.0f);
    // Swallows the log lines the bad values below may cause, until the old sink is restored.
    auto old = Log::setSink([](LogLevel, std::string_view) {});
    // A NaN has no nearest limit to be clamped to, so pitch falls back to the normal 1.
    s.setPitch(std::nanf(""));
    EXPECT_EQ(s.pitch(), 1.0f);
    // Three samples over two channels make one and a half frames; play() must then leave the
    // source silent.
    s.setClip(AudioClip::fromSamples("broken", {0.1f, 0.2f, 0.3f}, 44100, 2)); // half a frame
    s.play();
    EXPECT_FALSE(s.isPlaying());
    s.playOneShot(nullptr);
    Log::setSink(old);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, SourceDestroyedWhilePlayingLeavesTheMixerClean) {
    AudioSource& s = makeSource(oneSecond, true);
    s.play();
    // Gives the mixer frames in which to take up the voice before it is counted.
    rt.advanceFrames(2, kFrame);
    AudioMixer& mixer = rt.subsystem<AudioMixer>();
    EXPECT_EQ(mixer.voiceCount(), 1);
    GameObject::destroy(&s.gameObject());
    // Destruction waits for the end of a frame, so the counts can drop only after this one. From
    // here on, s refers to a destroyed component.
    rt.advanceFrames(1, kFrame);
    EXPECT_EQ(mixer.sourceCount(), 0);
    EXPECT_EQ(mixer.voiceCount(), 0);
}
