/*
 * Opens the SDL sound output on one mixer twice, first with a driver that works and then with one
 * that does not exist. The mixer's outputAttached() shows each time whether the device or the main
 * thread moves the sound on.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/sdl/SdlAudioOutput.h"

using namespace engine;

namespace {

TEST(SdlAudioOutputTest, AttachesTheMixerOrCarriesOnSilentWithOneLine) {
    Runtime rt;
    AudioMixer& mixer = rt.subsystem<AudioMixer>();
    {
        // SDL's dummy driver plays to nothing, so this half passes on machines without sound
        // hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::SdlAudioOutput out;
        ASSERT_TRUE(out.open(mixer)) << SDL_GetError();
        EXPECT_TRUE(mixer.outputAttached()) << "playback follows the device's clock";
        EXPECT_GT(out.sampleRate(), 0);
        out.close();
        EXPECT_FALSE(mixer.outputAttached());
    }
    std::vector<std::string> lines;
    auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::SdlAudioOutput none;
    EXPECT_FALSE(none.open(mixer));
    EXPECT_FALSE(mixer.outputAttached()) << "the main thread keeps advancing the sources";
    // The sink writes into the local lines by reference, so the old one goes back before the test
    // ends.
    Log::setSink(old);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("carrying on without sound"), std::string::npos);
}

} // namespace
