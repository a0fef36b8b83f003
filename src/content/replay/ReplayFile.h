#pragma once
// A recorded run: what it was started with and every input from outside the game, frame by
// frame, in the format docs/replay-format.md describes. ReplayWriter streams one out while
// the run goes on; readReplay() takes one in whole and refuses a damaged one with a reason.
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/InputTape.h"

namespace content {

struct ReplayHeader {
    std::string programVersion;
    uint64_t levelTablesHash = 0;
    bool headless = false;         // recorded without a window (the step of every frame is fixed)
    std::vector<std::string> args; // the command line that decides the run, to be read again
};

struct ReplayFrame {
    double step = 0.0;
    // Fed before the frame runs (source 0: the platform, between frames).
    std::vector<engine::TapeEvent> before;
    // Written during the frame by a driver, in order, with the driver's source.
    std::vector<std::pair<int, engine::TapeEvent>> during;
};

struct Replay {
    ReplayHeader header;
    // The stored values the run read before writing them (absent: the key was not there).
    std::map<std::string, std::optional<int32_t>, std::less<>> initialPrefs;
    std::vector<ReplayFrame> frames;
};

class ReplayWriter {
  public:
    static constexpr uint16_t kFormatVersion = 1;

    // False (with the reason) when the file cannot be written.
    bool open(const std::string& path, const ReplayHeader& h, std::string& error);
    void frame(double step);
    void event(const engine::TapeEvent& e, int source);
    void initialPref(const std::string& key, std::optional<int32_t> value);
    // The end record: a file without it is refused as cut short.
    void finish();
    bool isOpen() const { return out_.is_open(); }

  private:
    void put(const void* p, size_t n);
    void byte(uint8_t b) { put(&b, 1); }
    void varint(uint64_t v);
    void signedInt(int64_t v);
    void text(const std::string& s);

    std::ofstream out_;
    uint64_t hash_ = 0;
    long long frames_ = 0;
    double lastStep_ = -1.0;
    std::unordered_map<std::string, uint64_t> names_;
};

// Reads a whole replay; nullopt with `error` saying what is wrong (never throws).
std::optional<Replay> readReplay(const std::string& path, std::string& error);
std::optional<Replay> parseReplay(const std::string& bytes, std::string& error);

// FNV-1a, 64 bits: the file's own checksum and the hash of the level tables.
uint64_t fnv1a(const void* data, size_t n, uint64_t h = 0xcbf29ce484222325ull);

} // namespace content
