/*
 * Reads numbers with std::from_chars, which ignores the locale and skips no leading spaces, then
 * accepts one only if the whole text was used up.
 */
#include "app/ArgNumbers.h"

#include <charconv>
#include <cmath>

namespace app {

std::optional<int64_t> wholeNumber(std::string_view text, int64_t lo, int64_t hi) {
    int64_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc{} || ptr != end || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<double> positiveSeconds(std::string_view text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v, std::chars_format::general);
    // from_chars reads "inf" and "nan", and neither is <= 0, so isfinite() has to refuse them.
    if (text.empty() || ec != std::errc{} || ptr != end || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

} // namespace app
