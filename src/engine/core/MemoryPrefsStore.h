#pragma once
// Preferences kept in memory only: for tests and for a program that has nowhere to write.
#include <map>

#include "engine/core/PrefsStore.h"

namespace engine {

class MemoryPrefsStore : public PrefsStore {
  public:
    int32_t getInt(std::string_view key) const override;
    void setInt(std::string_view key, int32_t value) override;
    bool hasKey(std::string_view key) const override;
    const std::map<std::string, int32_t, std::less<>>& values() const { return values_; }

  private:
    std::map<std::string, int32_t, std::less<>> values_;
};

} // namespace engine
