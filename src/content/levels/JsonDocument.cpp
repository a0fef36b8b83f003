#include "content/levels/JsonDocument.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace content {

const char* JsonValue::type_name() const {
    switch (kind_) {
    case Kind::Null:
        return "null";
    case Kind::Object:
        return "object";
    case Kind::Array:
        return "array";
    case Kind::String:
        return "string";
    case Kind::Boolean:
        return "boolean";
    default:
        return "number";
    }
}

double JsonValue::number() const {
    switch (kind_) {
    case Kind::Signed:
        return static_cast<double>(signed_);
    case Kind::Unsigned:
        return static_cast<double>(unsigned_);
    case Kind::Float:
        return float_;
    default:
        return 0.0;
    }
}

long long JsonValue::integer() const {
    if (kind_ == Kind::Signed) return signed_;
    if (kind_ == Kind::Unsigned) return static_cast<long long>(unsigned_);
    return 0;
}

unsigned long long JsonValue::unsignedInteger() const {
    if (kind_ == Kind::Unsigned) return unsigned_;
    if (kind_ == Kind::Signed) return static_cast<unsigned long long>(signed_);
    return 0;
}

const JsonValue* JsonValue::find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    // Names differ mostly in length or first letter: those are looked at before the rest.
    const size_t n = key.size();
    for (size_t i = count_; i-- > 0;) {
        const std::string_view k = members_[i].key_;
        if (k.size() == n && (n == 0 || (k[0] == key[0] && std::memcmp(k.data(), key.data(), n) == 0)))
            return &members_[i];
    }
    return nullptr;
}

namespace {

// The four characters JSON takes for white space.
constexpr auto kSpace = [] {
    std::array<bool, 256> t{};
    t[' '] = t['\n'] = t['\r'] = t['\t'] = true;
    return t;
}();

// The values of the last document read on this thread, kept for the next: the tables are read
// one after another, so their values share one block of memory instead of each touching its own.
thread_local std::vector<JsonValue> spareValues;

} // namespace

// Reads without recursion (any depth of nesting): the values of the containers still open wait
// in `waiting_`, and a container's members move into the document, side by side, when it closes.
class JsonDocument::Reader {
  public:
    Reader(std::string_view text, JsonDocument& doc)
        : p_(text.data()), end_(text.data() + text.size()), size_(text.size()), doc_(doc) {
        waiting_.reserve(256);
        open_.reserve(16);
    }

    bool run() {
        if (p_ < end_ && static_cast<unsigned char>(*p_) == 0xEF) { // a byte order mark
            if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB ||
                static_cast<unsigned char>(p_[2]) != 0xBF)
                return false;
            p_ += 3;
        }
        std::string_view key;
        for (;;) {
            JsonValue v;
            v.key_ = key;
            bool opened = false;
            if (!value(v, key, opened)) return false;
            if (opened) continue; // its first member comes next
            // Whatever ends after this value: containers closing, until a member follows.
            for (;;) {
                if (open_.empty()) {
                    // The library takes a NUL byte for the end of the text (whatever follows it).
                    skipSpace();
                    if (p_ != end_ && *p_ != '\0') return false;
                    doc_.values_.push_back(v);
                    link();
                    return true;
                }
                waiting_.push_back(v);
                skipSpace();
                if (p_ == end_) return false;
                const Open top = open_.back();
                const char c = *p_++;
                if (c == ',') {
                    if (top.object && !memberKey(key)) return false;
                    if (!top.object) key = {};
                    break;
                }
                if (c != (top.object ? '}' : ']')) return false;
                v = JsonValue();
                v.kind_ = top.object ? JsonValue::Kind::Object : JsonValue::Kind::Array;
                v.key_ = top.key;
                const size_t n = waiting_.size() - top.mark;
                if (n > UINT32_MAX) return false;
                v.count_ = static_cast<uint32_t>(n);
                v.first_ = doc_.values_.size();
                doc_.values_.insert(doc_.values_.end(),
                                    waiting_.begin() + static_cast<std::ptrdiff_t>(top.mark), waiting_.end());
                waiting_.resize(top.mark);
                open_.pop_back();
            }
        }
    }

  private:
    struct Open {
        size_t mark; // where its members start in waiting_
        std::string_view key;
        bool object;
    };

    const char* p_;
    const char* end_;
    size_t size_;
    JsonDocument& doc_;
    std::vector<JsonValue> waiting_;
    std::vector<Open> open_;

    void skipSpace() {
        while (p_ < end_ && kSpace[static_cast<unsigned char>(*p_)])
            ++p_;
    }

    // One value; an array or object with members is opened (its members follow) instead.
    bool value(JsonValue& v, std::string_view& key, bool& opened) {
        skipSpace();
        if (p_ == end_) return false;
        const char c = *p_;
        if (c == '{' || c == '[') {
            const bool object = c == '{';
            ++p_;
            skipSpace();
            if (p_ < end_ && *p_ == (object ? '}' : ']')) {
                ++p_;
                v.kind_ = object ? JsonValue::Kind::Object : JsonValue::Kind::Array;
                return true;
            }
            open_.push_back({waiting_.size(), v.key_, object});
            opened = true;
            if (object) return memberKey(key);
            key = {};
            return true;
        }
        if (c == '"') {
            ++p_;
            v.kind_ = JsonValue::Kind::String;
            return string(v.text_);
        }
        if (c == 't') {
            v.kind_ = JsonValue::Kind::Boolean;
            v.boolean_ = true;
            return word("true");
        }
        if (c == 'f') {
            v.kind_ = JsonValue::Kind::Boolean;
            return word("false");
        }
        if (c == 'n') return word("null");
        if (c == '-' || (c >= '0' && c <= '9')) return number(v);
        return false;
    }

    bool word(std::string_view w) {
        if (static_cast<size_t>(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }

    bool memberKey(std::string_view& key) {
        skipSpace();
        if (p_ == end_ || *p_ != '"') return false;
        ++p_;
        if (!string(key)) return false;
        skipSpace();
        if (p_ == end_ || *p_ != ':') return false;
        ++p_;
        return true;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    bool number(JsonValue& v) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_) return false;
        // The whole part, added up on the way (a number too long for 64 bits is read below).
        uint64_t magnitude = 0;
        bool fits = true;
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ < end_ && digit(*p_)) {
                const auto d = static_cast<uint64_t>(*p_ - '0');
                fits = fits && magnitude <= (UINT64_MAX - d) / 10;
                magnitude = magnitude * 10 + d;
                ++p_;
            }
        } else {
            return false;
        }
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ < end_ && digit(*p_))
                ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ < end_ && digit(*p_))
                ++p_;
        }
        if (whole) {
            // As the library does: unsigned without a sign, signed with one, and a double when
            // the number does not fit.
            if (fits && !negative) {
                v.kind_ = JsonValue::Kind::Unsigned;
                v.unsigned_ = magnitude;
                return true;
            }
            constexpr uint64_t kMostNegative = uint64_t{1} << 63;
            if (fits && magnitude <= kMostNegative) {
                v.kind_ = JsonValue::Kind::Signed;
                v.signed_ = magnitude == kMostNegative ? INT64_MIN : -static_cast<int64_t>(magnitude);
                return true;
            }
        }
        double d = 0.0;
        const auto [end, ec] = std::from_chars(start, p_, d);
        if (ec == std::errc::result_out_of_range) {
            // Far too small or too large: the C library's reading (a tiny number is kept as it
            // rounds; an endless one is refused below, as the library refuses it).
            const std::string token(start, p_);
            d = std::strtod(token.c_str(), nullptr);
        } else if (ec != std::errc() || end != p_) {
            return false;
        }
        if (!std::isfinite(d)) return false;
        v.kind_ = JsonValue::Kind::Float;
        v.float_ = d;
        return true;
    }

    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Four hex digits after "\u".
    bool codeUnit(uint32_t& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = hex(p_[k]);
            if (h < 0) return false;
            out = out * 16 + static_cast<uint32_t>(h);
        }
        p_ += 4;
        return true;
    }

    // One character of UTF-8 at p_, checked as the library checks it (no overlong forms, no
    // surrogates, nothing past U+10FFFF).
    bool utf8() {
        const auto at = [&](ptrdiff_t k, unsigned lo, unsigned hi) {
            return end_ - p_ > k && static_cast<unsigned char>(p_[k]) >= lo &&
                   static_cast<unsigned char>(p_[k]) <= hi;
        };
        const auto c = static_cast<unsigned char>(*p_);
        int n = 0;
        if (c >= 0xC2 && c <= 0xDF)
            n = at(1, 0x80, 0xBF) ? 2 : 0;
        else if (c == 0xE0)
            n = at(1, 0xA0, 0xBF) && at(2, 0x80, 0xBF) ? 3 : 0;
        else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
            n = at(1, 0x80, 0xBF) && at(2, 0x80, 0xBF) ? 3 : 0;
        else if (c == 0xED)
            n = at(1, 0x80, 0x9F) && at(2, 0x80, 0xBF) ? 3 : 0;
        else if (c == 0xF0)
            n = at(1, 0x90, 0xBF) && at(2, 0x80, 0xBF) && at(3, 0x80, 0xBF) ? 4 : 0;
        else if (c >= 0xF1 && c <= 0xF3)
            n = at(1, 0x80, 0xBF) && at(2, 0x80, 0xBF) && at(3, 0x80, 0xBF) ? 4 : 0;
        else if (c == 0xF4)
            n = at(1, 0x80, 0x8F) && at(2, 0x80, 0xBF) && at(3, 0x80, 0xBF) ? 4 : 0;
        p_ += n;
        return n > 0;
    }

    // The rest of a string after its opening quote.
    bool string(std::string_view& out) {
        const char* start = p_;
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out = std::string_view(start, static_cast<size_t>(p_ - start));
                ++p_;
                return true;
            }
            if (c == '\\') break;
            if (c < 0x20) return false;
            if (c < 0x80)
                ++p_;
            else if (!utf8())
                return false;
        }
        if (p_ == end_) return false;
        return unescaped(start, out);
    }

    // A string with escapes, decoded into the document's own buffer; p_ is at the first one.
    bool unescaped(const char* start, std::string_view& out) {
        std::vector<char>& buf = doc_.unescaped_;
        if (buf.capacity() == 0) buf.reserve(size_); // decoded strings never outgrow the text
        const size_t first = buf.size();
        buf.insert(buf.end(), start, p_);
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                out = std::string_view(buf.data() + first, buf.size() - first);
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const char* from = p_;
                if (!utf8()) return false;
                buf.insert(buf.end(), from, p_);
                continue;
            }
            ++p_;
            if (c != '\\') {
                buf.push_back(static_cast<char>(c));
                continue;
            }
            if (p_ == end_) return false;
            const char e = *p_++;
            switch (e) {
            case '"':
                buf.push_back('"');
                break;
            case '\\':
                buf.push_back('\\');
                break;
            case '/':
                buf.push_back('/');
                break;
            case 'b':
                buf.push_back('\b');
                break;
            case 'f':
                buf.push_back('\f');
                break;
            case 'n':
                buf.push_back('\n');
                break;
            case 'r':
                buf.push_back('\r');
                break;
            case 't':
                buf.push_back('\t');
                break;
            case 'u': {
                uint32_t cp = 0;
                if (!codeUnit(cp)) return false;
                if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    uint32_t low = 0;
                    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                    p_ += 2;
                    if (!codeUnit(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                if (cp < 0x80) {
                    buf.push_back(static_cast<char>(cp));
                } else if (cp < 0x800) {
                    buf.push_back(static_cast<char>(0xC0 | (cp >> 6)));
                    buf.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
                } else if (cp < 0x10000) {
                    buf.push_back(static_cast<char>(0xE0 | (cp >> 12)));
                    buf.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
                    buf.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
                } else {
                    buf.push_back(static_cast<char>(0xF0 | (cp >> 18)));
                    buf.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
                    buf.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
                    buf.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
                }
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    // The members of every container, found by index while the document grew, by address now.
    void link() {
        for (JsonValue& v : doc_.values_)
            if ((v.kind_ == JsonValue::Kind::Object || v.kind_ == JsonValue::Kind::Array) && v.count_ > 0)
                v.members_ = &doc_.values_[v.first_];
    }
};

JsonDocument::~JsonDocument() {
    if (values_.capacity() > spareValues.capacity()) {
        values_.clear();
        spareValues.swap(values_);
    }
}

std::optional<JsonDocument> JsonDocument::parse(std::string_view text) {
    JsonDocument doc;
    doc.values_.swap(spareValues);
    doc.values_.clear();
    // Every value but the first follows a separator and takes a character at least: room for
    // all of them at once (only what is filled is ever touched), so no value is moved as the
    // document grows. A huge text starts smaller and grows as it must.
    // (At least room for any of the shipped tables, so all three fill the same block.)
    doc.values_.reserve(std::max(std::min<size_t>(text.size() / 2 + 1, size_t{1} << 18), size_t{1} << 16));
    if (!Reader(text, doc).run()) return std::nullopt;
    return doc;
}

} // namespace content
