#pragma once
// Writes the run as it goes: every frame's step (at the start of the frame), every input
// the tape admits, and each stored value the first time the run reads it before writing it.
// The file is finished when the recorder goes, with the runtime, at the end of the program.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "content/replay/ReplayFile.h"
#include "engine/core/InputTape.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/Subsystem.h"

namespace engine {
class Runtime;
}

namespace content {

class ReplayRecorder : public engine::Subsystem, public engine::InputTapeListener {
  public:
    // Starts listening to the tape; null (with the reason) when the file cannot be written.
    static ReplayRecorder* start(engine::Runtime& rt, const std::string& path, const ReplayHeader& h,
                                 std::string& error);
    ~ReplayRecorder() override;

    int order() const override { return -100000; }
    void onFrameBegin() override;
    void onTapeEvent(const engine::TapeEvent& e, int source) override;

    // The store the run uses: `real`, with first reads noted in the replay.
    std::unique_ptr<engine::PrefsStore> watch(std::unique_ptr<engine::PrefsStore> real);

  private:
    std::shared_ptr<ReplayWriter> writer_ = std::make_shared<ReplayWriter>();
};

// A store that notes, for a replay, the value of each key the first time it is read before
// anything wrote it: exactly the saved progress the run depended on.
class FirstReadPrefs : public engine::PrefsStore {
  public:
    FirstReadPrefs(std::unique_ptr<engine::PrefsStore> real, std::shared_ptr<ReplayWriter> writer)
        : real_(std::move(real)), writer_(std::move(writer)) {}
    int32_t getInt(std::string_view key) const override;
    void setInt(std::string_view key, int32_t value) override;
    bool hasKey(std::string_view key) const override;
    bool saving() const override { return real_->saving(); }

  protected:
    void commit() override;

  private:
    void note(std::string_view key) const;
    std::unique_ptr<engine::PrefsStore> real_;
    std::shared_ptr<ReplayWriter> writer_;
    mutable std::set<std::string, std::less<>> seen_;
    bool realGrouped_ = false;
};

} // namespace content
