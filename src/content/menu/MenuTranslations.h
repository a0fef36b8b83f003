#pragma once
// The menu's fixed words in the game's twelve languages. Labels whose text the code changes
// (coin counts, aircraft names) carry none.
#include <string_view>

namespace engine {
class Text;
}

namespace content {

// Puts the translations of `english` on `label` when the table has them; other texts stay
// English.
void translate(engine::Text& label, std::string_view english);

} // namespace content
