#pragma once
// The program's log. Lines go to stderr unless a sink is installed (tests capture them).
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// Debug lines (the game's fixed diagnostic lines) reach a sink but not a player's terminal,
// unless SKYHOP_LOG=debug is set.
enum class LogLevel { Debug, Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void write(LogLevel level, std::string_view line);
    static void debug(std::string_view line) { write(LogLevel::Debug, line); }
    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    // Returns the previous sink so a test can put it back.
    static Sink setSink(Sink sink);
    static void setQuiet(bool quiet); // drop Info lines on the default sink

    template <class... A> static std::string cat(const A&... parts) {
        std::ostringstream s;
        (s << ... << parts);
        return s.str();
    }
};

} // namespace engine
