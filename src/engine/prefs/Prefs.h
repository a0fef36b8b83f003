#pragma once
// The preference store of the running program, for game code.
#include <cstdint>
#include <string_view>

namespace engine {

class Prefs {
  public:
    static int32_t getInt(std::string_view key);
    static void setInt(std::string_view key, int32_t value);
    static bool hasKey(std::string_view key);
};

} // namespace engine
