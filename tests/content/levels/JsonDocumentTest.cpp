// The level tables' quick JSON reader against the general library it stands in for: the same
// texts accepted and refused, and the same values read from them, bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/levels/JsonDocument.h"

namespace content {
namespace {

using json = nlohmann::json;

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What one value holds against the library's, its members aside: empty when they agree.
std::string scalarDifference(const JsonValue& mine, const json& lib) {
    using Kind = JsonValue::Kind;
    switch (lib.type()) {
    case json::value_t::null:
        return mine.kind() == Kind::Null ? "" : "not null";
    case json::value_t::boolean:
        return mine.kind() == Kind::Boolean && mine.boolean() == lib.get<bool>() ? "" : "boolean";
    case json::value_t::string:
        return mine.kind() == Kind::String && mine.string() == lib.get<std::string>() ? "" : "string";
    case json::value_t::number_unsigned:
        return mine.kind() == Kind::Unsigned && mine.unsignedInteger() == lib.get<unsigned long long>()
                   ? ""
                   : "unsigned";
    case json::value_t::number_integer:
        return mine.kind() == Kind::Signed && mine.integer() == lib.get<long long>() ? "" : "signed";
    case json::value_t::number_float:
        return mine.kind() == Kind::Float && sameBits(mine.number(), lib.get<double>()) ? "" : "float";
    case json::value_t::array:
        return mine.kind() == Kind::Array && mine.size() == lib.size() ? "" : "array";
    case json::value_t::object: {
        if (mine.kind() != Kind::Object) return "object";
        for (const JsonValue& m : mine) // every key the text has, the library has too
            if (!lib.contains(std::string(m.key()))) return "extra key " + std::string(m.key());
        return "";
    }
    default:
        return "unexpected";
    }
}

// Empty when `mine` holds what the library read, else where they differ. Walked with a list of
// its own rather than by recursion, so the deepest nesting the reader takes is compared too
// (thousands of levels would overflow the stack, above all under the address sanitizer); each
// value keeps its parent and its own step, and the path is spelled out only for a difference.
std::string difference(const JsonValue& mine, const json& lib) {
    struct Pair {
        const JsonValue* mine;
        const json* lib;
        size_t parent;
        std::string step;
    };
    std::vector<Pair> pairs{{&mine, &lib, 0, "root"}};
    for (size_t next = 0; next < pairs.size(); ++next) {
        const JsonValue& m = *pairs[next].mine;
        const json& l = *pairs[next].lib;
        std::string d = scalarDifference(m, l);
        if (d.empty() && l.is_object()) {
            for (auto it = l.begin(); it != l.end(); ++it) {
                const JsonValue* member = m.find(it.key());
                if (!member) {
                    d = "missing key " + it.key();
                    break;
                }
                pairs.push_back({member, &it.value(), next, "." + it.key()});
            }
        } else if (d.empty() && l.is_array()) {
            for (size_t i = 0; i < l.size(); ++i)
                pairs.push_back({&m[i], &l[i], next, "[" + std::to_string(i) + "]"});
        }
        if (!d.empty()) {
            std::string at;
            for (size_t i = next;; i = pairs[i].parent) {
                at.insert(0, pairs[i].step);
                if (i == 0) break;
            }
            return at + ": " + d;
        }
    }
    return "";
}

// The reader and the library agree on `text`: both refuse it, or both read the same values.
void expectAgreement(const std::string& text, const std::string& what) {
    std::optional<JsonDocument> doc = JsonDocument::parse(text);
    bool libraryTakesIt = true;
    json lib;
    try {
        lib = json::parse(text);
    } catch (const json::exception&) {
        libraryTakesIt = false;
    }
    ASSERT_EQ(doc.has_value(), libraryTakesIt) << what;
    if (doc) {
        EXPECT_EQ(difference(doc->root(), lib), "") << what;
    }
}

TEST(JsonDocument, ReadsTheShippedTablesAsTheLibraryDoes) {
    for (const char* file : {"career.json", "race.json", "rescue.json"}) {
        std::ifstream in(std::string(SKYHOP_SOURCE_DIR) + "/data/" + file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::ostringstream s;
        s << in.rdbuf();
        expectAgreement(s.str(), file);
    }
}

TEST(JsonDocument, TakesAndRefusesWhatTheLibraryTakesAndRefuses) {
    const char* const texts[] = {
        // numbers: how each is typed, the edges of each type, and what is not a number
        "0",
        "-0",
        "-0.0",
        "7",
        "-7",
        "2.5E-3",
        "1e5",
        "1E+2",
        "0.1",
        "123.456e-7",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "123456789012345678901234567890",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9406564584124654e-324",
        "01",
        "1.",
        ".5",
        "+1",
        "-",
        "1e",
        "1e+",
        "0x10",
        "NaN",
        "Infinity",
        "1.5.2",
        // strings: escapes, surrogates, control characters, UTF-8 good and bad
        R"("plain")",
        R"("a\"b\\c\/d\b\f\n\r\t")",
        R"("\u00e9\u20AC\ud83d\ude00")",
        R"("\u0000")",
        R"("\ud800")",
        R"("\ud800\u0041")",
        R"("\udc00")",
        R"("\x")",
        R"("\u12g4")",
        "\"abc",
        "\"a\x01\"",
        "\"\xc3\xa9\"",
        "\"\xe2\x82\xac\"",
        "\"\xf0\x9f\x98\x80\"",
        "\"\xc0\xaf\"",
        "\"\xc3\"",
        "\"\xe0\x80\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xff\"",
        "\"\x80\"",
        "\"caf\xc3\xa9 \\n \xe2\x82\xac\"",
        // structures
        "{}",
        "[]",
        " [ 1 , [ ] , { } , \"x\" ] ",
        R"({"a": 1, "a": [2]})",
        R"({"b": 1, "a": 2, "": 3})",
        R"({"k\u00e9y": true, "n": null, "f": false})",
        "[1,]",
        "{,}",
        R"({"a" 1})",
        R"({"a":})",
        "[1 2]",
        "{} x",
        "",
        "   ",
        "nul",
        "true false",
        "tru",
        "[",
        "]",
        "{\"a\":1",
        "\xEF\xBB\xBF{}",
        "\xEF\xBB{}",
        " \xEF\xBB\xBF{}",
        "[1]\n",
        "\t{\r\n}",
        "[true,false,null]",
        "/* no */ 1",
        "[1]\x00",
    };
    for (const char* t : texts)
        expectAgreement(t, t);
    expectAgreement(std::string("[1]\0", 4), "a NUL after the value");
    expectAgreement(std::string("[1] \0 x", 7), "anything after a NUL");
    expectAgreement(std::string("[1,\0]", 5), "a NUL inside");
    expectAgreement(std::string("\"a\0\"", 4), "a NUL in a string");
    // Any depth of nesting.
    expectAgreement(std::string(10000, '[') + std::string(10000, ']'), "deep arrays");
    std::string objects;
    for (int i = 0; i < 3000; ++i)
        objects += "{\"a\":";
    objects += "1" + std::string(3000, '}');
    expectAgreement(objects, "deep objects");
}

} // namespace
} // namespace content
