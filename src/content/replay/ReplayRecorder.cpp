/*
 * Feeds one ReplayWriter from three sides: the start of each frame, the input tape and the first
 * reads of a wrapped store. The recorder and the store share the writer, so a store that outlives
 * the recorder can still call it; after finish() those calls write nothing.
 */
#include "content/replay/ReplayRecorder.h"

#include "engine/core/Runtime.h"

namespace content {

ReplayRecorder* ReplayRecorder::start(engine::Runtime& rt, const std::string& path, const ReplayHeader& h,
                                      std::string& error) {
    auto rec = std::make_unique<ReplayRecorder>();
    if (!rec->writer_->open(path, h, error)) return nullptr;
    // Taken before the move, which leaves rec empty.
    ReplayRecorder* raw = rec.get();
    rt.installSubsystem(std::move(rec));
    engine::InputTape::setListener(raw);
    return raw;
}

ReplayRecorder::~ReplayRecorder() {
    // The listener is removed first, so no input arrives at a recorder that is going away.
    engine::InputTape::setListener(nullptr);
    writer_->finish();
}

void ReplayRecorder::onFrameBegin() {
    writer_->frame(engine::Runtime::current().time().realDelta);
}

void ReplayRecorder::onTapeEvent(const engine::TapeEvent& e, int source) {
    writer_->event(e, source);
}

std::unique_ptr<engine::PrefsStore> ReplayRecorder::watch(std::unique_ptr<engine::PrefsStore> real) {
    return std::make_unique<FirstReadPrefs>(std::move(real), writer_);
}

void FirstReadPrefs::note(std::string_view key) const {
    // Only the first use of a key counts; setInt() marks keys too, so a later read of the run's
    // own value isn't recorded.
    if (seen_.find(key) != seen_.end()) return;
    seen_.emplace(key);
    writer_->initialPref(std::string(key),
                         real_->hasKey(key) ? std::optional<int32_t>(real_->getInt(key)) : std::nullopt);
}

int32_t FirstReadPrefs::getInt(std::string_view key) const {
    note(key);
    return real_->getInt(key);
}

bool FirstReadPrefs::hasKey(std::string_view key) const {
    note(key);
    return real_->hasKey(key);
}

void FirstReadPrefs::setInt(std::string_view key, int32_t value) {
    // A value written before it was read was never part of what the run started from.
    if (seen_.find(key) == seen_.end()) seen_.emplace(key);
    // The real store groups the writes as this one is grouped: stored together at the end.
    if (inGroup() && !realGrouped_) {
        real_->beginGroup(groupName());
        realGrouped_ = true;
    }
    real_->setInt(key, value);
}

void FirstReadPrefs::commit() {
    // No write opened a group in the real store, so there is none to end.
    if (!realGrouped_) return;
    realGrouped_ = false;
    real_->endGroup();
}

} // namespace content
