/*
 * Marks text as right-to-left by putting kMark's three bytes in front, unless it is empty or
 * already starts with them.
 */
#include "engine/services/RightToLeftText.h"

namespace engine {

std::string RightToLeftText::shape(std::string_view text) {
    if (text.empty() || isShaped(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + kMark.size());
    out += kMark;
    out += text;
    return out;
}

} // namespace engine
