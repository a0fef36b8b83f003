#pragma once
// The game's only persistent state: signed 32-bit integers under text keys. An absent key
// reads 0. Every write is durable by the time setInt returns.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore {
  public:
    virtual ~PrefsStore() = default;
    virtual int32_t getInt(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
};

} // namespace engine
