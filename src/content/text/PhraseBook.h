#pragma once
// Every fixed text a player reads, with its twelve translations, keyed by the English text the
// scene builders write. translateScene() puts a LanguageLabel on every label of the scene being
// built whose text is in the book, hidden panels included, so a builder writes its English
// texts as before and calls it once at the end.
#include <string_view>

#include "game/startup/LanguageLabel.h"

namespace content {

class PhraseBook {
  public:
    // The translations of an English text; null when the book does not have it.
    static const LabelTexts* find(std::string_view english);
    // Labels of the scene being built (or the active one) that got a LanguageLabel.
    static int translateScene();
    static int size();
};

} // namespace content
