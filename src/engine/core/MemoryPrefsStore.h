#pragma once
// Preferences kept in memory only: for tests and for a program that has nowhere to write.
#include <map>
#include <string_view>
#include <unordered_map>

#include "engine/core/PrefsStore.h"

namespace engine {

class MemoryPrefsStore : public PrefsStore {
  public:
    MemoryPrefsStore() = default;
    // A copy indexes its own entries; a move takes the entries and their index along.
    MemoryPrefsStore(const MemoryPrefsStore& other);
    MemoryPrefsStore& operator=(const MemoryPrefsStore& other);
    MemoryPrefsStore(MemoryPrefsStore&&) noexcept = default;
    MemoryPrefsStore& operator=(MemoryPrefsStore&&) noexcept = default;
    ~MemoryPrefsStore() override = default;

    int32_t getInt(std::string_view key) const override;
    void setInt(std::string_view key, int32_t value) override;
    bool hasKey(std::string_view key) const override;
    const std::map<std::string, int32_t, std::less<>>& values() const { return values_; }

  private:
    std::map<std::string, int32_t, std::less<>> values_;
    // The same entries found by hash: game code reads some keys every frame. A map's keys and
    // values stay where they are while it grows, and nothing is ever taken out.
    std::unordered_map<std::string_view, int32_t*> index_;
    void reindex();
};

} // namespace engine
