// Sentences the game reads aloud.
#include "words/sentences.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "words/game_texts.h"
#include "words/n_rule.h"
#include "words/spoken_math.h"
#include "words/text.h"

using namespace riddle;

namespace words {

namespace {

constexpr const char* kContext = "TSpeech";

// A plural, and the word for two that goes with it ("zwee Stären", "zwou Ellipsen"): counts are
// said in the noun's grammatical gender, which the word for two tells.
struct TCounted {
    const char* plural;
    TTold two;
};

// What a teacher says of two or more of one shape, in the order of riddle::ShapeKindNames.
constexpr std::array<TCounted, kShapeKindCount> kShapeKindPlurals = {{
    //: Spoken to children of 6 to 12 when a riddle is read aloud: "zwee Rechtecker". The plural of
    //: the shape name "Rechteck"; every shape name below is the plural of the screen's name.
    {VEXORAD_TEXT("TSpeech", "Rechtecker"),
     //: Spoken to children of 6 to 12: the word for two said before the plural named in the
     //: disambiguation ("zwee Rechtecker"), in its grammatical gender; every "zwee" or "zwou"
     //: below is two before its plural. The count itself is spelled in that gender.
     VEXORAD_TEXT3("TSpeech", "zwee", "Rechtecker")},
    {VEXORAD_TEXT("TSpeech", "Quadrater"), VEXORAD_TEXT3("TSpeech", "zwee", "Quadrater")},
    {VEXORAD_TEXT("TSpeech", "ofgerënnt Rechtecker"),
     VEXORAD_TEXT3("TSpeech", "zwee", "ofgerënnt Rechtecker")},
    {VEXORAD_TEXT("TSpeech", "ofgerënnt Quadrater"),
     VEXORAD_TEXT3("TSpeech", "zwee", "ofgerënnt Quadrater")},
    {VEXORAD_TEXT("TSpeech", "Ellipsen"), VEXORAD_TEXT3("TSpeech", "zwou", "Ellipsen")},
    {VEXORAD_TEXT("TSpeech", "Kreesser"), VEXORAD_TEXT3("TSpeech", "zwee", "Kreesser")},
    {VEXORAD_TEXT("TSpeech", "quadratesch Rhombussen"),
     VEXORAD_TEXT3("TSpeech", "zwee", "quadratesch Rhombussen")},
    {VEXORAD_TEXT("TSpeech", "Rhombussen"), VEXORAD_TEXT3("TSpeech", "zwee", "Rhombussen")},
    {VEXORAD_TEXT("TSpeech", "Dräiecker"), VEXORAD_TEXT3("TSpeech", "zwee", "Dräiecker")},
    {VEXORAD_TEXT("TSpeech", "Dräiecker no lénks"),
     VEXORAD_TEXT3("TSpeech", "zwee", "Dräiecker no lénks")},
    {VEXORAD_TEXT("TSpeech", "Dräiecker no riets"),
     VEXORAD_TEXT3("TSpeech", "zwee", "Dräiecker no riets")},
    {VEXORAD_TEXT("TSpeech", "Dräiecker no ënnen"),
     VEXORAD_TEXT3("TSpeech", "zwee", "Dräiecker no ënnen")},
    {VEXORAD_TEXT("TSpeech", "Stären"), VEXORAD_TEXT3("TSpeech", "zwee", "Stären")},
    {VEXORAD_TEXT("TSpeech", "Stären no ënnen"),
     VEXORAD_TEXT3("TSpeech", "zwee", "Stären no ënnen")},
}};

// The word for one before each shape's name, in the order of riddle::ShapeKindNames: it tells
// the noun's grammatical gender, which a colour after it agrees with in some languages.
constexpr std::array<TTold, kShapeKindCount> kShapeKindOnes = {{
    //: Not said on its own: the word for one before the shape name in the disambiguation ("een
    //: Dräieck", "une étoile"), in the name's grammatical gender, which tells the form of the
    //: colour said after it. Every "een" or "eng" below is one before its shape name.
    VEXORAD_TEXT3("TSpeech", "een", "Rechteck"),
    VEXORAD_TEXT3("TSpeech", "een", "Quadrat"),
    VEXORAD_TEXT3("TSpeech", "een", "Ofgerënnt Rechteck"),
    VEXORAD_TEXT3("TSpeech", "een", "Ofgerënnt Quadrat"),
    VEXORAD_TEXT3("TSpeech", "eng", "Ellips"),
    VEXORAD_TEXT3("TSpeech", "een", "Krees"),
    VEXORAD_TEXT3("TSpeech", "een", "Quadratesch Rhombus"),
    VEXORAD_TEXT3("TSpeech", "een", "Rhombus"),
    VEXORAD_TEXT3("TSpeech", "een", "Dräieck"),
    VEXORAD_TEXT3("TSpeech", "een", "Dräieck no lénks"),
    VEXORAD_TEXT3("TSpeech", "een", "Dräieck no riets"),
    VEXORAD_TEXT3("TSpeech", "een", "Dräieck no ënnen"),
    VEXORAD_TEXT3("TSpeech", "een", "Stär"),
    VEXORAD_TEXT3("TSpeech", "een", "Stär no ënnen"),
}};

// A colour's forms after a feminine noun, a plural and a feminine plural ("estrela, amarela",
// "dois círculos, amarelos", "duas estrelas, amarelas"), in the order of riddle::ColorNames.
using TColourForms = std::array<TTold, 3>;
constexpr std::array<TColourForms, 8> kColourForms = {{
    //: Spoken to children of 6 to 12 after a shape's name and ", " ("Stär, rout"): the colour
    //: "rout" as said after a feminine noun of your language ("estrela, vermelha"), where a
    //: colour agrees with its noun; else the colour's name itself. Below, every colour also
    //: after a feminine noun ("feminine"), a masculine or neuter plural ("plural") and a
    //: feminine plural ("feminine plural").
    {{VEXORAD_TEXT3("TSpeech", "rout", "feminine"), VEXORAD_TEXT3("TSpeech", "rout", "plural"),
      VEXORAD_TEXT3("TSpeech", "rout", "feminine plural")}},
    {{VEXORAD_TEXT3("TSpeech", "blo", "feminine"), VEXORAD_TEXT3("TSpeech", "blo", "plural"),
      VEXORAD_TEXT3("TSpeech", "blo", "feminine plural")}},
    {{VEXORAD_TEXT3("TSpeech", "gréng", "feminine"), VEXORAD_TEXT3("TSpeech", "gréng", "plural"),
      VEXORAD_TEXT3("TSpeech", "gréng", "feminine plural")}},
    {{VEXORAD_TEXT3("TSpeech", "giel", "feminine"), VEXORAD_TEXT3("TSpeech", "giel", "plural"),
      VEXORAD_TEXT3("TSpeech", "giel", "feminine plural")}},
    {{VEXORAD_TEXT3("TSpeech", "rosa", "feminine"), VEXORAD_TEXT3("TSpeech", "rosa", "plural"),
      VEXORAD_TEXT3("TSpeech", "rosa", "feminine plural")}},
    {{VEXORAD_TEXT3("TSpeech", "türkis", "feminine"), VEXORAD_TEXT3("TSpeech", "türkis", "plural"),
      VEXORAD_TEXT3("TSpeech", "türkis", "feminine plural")}},
    {{VEXORAD_TEXT3("TSpeech", "wäiss", "feminine"), VEXORAD_TEXT3("TSpeech", "wäiss", "plural"),
      VEXORAD_TEXT3("TSpeech", "wäiss", "feminine plural")}},
    {{VEXORAD_TEXT3("TSpeech", "schwaarz", "feminine"),
      VEXORAD_TEXT3("TSpeech", "schwaarz", "plural"),
      VEXORAD_TEXT3("TSpeech", "schwaarz", "feminine plural")}},
}};

//: Spoken to children of 6 to 12: the word for two before the word "Mol" of "%1 Mol %2" ("zwee
//: Mol blo"), in the grammatical gender of that word.
constexpr TTold kTwoTimes = VEXORAD_TEXT3("TSpeech", "zwee", "%1 Mol %2");

// How the symbols of a riddle differ from one another.
enum class TNaming { Shape, Colour, Both };

TNaming NamingOf(const TSymbols& symbols) {
    const auto distinct = [&symbols](int attribute) {
        const auto& a = symbols[attribute];
        return a[0] != a[1] && a[0] != a[2] && a[1] != a[2];
    };
    const bool kinds = distinct(kKind);
    const bool colours = distinct(kColor);
    if (kinds && !colours) {
        return TNaming::Shape;
    }
    if (colours && !kinds) {
        return TNaming::Colour;
    }
    return TNaming::Both;
}

std::string Told(const TLanguage& words, const TTold& told) {
    return words.Text(kContext, told.source, told.disambiguation);
}

// `count` in words, said before the plural whose word for two is `two`.
std::string Count(const TLanguage& words, int count, const TTold& two) {
    return SpokenCount(count, words, Told(words, two));
}

std::string KindName(const TLanguage& words, int kind, int count) {
    if (kind < 0 || kind >= kShapeKindCount) {
        return {};
    }
    if (count == 1) {
        return words.Text("riddle", ShapeKindNames[kind]);
    }
    const TCounted& counted = kShapeKindPlurals[kind];
    return Count(words, count, counted.two) + ' ' + words.Text(kContext, counted.plural);
}

// The place of `color` in riddle::ColorNames, or -1.
int ColourIndex(int color) {
    const auto named = std::find_if(ColorNames.begin(), ColorNames.end(),
                                    [color](const TColorName& c) { return c.color == color; });
    return named != ColorNames.end() ? int(named - ColorNames.begin()) : -1;
}

std::string ColourName(const TLanguage& words, int color) {
    const int index = ColourIndex(color);
    return index >= 0 ? words.Text("riddle", ColorNames[index].name) : std::string();
}

// The colour after `count` shapes of `kind`, agreeing with their name where the language wants.
std::string ColourAfter(const TLanguage& words, int color, int kind, int count) {
    const int index = ColourIndex(color);
    if (index < 0 || kind < 0 || kind >= kShapeKindCount) {
        return ColourName(words, color);
    }
    const bool feminine = FeminineOne(Told(words, kShapeKindOnes[kind]), words);
    const int form = (feminine ? 1 : 0) + (count > 1 ? 2 : 0);
    if (form == 0) {
        return ColourName(words, color);
    }
    return Told(words, kColourForms[index][form - 1]);
}

// A symbol `count` times, as a term of a row: "Dräieck", "2 Stären", "2 Mol blo".
std::string SymbolTerm(const TLanguage& words, const TSymbols& symbols, int symbol, int count) {
    const int kind = symbols[kKind][symbol];
    const int color = symbols[kColor][symbol];
    switch (NamingOf(symbols)) {
        case TNaming::Shape:
            return KindName(words, kind, count);
        case TNaming::Colour:
            if (count == 1) {
                return ColourName(words, color);
            }
            //: Spoken to children of 6 to 12: a colour counted when only the colours tell the
            //: shapes apart, e.g. "zwee Mol blo" (two times blue). %1 is the count in words.
            return Arg(words.Text(kContext, VEXORAD_TEXT("TSpeech", "%1 Mol %2")),
                       {Count(words, count, kTwoTimes), ColourName(words, color)});
        case TNaming::Both:
            break;
    }
    // As the shape's accessible name says it: "Krees, blo".
    return KindName(words, kind, count) + ", " + ColourAfter(words, color, kind, count);
}

// A symbol's term inside a sentence: where its colour follows its name, a comma closes the term
// too, so that the pauses heard bracket each symbol ("Stär, giel, plus Krees, blo, ass").
std::string Enclosed(const TSymbols& symbols, const std::string& term) {
    return NamingOf(symbols) == TNaming::Both ? term + ',' : term;
}

std::string Spaced(const std::string& word) {
    return ' ' + word + ' ';
}

// `word` as said before `next`, the text after it and its space: Luxembourgish drops the movable
// n of a final "-en" where the n-rule wants it ("zwee Stäre plus", "siwe Stären"). Every such
// ending the game says has a movable n.
std::string BeforeNext(const std::string& word, std::string_view next, const TLanguage& words) {
    const bool drops = words.code == "lb" && EndsWith(word, "en") && !KeepsFinalN(next);
    return drops ? word.substr(0, word.size() - 1) : word;
}

// A row's terms, each symbol once with its count, in the order they first appear.
std::string RowTerms(const TLanguage& words, const TSpokenBoard& board, int row) {
    std::vector<std::pair<int, int>> counts;
    for (const int symbol : board.rows[row]) {
        const auto seen = std::find_if(counts.begin(), counts.end(),
                                       [symbol](const auto& c) { return c.first == symbol; });
        if (seen != counts.end()) {
            ++seen->second;
        } else {
            counts.emplace_back(symbol, 1);
        }
    }
    const std::string plus = SpokenSign(TSign::Plus, words);
    std::vector<std::string> terms;
    for (const auto& [symbol, count] : counts) {
        terms.push_back(Enclosed(board.symbols, SymbolTerm(words, board.symbols, symbol, count)));
    }
    for (std::size_t i = 0; i + 1 < terms.size(); ++i) {
        terms[i] = BeforeNext(terms[i], plus, words);
    }
    return Join(terms, Spaced(plus));
}

// A row's terms and what it equals: "Dräieck plus Stär ass gläich zwielef".
std::string Equated(const TLanguage& words, const std::string& terms, const std::string& value) {
    const std::string equals = SpokenSign(TSign::Equals, words);
    return BeforeNext(terms, equals, words) + Spaced(equals) + value;
}

std::string Equation(const TLanguage& words, const std::string& terms, int sum) {
    return Equated(words, terms, SpokenNumber(sum, words)) + '.';
}

// The sign a character of written sums stands for, if it stands for one.
std::optional<TSign> SignOf(char32_t c) {
    switch (c) {
        case U'+':
            return TSign::Plus;
        case U'\u2212':
        case U'-':
            return TSign::Minus;
        case U'\u00D7':
            return TSign::Times;
        case U'=':
            return TSign::Equals;
        default:
            return std::nullopt;
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number or one of the signs + − × = as written, in words of `language`.
std::string Said(std::string_view found, const TLanguage& language) {
    if (IsDigit(found.front())) {
        int n = 0;
        std::from_chars(found.data(), found.data() + found.size(), n);
        return SpokenNumber(n, language);
    }
    return SpokenSign(SignOf(CodePointAt(found, 0)).value_or(TSign::Plus), language);
}

// A number or a sign to say, found in a written text: where it starts and ends.
struct TFound {
    std::size_t start;
    std::size_t end;
};

// The numbers and signs of `text`, in order: runs of digits, the signs + − × =, and a hyphen
// right after a plus, the minus key of a shortcut ("Ctrl+-"); elsewhere a hyphen joins words.
std::vector<TFound> NumbersAndSigns(std::string_view text) {
    std::vector<TFound> found;
    for (std::size_t at = 0; at < text.size();) {
        if (IsDigit(text[at])) {
            std::size_t end = at;
            while (end < text.size() && IsDigit(text[end])) {
                ++end;
            }
            found.push_back({at, end});
            at = end;
            continue;
        }
        std::size_t length = 1;
        const char32_t c = CodePointAt(text, at, &length);
        const bool sign = c == U'+' || c == U'\u2212' || c == U'\u00D7' || c == U'=' ||
                          (c == U'-' && at > 0 && text[at - 1] == '+');
        if (sign) {
            found.push_back({at, at + length});
        }
        at += length;
    }
    return found;
}

}  // namespace

TSpokenBoard SpokenBoard(const TGameState& state, const TCells& cells) {
    TSpokenBoard board;
    board.symbols = state.aSymbols;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            for (const int cell : {column, column + 3}) {
                if (cells[row][cell]->Visible()) {
                    const int symbol = SymbolOfDigit(state.aSymbols, state.aValues[row][cell]);
                    if (symbol >= 0) {
                        board.rows[row].push_back(symbol);
                    }
                }
            }
        }
    }
    for (int row = 0; row < kEquationRows; ++row) {
        board.sums[row] = RowValue(row, cells, state.aValues);
    }
    return board;
}

std::string RiddleSentences(const TLanguage& words, const TSpokenBoard& board, bool withQuestion) {
    std::vector<std::string> sentences;
    if (withQuestion) {
        sentences.push_back(words.Text("TfRaetsel", kGameQuestionText));
    }
    for (int row = 0; row < kEquationRows; ++row) {
        sentences.push_back(Equation(words, RowTerms(words, board, row), board.sums[row]));
    }
    //: Spoken to children of 6 to 12: the end of the question row, whose sum they are to find,
    //: after the words for "=": "Dräieck plus Stär ass gläich wéi vill?"
    sentences.push_back(Equated(words, RowTerms(words, board, kQuestionRow),
                                words.Text(kContext, VEXORAD_TEXT("TSpeech", "wéi vill?"))));
    return Join(sentences, " ");
}

std::string VerdictSentences(const TLanguage& words, const TSpokenBoard& board,
                             const std::array<bool, 4>& right) {
    const auto verdict = [&words](bool ok) {
        return words.Text("TPictureElement", ok ? VEXORAD_TEXT("TPictureElement", "Richteg")
                                                : VEXORAD_TEXT("TPictureElement", "Falsch"));
    };
    std::vector<std::string> sentences;
    for (int i = 0; i < 3; ++i) {
        sentences.push_back(SymbolTerm(words, board.symbols, i, 1) + ": " + verdict(right[i]) +
                            '.');
    }
    sentences.push_back(words.Text("TfRaetsel", VEXORAD_TEXT("TfRaetsel", "Resultat")) + ": " +
                        verdict(right[3]) + '.');
    return Join(sentences, " ");
}

std::string SolutionSentences(const TLanguage& words, const TSpokenBoard& board, int result) {
    std::vector<std::string> sentences;
    for (int i = 0; i < 3; ++i) {
        //: Spoken to children of 6 to 12 with the solution: "Dräieck ass dräi." %2 is the digit
        //: in words.
        sentences.push_back(Arg(words.Text(kContext, VEXORAD_TEXT("TSpeech", "%1 ass %2.")),
                                {Enclosed(board.symbols, SymbolTerm(words, board.symbols, i, 1)),
                                 SpokenNumber(board.symbols[kDigit][i], words)}));
    }
    sentences.push_back(Equation(words, RowTerms(words, board, kQuestionRow), result));
    return Join(sentences, " ");
}

std::string SpokenText(std::string_view text, const TLanguage& language) {
    const std::vector<TFound> found = NumbersAndSigns(text);
    // Built from the end, so that each word knows the words that follow it.
    std::string spoken;
    std::size_t to = text.size();
    for (auto match = found.rbegin(); match != found.rend(); ++match) {
        spoken.insert(0, text.substr(match->end, to - match->end));
        to = match->start;
        // Written tight ("Ctrl+N", "F1", "3+3"), the words would run into one another.
        const bool tight = !spoken.empty() && IsLetterOrNumber(CodePointAt(spoken, 0));
        const std::string_view next =
            std::string_view(spoken).substr(StartsWith(spoken, " ") ? 1 : 0);
        std::string word = BeforeNext(
            Said(text.substr(match->start, match->end - match->start), language), next, language);
        if (tight) {
            word += ' ';
        }
        if (to > 0 && IsLetterOrNumber(CodePointBefore(text, to))) {
            word.insert(0, 1, ' ');
        }
        spoken.insert(0, word);
    }
    spoken.insert(0, text.substr(0, to));
    // A number may follow a short word whose n the writer kept before its digits ("an 7").
    return language.code == "lb" ? ApplyNRule(spoken) : spoken;
}

}  // namespace words
