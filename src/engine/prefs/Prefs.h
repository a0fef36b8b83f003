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
    // False while the store cannot write (see PrefsStore::saving).
    static bool saving();
};

// Holds the writes of one step that must never be half stored (a level completion, a purchase,
// a skip) together until it ends, when it may run outside a frame (a button pressed by a test or
// a bot). Inside a frame the frame's own group holds them already.
class PrefsGroup {
  public:
    explicit PrefsGroup(std::string_view what);
    ~PrefsGroup();
    PrefsGroup(const PrefsGroup&) = delete;
    PrefsGroup& operator=(const PrefsGroup&) = delete;
};

} // namespace engine
