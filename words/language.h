// What the words room is handed to speak a language: its catalogue of translations and a speller
// of numbers. The desktop gives Qt's catalogues and ICU's spelling (gui/i18n/desktop_words.h);
// another face, or a test, gives its own (words/json_catalogue.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "riddle/texts.h"

// Marks a text of the game for its translators as VEXORAD_TEXT does (riddle/texts.h), with a
// disambiguation that tells two equal texts apart: a TTold. The translation tools read it as
// Qt's QT_TRANSLATE_NOOP3.
#define VEXORAD_TEXT3(context, text, disambiguation) \
    ::words::TTold {                                 \
        text, disambiguation                         \
    }

namespace words {

// The language the game's own texts are written in, Luxembourgish, which needs no catalogue.
inline constexpr std::string_view kSourceLanguage = "lb";

// The translations of one language, as Qt's translators find them.
class ICatalogue {
public:
    virtual ~ICatalogue() = default;
    // The translation of `source` in `context`, told apart by `disambiguation` (null for none)
    // and, for a text with plural forms, the form for `n` (-1 for a text without, whose "%n"
    // stays), with "%n" written as `n`; `source` itself where there is no translation. A
    // translation kept for a disambiguation is found only by it; one kept without any is found
    // by every disambiguation that has none of its own.
    virtual std::string Text(const char* context, const char* source,
                             const char* disambiguation = nullptr, int n = -1) const = 0;
};

// Numbers as words.
class ISpeller {
public:
    virtual ~ISpeller() = default;
    // `n` (0 or more) in words of `language` by the spelling rules `ruleSet` names (ICU's names:
    // "%spellout-cardinal-feminine"), the language's usual ones when empty; nothing where the
    // speller has no such words.
    virtual std::optional<std::string> Spelled(int n, std::string_view language,
                                               std::string_view ruleSet) const = 0;
};

// A language of the game and what speaks it. The catalogue and the speller must outlive every
// text made with it.
struct TLanguage {
    std::string code;  // ISO 639-1: "lb", "de", "fr", "en", "pt"
    const ICatalogue* catalogue = nullptr;
    const ISpeller* speller = nullptr;

    bool IsSource() const { return code == kSourceLanguage; }
    // The catalogue's text (see ICatalogue::Text).
    std::string Text(const char* context, const char* source,
                     const char* disambiguation = nullptr) const {
        return catalogue->Text(context, source, disambiguation);
    }
};

// A text and what tells it apart from the same text elsewhere (null for nothing).
struct TTold {
    const char* source;
    const char* disambiguation;
};

}  // namespace words
