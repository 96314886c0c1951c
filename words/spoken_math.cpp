// Numbers and signs in words: the speller's words, made to follow the language's grammar.
#include "words/spoken_math.h"

#include "words/n_rule.h"
#include "words/text.h"

namespace words {

namespace {

// ICU's Luxembourgish joins units and tens with "an" whatever follows ("eenanvéierzeg"); the
// n-rule wants "eenavéierzeg" before the tens' first sound.
std::string WithNRule(const std::string& words, int n, const TLanguage& language,
                      std::string_view ruleSet);

// `n` by `ruleSet` of the language's speller (its default when empty), without soft hyphens;
// digits when the speller has no words for it.
std::string Spelled(int n, const TLanguage& language, std::string_view ruleSet = {}) {
    const std::optional<std::string> spelled = language.speller->Spelled(n, language.code, ruleSet);
    if (!spelled) {
        return std::to_string(n);
    }
    static constexpr std::string_view kSoftHyphen = "\u00AD";
    std::string words;
    for (std::size_t at = 0; at < spelled->size();) {
        if (spelled->compare(at, kSoftHyphen.size(), kSoftHyphen) == 0) {
            at += kSoftHyphen.size();
        } else {
            words += (*spelled)[at++];
        }
    }
    return language.code == "lb" ? WithNRule(words, n, language, ruleSet) : words;
}

std::string WithNRule(const std::string& words, int n, const TLanguage& language,
                      std::string_view ruleSet) {
    const int units = n % 10;
    if (n < 20 || units == 0) {
        return words;
    }
    const std::string tens = Spelled(n - units, language, ruleSet);
    const std::string joined = "an" + tens;
    if (!EndsWith(words, joined) || KeepsFinalN(tens)) {
        return words;
    }
    return words.substr(0, words.size() - joined.size()) + 'a' + tens;
}

// The rule sets that may name a count, most common first.
constexpr const char* kCountRuleSets[] = {
    "%spellout-cardinal-masculine",
    "%spellout-cardinal-feminine",
    "%spellout-cardinal-neuter",
    "%spellout-cardinal",
};

std::string Translated(const char* source, const TLanguage& language) {
    return language.Text("TSpeech", source);
}

}  // namespace

std::string SpokenNumber(int n, const TLanguage& language) {
    return Spelled(n, language);
}

std::string SpokenCount(int n, const TLanguage& language, const std::string& two) {
    for (const char* ruleSet : kCountRuleSets) {
        if (Spelled(2, language, ruleSet) == two) {
            return Spelled(n, language, ruleSet);
        }
    }
    return SpokenNumber(n, language);
}

bool FeminineOne(const std::string& one, const TLanguage& language) {
    const std::string feminine = Spelled(1, language, "%spellout-cardinal-feminine");
    return one == feminine && feminine != Spelled(1, language, "%spellout-cardinal-masculine");
}

std::string SpokenSign(TSign sign, const TLanguage& language) {
    switch (sign) {
        case TSign::Plus:
            //: Spoken to children of 6 to 12 between the terms of a sum: "Dräieck plus Stär".
            return Translated(VEXORAD_TEXT("TSpeech", "plus"), language);
        case TSign::Minus:
            //: Spoken to children of 6 to 12: the sign "−" of a subtraction, "15 minus 3".
            return Translated(VEXORAD_TEXT("TSpeech", "minus"), language);
        case TSign::Times:
            //: Spoken to children of 6 to 12: the sign "×" of a product, "3 mol 5".
            return Translated(VEXORAD_TEXT("TSpeech", "mol"), language);
        case TSign::DividedBy:
            //: Spoken to children of 6 to 12: the sign ":" of a division, "15 gedeelt duerch 3".
            return Translated(VEXORAD_TEXT("TSpeech", "gedeelt duerch"), language);
        case TSign::Equals:
            //: Spoken to children of 6 to 12: the sign "=" between a row and its sum, "Dräieck
            //: plus Stär ass gläich 12".
            return Translated(VEXORAD_TEXT("TSpeech", "ass gläich"), language);
    }
    return {};
}

}  // namespace words
