#pragma once
// Numbers on the command line are read whole and strictly: "12x", " 12", "", an empty key, a
// value past the range asked for, "nan" and "inf" are all refused rather than read as
// something else, so a typo never quietly stores a different number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// A whole decimal number in [lo, hi]; an optional leading '-'.
std::optional<int64_t> wholeNumber(std::string_view text, int64_t lo, int64_t hi);
// A finite decimal number greater than zero.
std::optional<double> positiveSeconds(std::string_view text);

} // namespace app
