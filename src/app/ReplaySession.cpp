/*
 * Connects the command line to the replay recorder and player. A successful load() fills replay_
 * and a successful record() sets recorder_; prefs() chooses the run's store by these two, so one
 * of them must come before it. matchesProgram(), recordedArgs() and play() read replay_ without a
 * check and need a successful load() first.
 */
#include "app/ReplaySession.h"

#include <cstdio>
#include <string_view>

#include "content/replay/LevelTablesHash.h"
#include "content/replay/ReplayPlayer.h"
#include "engine/backend/Backend.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/Runtime.h"
#include "game/state/Keys.h"

namespace app {

std::vector<std::string> ReplaySession::recordableArgs(int argc, char** argv) {
    // Where the save, the tables, the picture and the replay go, and whether there is a
    // window, are the player's choice again when the replay is played.
    static constexpr std::string_view kWithValue[] = {"--record", "--replay",     "--data-dir",
                                                      "--levels", "--screenshot", "--frames"};
    static constexpr std::string_view kFlags[] = {"--headless", "--fullscreen"};
    std::vector<std::string> out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        bool skip = false;
        for (std::string_view w : kWithValue)
            if (a == w) {
                skip = true;
                // Steps over the option's value too: "--levels dir --quality 2" leaves "--quality"
                // and "2".
                ++i;
            }
        for (std::string_view f : kFlags)
            skip = skip || a == f;
        if (!skip) out.emplace_back(a);
    }
    return out;
}

bool ReplaySession::load(const std::string& path, std::string& error) {
    // On failure replay_ ends up empty, even after an earlier success, so replaying() turns false.
    replay_ = content::readReplay(path, error);
    return replay_.has_value();
}

bool ReplaySession::matchesProgram(const std::string& tablesFolder, std::string& error) const {
    if (replay_->header.programVersion != SKYHOP_VERSION) {
        error = "it was recorded by skyhop " + replay_->header.programVersion + ", this is skyhop " +
                SKYHOP_VERSION;
        return false;
    }
    if (replay_->header.levelTablesHash != content::levelTablesHash(tablesFolder)) {
        error = "it was recorded with other level tables than those in " + tablesFolder;
        return false;
    }
    return true;
}

bool ReplaySession::record(engine::Runtime& rt, const std::string& path, std::vector<std::string> args,
                           bool headless, const std::string& tablesFolder, std::string& error) {
    content::ReplayHeader h;
    h.programVersion = SKYHOP_VERSION;
    h.levelTablesHash = content::levelTablesHash(tablesFolder);
    h.headless = headless;
    h.args = std::move(args);
    // This class never deletes the recorder. Null means it did not start, and prefs() then hands
    // out the real store unwatched.
    recorder_ = content::ReplayRecorder::start(rt, path, h, error);
    return recorder_ != nullptr;
}

std::unique_ptr<engine::PrefsStore>
ReplaySession::prefs(const std::function<std::unique_ptr<engine::PrefsStore>()>& real) {
    // Comes first so that real() is not even called during a replay.
    if (replay_) return content::ReplayPlayer::recordedPrefs(*replay_);
    if (recorder_) return recorder_->watch(real());
    return real();
}

int ReplaySession::play(engine::Runtime& rt, engine::Backend& backend, long long frameLimit,
                        const char* autopilotMode, int level) {
    // Given a frame limit of 0 or more, even an autopilot replay takes the plain path below, where
    // the status comes from the backend and not from whether the run was completed.
    if (autopilotMode && frameLimit < 0) {
        content::AutopilotResult r = content::ReplayPlayer::playAutopilotRun(rt, backend, *replay_);
        std::printf("%s\n%s\n", content::finalPositionLine().c_str(),
                    r.line(autopilotMode, level, Keys::TotalScore()).c_str());
        std::fflush(stdout);
        return r.completed ? 0 : 1;
    }
    const long long n = content::ReplayPlayer::play(rt, backend, *replay_, frameLimit);
    std::printf("%s\nreplay=played frames=%lld of %zu\n", content::finalPositionLine().c_str(), n,
                replay_->frames.size());
    std::fflush(stdout);
    return backend.exitStatus();
}

} // namespace app
