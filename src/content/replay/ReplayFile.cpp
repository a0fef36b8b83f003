/*
 * Turns a recorded run into a checksummed stream of tagged records and back again. Every byte the
 * writer emits goes through put(), which also hashes it, so finish() can close the file with a sum
 * over all that came before. open() must come first and finish() last; in between, stored values,
 * inputs and frames are written in the order they happen. parseReplay() walks the same layout with
 * a Cursor, whose first failure ends the loop and discards the whole result.
 */
#include "content/replay/ReplayFile.h"

#include <cstring>
#include <iterator>
#include <sstream>

namespace content {

using engine::TapeEvent;

namespace {

constexpr char kMagic[8] = {'S', 'K', 'Y', 'H', 'O', 'P', 'R', 'P'};
// These values are stored in the file as the first byte of each record, so renumbering them makes
// existing replays unreadable.
enum Record : uint8_t { kFrame = 0x01, kSameFrame = 0x02, kEvent = 0x03, kPref = 0x04, kEnd = 0x7F };
// One bit for each TapeEvent member that can be stored; fieldsOf() combines them, so A | B is 3.
enum Field : uint8_t { A = 1, B = 2, X = 4, Y = 8, Z = 16, N = 32 };
// Mostly a handful of distinct drivers; more than this is a damaged file, not a run.
constexpr uint64_t kMaxSource = 1000;
constexpr uint64_t kMaxText = 1 << 20;

// The writer and the parser both ask here which members follow the kind byte, so they agree on the
// layout. Changing a mask changes the file format, and a kind left out of the switch would be
// stored without its values.
uint8_t fieldsOf(TapeEvent::Kind k) {
    using K = TapeEvent::Kind;
    switch (k) {
    case K::Key:
    case K::PadButton:
    case K::MouseButton:
    case K::ScreenSize:
        return A | B;
    case K::PadAxis:
        return A | X;
    case K::MousePosition:
    case K::MouseScroll:
        return X | Y;
    case K::TouchBegan:
    case K::TouchMoved:
    case K::TouchEnded:
        return A | X | Y;
    case K::TouchCanceled:
        return A;
    case K::Acceleration:
        return X | Y | Z;
    case K::ReleaseAll:
        return 0;
    case K::Pause:
        return B;
    case K::OnScreenAxis:
    case K::VirtualAxis:
    case K::SliderValue:
        return N | X;
    case K::OnScreenButton:
    case K::VirtualButton:
        return N | B;
    case K::Click:
        return N;
    case K::SourceOpened:
        return A | B | N;
    }
    return 0;
}

// Copies the bits instead of converting the number, so the value read back is the very one
// recorded.
uint32_t floatBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// Bounds-checked reading of the bytes; the first failure sticks with its reason.
class Cursor {
  public:
    // Only a reference is kept, so the string must outlive the cursor.
    explicit Cursor(const std::string& s) : s_(s) {}
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    size_t pos() const { return pos_; }
    bool atEnd() const { return pos_ >= s_.size(); }
    void fail(std::string why) {
        if (error_.empty()) error_ = std::move(why) + " (at byte " + std::to_string(pos_) + ")";
    }
    // After a failure nothing is copied and the position stays put, which is why byte() starts its
    // result at zero. Callers may read several values in a row and test ok() once afterwards.
    bool take(void* out, size_t n) {
        if (!ok()) return false;
        // pos_ never passes the size, so this subtraction can't wrap, while pos_ + n could for a
        // huge n.
        if (s_.size() - pos_ < n) {
            fail("the file ends early");
            return false;
        }
        std::memcpy(out, s_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    uint8_t byte() {
        uint8_t b = 0;
        take(&b, 1);
        return b;
    }
    // The lowest byte comes first on any machine: the bytes 01 02 give 0x0201.
    uint64_t fixed(int bytes) {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<uint64_t>(byte()) << (8 * i);
        return v;
    }
    // Takes seven bits from each byte, lowest group first, until one has its high bit clear: AC 02
    // gives 0x2C + (2 << 7) = 300. The shifts run from 0 to 63, so a number that still continues
    // after ten bytes is refused.
    uint64_t varint() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t b = byte();
            if (!ok()) return 0;
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        fail("a number runs on too long");
        return 0;
    }
    // Undoes the zigzag of ReplayWriter::signedInt(): 0, 1, 2, 3 become 0, -1, 1, -2.
    int64_t signedInt() {
        const uint64_t z = varint();
        return static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
    }
    // An out-of-range value is still returned, cut to 32 bits, so the result counts only while
    // ok() holds.
    int32_t int32() {
        const int64_t v = signedInt();
        if (v < INT32_MIN || v > INT32_MAX) fail("a number is out of range");
        return static_cast<int32_t>(v);
    }
    float f32() {
        const uint32_t u = static_cast<uint32_t>(fixed(4));
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    double f64() {
        const uint64_t u = fixed(8);
        double d;
        std::memcpy(&d, &u, 8);
        return d;
    }
    std::string text() {
        const uint64_t n = varint();
        if (!ok()) return {};
        // The length is checked before substr() copies anything, so a damaged one can't ask for a
        // huge string or move pos_ past the end.
        if (n > kMaxText || n > s_.size() - pos_) {
            fail("the file ends early");
            return {};
        }
        std::string t = s_.substr(pos_, n);
        pos_ += n;
        return t;
    }

  private:
    const std::string& s_;
    size_t pos_ = 0;
    std::string error_;
};

} // namespace

// Passing an earlier result as h continues that hash, so data fed in pieces gives the same value
// as in one go. With n = 0 the loop doesn't run and h comes back unchanged, which is how callers
// get the starting value.
uint64_t fnv1a(const void* data, size_t n, uint64_t h) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// ---- writing

bool ReplayWriter::open(const std::string& path, const ReplayHeader& h, std::string& error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write " + path;
        return false;
    }
    // Reset before the first put(), because the checksum covers the file from its very first byte.
    hash_ = fnv1a(nullptr, 0);
    frames_ = 0;
    // The parser accepts no negative step, so -1 can't match a valid first one and the first frame
    // writes its step in full.
    lastStep_ = -1.0;
    names_.clear();
    put(kMagic, sizeof kMagic);
    byte(kFormatVersion & 0xFF);
    byte(kFormatVersion >> 8);
    text(h.programVersion);
    for (int i = 0; i < 8; ++i)
        byte(static_cast<uint8_t>(h.levelTablesHash >> (8 * i)));
    byte(h.headless ? 1 : 0);
    varint(h.args.size());
    for (const std::string& a : h.args)
        text(a);
    return true;
}

// Before open() and after finish() this does nothing, so late calls change neither the file nor
// the hash.
void ReplayWriter::put(const void* p, size_t n) {
    if (!out_.is_open()) return;
    out_.write(static_cast<const char*>(p), static_cast<std::streamsize>(n));
    hash_ = fnv1a(p, n, hash_);
}

// Writes the low seven bits first and sets the high bit while more follow: 300 goes out as AC,
// then 300 >> 7 = 2 as 02.
void ReplayWriter::varint(uint64_t v) {
    while (v >= 0x80) {
        byte(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    byte(static_cast<uint8_t>(v));
}

// Zigzag keeps small negative numbers short: -1 becomes 1 and fits one byte, where its plain
// 64-bit pattern would take ten.
void ReplayWriter::signedInt(int64_t v) {
    varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
}

void ReplayWriter::text(const std::string& s) {
    varint(s.size());
    put(s.data(), s.size());
}

void ReplayWriter::frame(double step) {
    ++frames_;
    uint64_t bits;
    std::memcpy(&bits, &step, 8);
    uint64_t last;
    std::memcpy(&last, &lastStep_, 8);
    // Comparing bits and not values keeps 0.0 and -0.0 apart, so the replayed step is exact.
    if (bits == last) {
        byte(kSameFrame);
        return;
    }
    byte(kFrame);
    for (int i = 0; i < 8; ++i)
        byte(static_cast<uint8_t>(bits >> (8 * i)));
    lastStep_ = step;
}

void ReplayWriter::event(const TapeEvent& e, int source) {
    const uint8_t f = fieldsOf(e.kind);
    byte(kEvent);
    varint(static_cast<uint64_t>(source));
    byte(static_cast<uint8_t>(e.kind));
    // The order a, b, x, y, z, name is fixed by the parser, which reads the members back in the
    // same sequence without any markers between them.
    if (f & A) signedInt(e.a);
    if (f & B) signedInt(e.b);
    for (auto [bit, v] : {std::pair{X, e.x}, std::pair{Y, e.y}, std::pair{Z, e.z}})
        if (f & bit) {
            const uint32_t u = floatBits(v);
            for (int i = 0; i < 4; ++i)
                byte(static_cast<uint8_t>(u >> (8 * i)));
        }
    if (f & N) {
        auto it = names_.find(e.name);
        if (it != names_.end()) {
            varint(it->second);
        } else {
            // Ids count up from 0 in order of first use, and the text is written only that first
            // time. The size has to be read before emplace() raises it.
            const uint64_t id = names_.size();
            names_.emplace(e.name, id);
            varint(id);
            text(e.name);
        }
    }
}

void ReplayWriter::initialPref(const std::string& key, std::optional<int32_t> value) {
    byte(kPref);
    text(key);
    // This byte keeps a key that was absent apart from one stored with the value 0.
    byte(value ? 1 : 0);
    if (value) signedInt(*value);
}

// A second call finds the file closed and returns.
void ReplayWriter::finish() {
    if (!out_.is_open()) return;
    byte(kEnd);
    varint(static_cast<uint64_t>(frames_));
    // Copied first, because each byte() below goes through put() and changes hash_ while the sum
    // is being written.
    const uint64_t sum = hash_;
    for (int i = 0; i < 8; ++i)
        byte(static_cast<uint8_t>(sum >> (8 * i)));
    out_.close();
}

// ---- reading

std::optional<Replay> readReplay(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return parseReplay(bytes.str(), error);
}

std::optional<Replay> parseReplay(const std::string& bytes, std::string& error) {
    Cursor c(bytes);
    char magic[sizeof kMagic] = {};
    if (!c.take(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
        error = "not a Skyhop replay";
        return std::nullopt;
    }
    const auto version = static_cast<uint16_t>(c.fixed(2));
    // A file too short to hold a version skips this test; the cursor has already failed, so it is
    // reported as damaged at the end.
    if (c.ok() && version != ReplayWriter::kFormatVersion) {
        error = "replay format " + std::to_string(version) + ", this program reads format " +
                std::to_string(ReplayWriter::kFormatVersion);
        return std::nullopt;
    }
    Replay r;
    r.header.programVersion = c.text();
    r.header.levelTablesHash = c.fixed(8);
    r.header.headless = (c.byte() & 1) != 0;
    const uint64_t argc = c.varint();
    // Testing ok() on each round stops a damaged count from looping on long after the bytes have
    // run out.
    for (uint64_t i = 0; c.ok() && i < argc; ++i)
        r.header.args.push_back(c.text());

    std::vector<std::string> names;
    std::vector<TapeEvent> pending; // source 0, waiting for the frame they come before
    double step = 0.0;
    bool stepKnown = false;
    bool ended = false;
    while (c.ok() && !ended) {
        const uint8_t tag = c.byte();
        if (!c.ok()) break;
        switch (tag) {
        case kFrame:
            step = c.f64();
            stepKnown = true;
            [[fallthrough]];
        case kSameFrame: {
            if (!stepKnown) c.fail("a frame repeats a step never given");
            // Written as a negated range so that NaN, which fails both comparisons, is refused as
            // well.
            if (!(step >= 0.0 && step < 3600.0)) c.fail("a frame step is out of range");
            ReplayFrame f;
            f.step = step;
            // The swap hands over the waiting inputs and leaves pending empty for the next frame.
            f.before.swap(pending);
            r.frames.push_back(std::move(f));
            break;
        }
        case kEvent: {
            const uint64_t source = c.varint();
            const uint8_t kind = c.byte();
            if (!c.ok()) break;
            // Checked before the cast, so no value outside the known kinds reaches fieldsOf() or
            // the player.
            if (kind < 1 || kind > TapeEvent::kLastKind) {
                c.fail("an input of unknown kind " + std::to_string(kind));
                break;
            }
            if (source > kMaxSource) {
                c.fail("an input from an unknown source");
                break;
            }
            TapeEvent e;
            e.kind = static_cast<TapeEvent::Kind>(kind);
            const uint8_t f = fieldsOf(e.kind);
            if (f & A) e.a = c.int32();
            if (f & B) e.b = c.int32();
            if (f & X) e.x = c.f32();
            if (f & Y) e.y = c.f32();
            if (f & Z) e.z = c.f32();
            if (f & N) {
                const uint64_t id = c.varint();
                // An id equal to the number of names so far introduces a new one, with its text
                // following. With two names known, 0 and 1 refer back, 2 adds a name and 3 is an
                // error.
                if (id == names.size() && c.ok())
                    names.push_back(c.text());
                else if (id > names.size())
                    c.fail("an input names something never named");
                if (c.ok()) e.name = names[id];
            }
            if (!c.ok()) break;
            // The recorder writes a frame's record as the frame begins. A driver's input therefore
            // belongs to the latest frame read, while source 0 waits for the next one; whatever is
            // still waiting at the end record is dropped.
            if (source == 0)
                pending.push_back(std::move(e));
            else if (r.frames.empty())
                c.fail("a driver's input before the first frame");
            else
                r.frames.back().during.emplace_back(static_cast<int>(source), std::move(e));
            break;
        }
        case kPref: {
            std::string key = c.text();
            const uint8_t present = c.byte();
            std::optional<int32_t> v;
            if (present == 1)
                v = c.int32();
            else if (present != 0)
                c.fail("a stored value is damaged");
            // emplace() keeps the first value if a key appears twice.
            if (c.ok()) r.initialPrefs.emplace(std::move(key), v);
            break;
        }
        case kEnd: {
            const uint64_t frames = c.varint();
            // Must be computed before the stored sum is read: pos() now stands just after the
            // frame count, where finish() took its own hash.
            const uint64_t sumBefore = fnv1a(bytes.data(), c.pos());
            const uint64_t sum = c.fixed(8);
            if (!c.ok()) break;
            if (sum != sumBefore)
                c.fail("the checksum does not match: the file is damaged");
            else if (frames != r.frames.size())
                c.fail("the frame count does not match");
            else if (!c.atEnd())
                c.fail("there is more after the end");
            ended = true;
            break;
        }
        default:
            c.fail("a record of unknown kind " + std::to_string(tag));
        }
    }
    if (c.ok() && !ended) c.fail("the file ends early (the run was cut short or the file truncated)");
    if (!c.ok()) {
        error = "damaged replay: " + c.error();
        return std::nullopt;
    }
    return r;
}

} // namespace content
