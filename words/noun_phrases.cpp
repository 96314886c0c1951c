// The noun-phrase tables: every shape's noun and gender, every article and every colour's form.
#include "words/noun_phrases.h"

#include <algorithm>
#include <cstdio>

#include "words/text.h"

namespace words {

bool AllDiffer(const std::array<int, 3>& values) {
    return values[0] != values[1] && values[0] != values[2] && values[1] != values[2];
}

std::string KindName(int kind, const TLanguage& language) {
    return kind >= 0 && kind < riddle::kShapeKindCount
               ? language.Text("riddle", riddle::ShapeKindNames[kind])
               : std::to_string(kind);
}

std::string ColorName(int color, const TLanguage& language) {
    for (const riddle::TColorName& named : riddle::ColorNames) {
        if (named.color == color) {
            return language.Text("riddle", named.name);
        }
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(color));
    return hex;
}

namespace {

constexpr const char* kContext = "TWorking";

// The words a symbol's noun phrase is made of, in the catalogue of each language: for each
// shape a noun and its gender, for each gender and role an article, and for each colour its
// form after that article.
struct TShapeWords {
    int kind;
    TTold noun;
    TTold gender;
};

//: A shape's noun inside a sentence, after its article, for children of 6 to 12: "de Krees",
//: "le cercle". Written as inside a sentence (lower case where the language writes so). Where
//: the colour does not go where the language puts it by default, write %1 where it goes
//: ("triangle %1 vers le bas").
constexpr std::array<TShapeWords, 6> ShapeWords = {{
    {riddle::stSquare, VEXORAD_TEXT3("TWorking", "Quadrat", "noun"),
     //: The grammatical gender of a shape's noun, named in the disambiguation: m, f or n. It
     //: chooses the article and the colour's ending.
     VEXORAD_TEXT3("TWorking", "m", "gender of Quadrat")},
    {riddle::stCircle, VEXORAD_TEXT3("TWorking", "Krees", "noun"),
     VEXORAD_TEXT3("TWorking", "m", "gender of Krees")},
    {riddle::stTriangle, VEXORAD_TEXT3("TWorking", "Dräieck", "noun"),
     VEXORAD_TEXT3("TWorking", "m", "gender of Dräieck")},
    {riddle::stStar, VEXORAD_TEXT3("TWorking", "Stär", "noun"),
     VEXORAD_TEXT3("TWorking", "m", "gender of Stär")},
    {riddle::stDiamond, VEXORAD_TEXT3("TWorking", "Rhombus", "noun"),
     VEXORAD_TEXT3("TWorking", "m", "gender of Rhombus")},
    {riddle::stTriangleDown, VEXORAD_TEXT3("TWorking", "Dräieck no ënnen", "noun"),
     VEXORAD_TEXT3("TWorking", "m", "gender of Dräieck no ënnen")},
}};

constexpr int kGenders = 3;  // m, f, n
constexpr int kRoles = 2;    // TRole

// An article for each gender (rows) and role (columns); %1 is the rest of the phrase.
//: The definite article before a symbol's name (%1, a noun with its colour, or a colour
//: alone), for the gender and the role named in the disambiguation; "subject" is the
//: nominative, "object" the accusative. Luxembourgish writes "den" and lets the n-rule drop the n.
constexpr std::array<std::array<TTold, kRoles>, kGenders> Articles = {{
    {{VEXORAD_TEXT3("TWorking", "den %1", "masculine subject"),
      VEXORAD_TEXT3("TWorking", "den %1", "masculine object")}},
    {{VEXORAD_TEXT3("TWorking", "déi %1", "feminine subject"),
      VEXORAD_TEXT3("TWorking", "déi %1", "feminine object")}},
    {{VEXORAD_TEXT3("TWorking", "dat %1", "neuter subject"),
      VEXORAD_TEXT3("TWorking", "dat %1", "neuter object")}},
}};

struct TColorWords {
    int color;
    std::array<std::array<TTold, kRoles>, kGenders> forms;
};

//: A colour as an adjective after the definite article, for the gender and role in the
//: disambiguation ("de bloen Dräieck", "der blaue Kreis", "den blauen Kreis", "la bleue").
//: Luxembourgish writes the movable n; the game drops it where the next word wants.
constexpr std::array<TColorWords, 6> ColorWords = {{
    {riddle::clRed,
     {{{{VEXORAD_TEXT3("TWorking", "rouden", "red, masculine subject"),
         VEXORAD_TEXT3("TWorking", "rouden", "red, masculine object")}},
       {{VEXORAD_TEXT3("TWorking", "rout", "red, feminine subject"),
         VEXORAD_TEXT3("TWorking", "rout", "red, feminine object")}},
       {{VEXORAD_TEXT3("TWorking", "rout", "red, neuter subject"),
         VEXORAD_TEXT3("TWorking", "rout", "red, neuter object")}}}}},
    {riddle::clBlue,
     {{{{VEXORAD_TEXT3("TWorking", "bloen", "blue, masculine subject"),
         VEXORAD_TEXT3("TWorking", "bloen", "blue, masculine object")}},
       {{VEXORAD_TEXT3("TWorking", "blo", "blue, feminine subject"),
         VEXORAD_TEXT3("TWorking", "blo", "blue, feminine object")}},
       {{VEXORAD_TEXT3("TWorking", "blot", "blue, neuter subject"),
         VEXORAD_TEXT3("TWorking", "blot", "blue, neuter object")}}}}},
    {riddle::clLime,
     {{{{VEXORAD_TEXT3("TWorking", "gréngen", "green, masculine subject"),
         VEXORAD_TEXT3("TWorking", "gréngen", "green, masculine object")}},
       {{VEXORAD_TEXT3("TWorking", "gréng", "green, feminine subject"),
         VEXORAD_TEXT3("TWorking", "gréng", "green, feminine object")}},
       {{VEXORAD_TEXT3("TWorking", "gréngt", "green, neuter subject"),
         VEXORAD_TEXT3("TWorking", "gréngt", "green, neuter object")}}}}},
    {riddle::clYellow,
     {{{{VEXORAD_TEXT3("TWorking", "gielen", "yellow, masculine subject"),
         VEXORAD_TEXT3("TWorking", "gielen", "yellow, masculine object")}},
       {{VEXORAD_TEXT3("TWorking", "giel", "yellow, feminine subject"),
         VEXORAD_TEXT3("TWorking", "giel", "yellow, feminine object")}},
       {{VEXORAD_TEXT3("TWorking", "gielt", "yellow, neuter subject"),
         VEXORAD_TEXT3("TWorking", "gielt", "yellow, neuter object")}}}}},
    {riddle::clFuchsia,
     {{{{VEXORAD_TEXT3("TWorking", "rosa", "pink, masculine subject"),
         VEXORAD_TEXT3("TWorking", "rosa", "pink, masculine object")}},
       {{VEXORAD_TEXT3("TWorking", "rosa", "pink, feminine subject"),
         VEXORAD_TEXT3("TWorking", "rosa", "pink, feminine object")}},
       {{VEXORAD_TEXT3("TWorking", "rosa", "pink, neuter subject"),
         VEXORAD_TEXT3("TWorking", "rosa", "pink, neuter object")}}}}},
    {riddle::clAqua,
     {{{{VEXORAD_TEXT3("TWorking", "türkisen", "turquoise, masculine subject"),
         VEXORAD_TEXT3("TWorking", "türkisen", "turquoise, masculine object")}},
       {{VEXORAD_TEXT3("TWorking", "türkis", "turquoise, feminine subject"),
         VEXORAD_TEXT3("TWorking", "türkis", "turquoise, feminine object")}},
       {{VEXORAD_TEXT3("TWorking", "türkist", "turquoise, neuter subject"),
         VEXORAD_TEXT3("TWorking", "türkist", "turquoise, neuter object")}}}}},
}};

std::string Tr(const TTold& words, const TLanguage& language) {
    return language.Text(kContext, words.source, words.disambiguation);
}

const TShapeWords* ShapeWordsOf(int kind) {
    const auto found = std::find_if(ShapeWords.begin(), ShapeWords.end(),
                                    [kind](const TShapeWords& w) { return w.kind == kind; });
    return found == ShapeWords.end() ? nullptr : &*found;
}

int GenderOf(const TShapeWords& shape, const TLanguage& language) {
    const std::string gender = Tr(shape.gender, language);
    return gender == "f" ? 1 : gender == "n" ? 2 : 0;
}

std::string ColorForm(int color, int gender, TRole role, const TLanguage& language) {
    for (const TColorWords& words : ColorWords) {
        if (words.color == color) {
            const std::string form = Tr(words.forms[gender][static_cast<int>(role)], language);
            const bool movable = language.IsSource() && EndsWith(form, "n");
            return movable ? form + std::string(kMovableNMark) : form;
        }
    }
    return ColorName(color, language);
}

// French elides its article before a vowel: "l'étoile", "l'autre".
std::string Elided(const std::string& phrase, const TLanguage& language) {
    if (language.code != "fr" || phrase.size() < 4 || phrase[0] != 'l' ||
        (phrase[1] != 'e' && phrase[1] != 'a') || phrase[2] != ' ') {
        return phrase;
    }
    static constexpr std::u32string_view kVowels = U"aeiouéèêh";
    if (kVowels.find(CodePointAt(phrase, 3)) == std::u32string_view::npos) {
        return phrase;
    }
    return "l’" + phrase.substr(3);
}

}  // namespace

std::array<std::string, 3> SymbolPhrases(const riddle::TSymbols& symbols, TRole role,
                                         const TLanguage& language) {
    const bool shapes = AllDiffer(symbols[riddle::kKind]);
    const bool colors = AllDiffer(symbols[riddle::kColor]);
    std::array<std::string, 3> phrases;
    for (int s = 0; s < 3; ++s) {
        const TShapeWords* shape = ShapeWordsOf(symbols[riddle::kKind][s]);
        if (shape == nullptr) {
            // The symbol's one word, as inside a sum.
            const bool byShape = shapes || !colors;
            phrases[s] = byShape ? KindName(symbols[riddle::kKind][s], language)
                                 : ColorName(symbols[riddle::kColor][s], language);
            continue;
        }
        const int gender = GenderOf(*shape, language);
        const std::string noun = Tr(shape->noun, language);
        const std::string color = ColorForm(symbols[riddle::kColor][s], gender, role, language);
        const bool placed = noun.find("%1") != std::string::npos;
        std::string rest;
        if (shapes && colors) {
            if (placed) {
                rest = Arg(noun, {color});
            } else {
                //: Where a symbol is named by colour and shape, the order of the two: %1 the
                //: colour, %2 the noun ("bloen Krees", "cercle bleu"). Read by children of 6 to 12.
                const TTold order = VEXORAD_TEXT3("TWorking", "%1 %2", "colour and noun");
                rest = Arg(Tr(order, language), {color, noun});
            }
        } else if (shapes || !colors) {
            rest = placed ? Simplified(Arg(noun, {std::string_view()})) : noun;
        } else {
            //: A symbol named by its colour alone (%1), the shape being the same for all
            //: three: "de bloen", "the blue one". Read by children of 6 to 12.
            rest = Arg(Tr(VEXORAD_TEXT3("TWorking", "%1", "colour alone"), language), {color});
        }
        phrases[s] =
            Elided(Arg(Tr(Articles[gender][static_cast<int>(role)], language), {rest}), language);
    }
    return phrases;
}

}  // namespace words
