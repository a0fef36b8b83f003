#pragma once
// Right-to-left text for labels (Arabic). The letters can only be joined with the font in hand,
// so the text renderer does that (FriBidi orders the runs, HarfBuzz shapes them); what a label
// needs beforehand is to say that its paragraph reads from right to left, so that punctuation,
// digits and Latin words inside it land where an Arabic reader expects them. shape() does that
// by leading the text with a RIGHT-TO-LEFT MARK, which draws as nothing.
#include <string>
#include <string_view>

namespace engine {

class RightToLeftText {
  public:
    static constexpr std::string_view kMark = "\xE2\x80\x8F"; // U+200F

    // The text marked as a right-to-left paragraph; marking twice, or an empty text, changes nothing.
    static std::string shape(std::string_view text);
    static bool isShaped(std::string_view text) { return text.substr(0, kMark.size()) == kMark; }
};

} // namespace engine
