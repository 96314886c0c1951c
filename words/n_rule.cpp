// The Luxembourgish n-rule on UTF-8 text.
#include "words/n_rule.h"

#include <array>

#include "words/text.h"

namespace words {

// Whether a final n stays is decided from the first code point after it; one left-to-right pass
// over a text asks this for each matched short word and copies everything else unchanged.
bool KeepsFinalN(std::string_view next) {
    if (next.empty()) {
        return true;
    }
    const char32_t first = CodePointAt(next, 0);
    if (!IsLetter(first)) {
        return true;
    }
    static constexpr std::u32string_view keepers = U"aeiouäëéèöüâêîôûdhntz";
    return keepers.find(ToLower(first)) != std::u32string_view::npos;
}

std::string ApplyNRule(std::string_view text) {
    // The words, each without its n, the first letter in either case.
    static constexpr std::array<std::string_view, 4> kWords = {"a", "e", "de", "u"};
    std::string out;
    // The pass only ever drops bytes, so the input's size is enough.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // A word starts here: nothing of a word just before.
        const bool starts = at == 0 || !IsWordCharacter(CodePointBefore(text, at));
        std::size_t matched = 0;
        for (const std::string_view word : kWords) {
            const std::size_t end = at + word.size();
            // The length test comes first, so the indexing below stays in range; "an " ending the
            // text keeps its n.
            if (!starts || end + 2 >= text.size() ||
                ToLower(static_cast<unsigned char>(text[at])) != char32_t(word[0]) ||
                text.substr(at + 1, word.size() - 1) != word.substr(1) ||
                text.substr(end, 2) != "n ") {
                continue;
            }
            if (IsWordCharacter(CodePointAt(text, end + 2))) {
                matched = word.size();
                break;
            }
        }
        if (matched == 0) {
            out += text[at++];
            continue;
        }
        // Copied from the text, not the table, to keep a capital: "Den Krees" gives "De Krees".
        out.append(text.substr(at, matched));
        if (KeepsFinalN(text.substr(at + matched + 2))) {
            out += 'n';
        }
        out += ' ';
        // Stops at the next word so it can match too: "an den Krees" moves from 0 to 3, giving "an
        // de Krees".
        at += matched + 2;
    }
    return out;
}

}  // namespace words
