/*
 * Sends each line either to the installed sink or, after filtering by level, to stderr. One mutex
 * covers both writing and swapping the sink.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
Log::Sink g_sink;
bool g_quiet = false;

bool debugWanted() {
    // The environment is read once, at the first call; later changes to it have no effect.
    static const bool wanted = [] {
        const char* v = std::getenv("SKYHOP_LOG");
        return v && std::strcmp(v, "debug") == 0;
    }();
    return wanted;
}
} // namespace

void Log::write(LogLevel level, std::string_view line) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Sinks get all levels unfiltered. They run with the mutex held, so a sink must not log or
    // call setSink() itself.
    if (g_sink) {
        g_sink(level, line);
        return;
    }
    if (level == LogLevel::Debug && !debugWanted()) return;
    if (g_quiet && level == LogLevel::Info) return;
    const char* prefix =
        level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

void Log::setQuiet(bool quiet) {
    g_quiet = quiet;
}

} // namespace engine
