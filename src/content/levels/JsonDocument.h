#pragma once
// A JSON text read in one pass into one block of values, for the level tables: they are read at
// every start, so this reader only does what they need, quickly. It accepts exactly the texts
// the general JSON library accepts and reads the same values from them (numbers as that library
// types them: a whole number without a sign is unsigned, with one signed, anything else a
// double; an object's repeated key keeps its last value). Anything else is refused without a
// reason: the caller asks the general library why, so the messages stay the ones it gives.
// String values and keys without escapes point into the text, which must outlive the document.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace content {

class JsonValue {
  public:
    enum class Kind : uint8_t { Null, Object, Array, String, Boolean, Signed, Unsigned, Float };

    Kind kind() const { return kind_; }
    // "null", "object", "array", "string", "boolean" or "number", as the library names them.
    const char* type_name() const;
    bool is_object() const { return kind_ == Kind::Object; }
    bool is_array() const { return kind_ == Kind::Array; }
    bool is_string() const { return kind_ == Kind::String; }
    bool is_boolean() const { return kind_ == Kind::Boolean; }
    bool is_number() const { return kind_ >= Kind::Signed; }
    bool is_number_integer() const { return kind_ == Kind::Signed || kind_ == Kind::Unsigned; }
    bool is_number_unsigned() const { return kind_ == Kind::Unsigned; }

    // The number converted as the library converts it.
    double number() const;
    long long integer() const;
    unsigned long long unsignedInteger() const;
    bool boolean() const { return boolean_; }
    std::string_view string() const { return text_; }

    // An array's or object's members, in the text's order; an object member knows its key.
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const JsonValue& operator[](size_t i) const { return members_[i]; }
    const JsonValue* begin() const { return members_; }
    const JsonValue* end() const { return members_ + count_; }
    std::string_view key() const { return key_; }
    // The object's member under `key` (the last one when the text repeats it), or null.
    const JsonValue* find(std::string_view key) const;

  private:
    friend class JsonDocument;
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    uint32_t count_ = 0;
    std::string_view key_, text_;
    const JsonValue* members_ = nullptr;
    size_t first_ = 0; // index of the first member while the document is being read
    union {
        double float_;
        int64_t signed_;
        uint64_t unsigned_ = 0;
    };
};

class JsonDocument {
  public:
    // Nothing when `text` is not JSON (or uses what this reader leaves to the library).
    static std::optional<JsonDocument> parse(std::string_view text);

    const JsonValue& root() const { return values_.back(); }

    ~JsonDocument();
    JsonDocument(JsonDocument&&) = default;
    JsonDocument& operator=(JsonDocument&&) = default;
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

  private:
    JsonDocument() = default;
    class Reader;
    std::vector<JsonValue> values_; // members before their container; the root last
    std::vector<char> unescaped_;   // strings that had escapes, decoded (never longer than the text)
};

} // namespace content
