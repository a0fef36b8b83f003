#pragma once
// --record FILE and --replay FILE: the command line's side of replays. Recording notes the
// options that decide the run, the saved values it reads and every input from outside the
// game; replaying reads them back, checks the file belongs to this program and these level
// tables, and plays the frames on the chosen backend.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/replay/ReplayFile.h"
#include "content/replay/ReplayRecorder.h"

namespace engine {
class Backend;
class PrefsStore;
class Runtime;
} // namespace engine

namespace app {

class ReplaySession {
  public:
    // The arguments that decide a run: all but where files go and how it is shown.
    static std::vector<std::string> recordableArgs(int argc, char** argv);

    bool load(const std::string& path, std::string& error);
    // This program's version and the level tables in `tablesFolder` are the recorded ones.
    bool matchesProgram(const std::string& tablesFolder, std::string& error) const;
    bool replaying() const { return replay_.has_value(); }
    bool recordedHeadless() const { return replay_ && replay_->header.headless; }
    const std::vector<std::string>& recordedArgs() const { return replay_->header.args; }

    bool record(engine::Runtime& rt, const std::string& path, std::vector<std::string> args, bool headless,
                const std::string& tablesFolder, std::string& error);
    bool active() const { return replaying() || recorder_ != nullptr; }

    // The store of the run: the recorded values in memory when replaying (the save is never
    // touched), else `real()`, watched when recording.
    std::unique_ptr<engine::PrefsStore>
    prefs(const std::function<std::unique_ptr<engine::PrefsStore>()>& real);

    // Plays the replay; with `autopilotMode` (a headless autopilot run of that mode's level
    // `level`) prints the outcome line as the run did. Returns the exit status.
    int play(engine::Runtime& rt, engine::Backend& backend, long long frameLimit, const char* autopilotMode,
             int level);

  private:
    std::optional<content::Replay> replay_;
    content::ReplayRecorder* recorder_ = nullptr;
};

} // namespace app
