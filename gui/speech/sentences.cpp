// Sentences the game reads aloud.
#include "gui/speech/sentences.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "gui/i18n/game_texts.h"
#include "gui/i18n/languages.h"
#include "gui/i18n/n_rule.h"
#include "gui/i18n/spoken_math.h"

using namespace riddle;

namespace {

constexpr const char* kContext = "TSpeech";

// A text and what tells it apart from the same text elsewhere.
struct TTold {
    const char* source;
    const char* disambiguation;
};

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
    {QT_TRANSLATE_NOOP("TSpeech", "Rechtecker"),
     //: Spoken to children of 6 to 12: the word for two said before the plural named in the
     //: disambiguation ("zwee Rechtecker"), in its grammatical gender; every "zwee" or "zwou"
     //: below is two before its plural. The count itself is spelled in that gender.
     QT_TRANSLATE_NOOP3("TSpeech", "zwee", "Rechtecker")},
    {QT_TRANSLATE_NOOP("TSpeech", "Quadrater"), QT_TRANSLATE_NOOP3("TSpeech", "zwee", "Quadrater")},
    {QT_TRANSLATE_NOOP("TSpeech", "ofgerënnt Rechtecker"),
     QT_TRANSLATE_NOOP3("TSpeech", "zwee", "ofgerënnt Rechtecker")},
    {QT_TRANSLATE_NOOP("TSpeech", "ofgerënnt Quadrater"),
     QT_TRANSLATE_NOOP3("TSpeech", "zwee", "ofgerënnt Quadrater")},
    {QT_TRANSLATE_NOOP("TSpeech", "Ellipsen"), QT_TRANSLATE_NOOP3("TSpeech", "zwou", "Ellipsen")},
    {QT_TRANSLATE_NOOP("TSpeech", "Kreesser"), QT_TRANSLATE_NOOP3("TSpeech", "zwee", "Kreesser")},
    {QT_TRANSLATE_NOOP("TSpeech", "quadratesch Rhombussen"),
     QT_TRANSLATE_NOOP3("TSpeech", "zwee", "quadratesch Rhombussen")},
    {QT_TRANSLATE_NOOP("TSpeech", "Rhombussen"),
     QT_TRANSLATE_NOOP3("TSpeech", "zwee", "Rhombussen")},
    {QT_TRANSLATE_NOOP("TSpeech", "Dräiecker"), QT_TRANSLATE_NOOP3("TSpeech", "zwee", "Dräiecker")},
    {QT_TRANSLATE_NOOP("TSpeech", "Dräiecker no lénks"),
     QT_TRANSLATE_NOOP3("TSpeech", "zwee", "Dräiecker no lénks")},
    {QT_TRANSLATE_NOOP("TSpeech", "Dräiecker no riets"),
     QT_TRANSLATE_NOOP3("TSpeech", "zwee", "Dräiecker no riets")},
    {QT_TRANSLATE_NOOP("TSpeech", "Dräiecker no ënnen"),
     QT_TRANSLATE_NOOP3("TSpeech", "zwee", "Dräiecker no ënnen")},
    {QT_TRANSLATE_NOOP("TSpeech", "Stären"), QT_TRANSLATE_NOOP3("TSpeech", "zwee", "Stären")},
    {QT_TRANSLATE_NOOP("TSpeech", "Stären no ënnen"),
     QT_TRANSLATE_NOOP3("TSpeech", "zwee", "Stären no ënnen")},
}};

// The word for one before each shape's name, in the order of riddle::ShapeKindNames: it tells
// the noun's grammatical gender, which a colour after it agrees with in some languages.
constexpr std::array<TTold, kShapeKindCount> kShapeKindOnes = {{
    //: Not said on its own: the word for one before the shape name in the disambiguation ("een
    //: Dräieck", "une étoile"), in the name's grammatical gender, which tells the form of the
    //: colour said after it. Every "een" or "eng" below is one before its shape name.
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Rechteck"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Quadrat"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Ofgerënnt Rechteck"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Ofgerënnt Quadrat"),
    QT_TRANSLATE_NOOP3("TSpeech", "eng", "Ellips"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Krees"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Quadratesch Rhombus"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Rhombus"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Dräieck"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Dräieck no lénks"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Dräieck no riets"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Dräieck no ënnen"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Stär"),
    QT_TRANSLATE_NOOP3("TSpeech", "een", "Stär no ënnen"),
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
    {{QT_TRANSLATE_NOOP3("TSpeech", "rout", "feminine"),
      QT_TRANSLATE_NOOP3("TSpeech", "rout", "plural"),
      QT_TRANSLATE_NOOP3("TSpeech", "rout", "feminine plural")}},
    {{QT_TRANSLATE_NOOP3("TSpeech", "blo", "feminine"),
      QT_TRANSLATE_NOOP3("TSpeech", "blo", "plural"),
      QT_TRANSLATE_NOOP3("TSpeech", "blo", "feminine plural")}},
    {{QT_TRANSLATE_NOOP3("TSpeech", "gréng", "feminine"),
      QT_TRANSLATE_NOOP3("TSpeech", "gréng", "plural"),
      QT_TRANSLATE_NOOP3("TSpeech", "gréng", "feminine plural")}},
    {{QT_TRANSLATE_NOOP3("TSpeech", "giel", "feminine"),
      QT_TRANSLATE_NOOP3("TSpeech", "giel", "plural"),
      QT_TRANSLATE_NOOP3("TSpeech", "giel", "feminine plural")}},
    {{QT_TRANSLATE_NOOP3("TSpeech", "rosa", "feminine"),
      QT_TRANSLATE_NOOP3("TSpeech", "rosa", "plural"),
      QT_TRANSLATE_NOOP3("TSpeech", "rosa", "feminine plural")}},
    {{QT_TRANSLATE_NOOP3("TSpeech", "türkis", "feminine"),
      QT_TRANSLATE_NOOP3("TSpeech", "türkis", "plural"),
      QT_TRANSLATE_NOOP3("TSpeech", "türkis", "feminine plural")}},
    {{QT_TRANSLATE_NOOP3("TSpeech", "wäiss", "feminine"),
      QT_TRANSLATE_NOOP3("TSpeech", "wäiss", "plural"),
      QT_TRANSLATE_NOOP3("TSpeech", "wäiss", "feminine plural")}},
    {{QT_TRANSLATE_NOOP3("TSpeech", "schwaarz", "feminine"),
      QT_TRANSLATE_NOOP3("TSpeech", "schwaarz", "plural"),
      QT_TRANSLATE_NOOP3("TSpeech", "schwaarz", "feminine plural")}},
}};

//: Spoken to children of 6 to 12: the word for two before the word "Mol" of "%1 Mol %2" ("zwee
//: Mol blo"), in the grammatical gender of that word.
constexpr TTold kTwoTimes = QT_TRANSLATE_NOOP3("TSpeech", "zwee", "%1 Mol %2");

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

// `count` in words, said before the plural whose word for two is `two`.
QString Count(const TPhrasebook& words, int count, const TTold& two) {
    return SpokenCount(count, words.Code(), words.Text(kContext, two.source, two.disambiguation));
}

QString KindName(const TPhrasebook& words, int kind, int count) {
    if (kind < 0 || kind >= kShapeKindCount) {
        return {};
    }
    if (count == 1) {
        return words.Text("riddle", ShapeKindNames[kind]);
    }
    const TCounted& counted = kShapeKindPlurals[kind];
    return QStringLiteral("%1 %2").arg(Count(words, count, counted.two),
                                       words.Text(kContext, counted.plural));
}

// The place of `color` in riddle::ColorNames, or -1.
int ColourIndex(int color) {
    const auto named = std::find_if(ColorNames.begin(), ColorNames.end(),
                                    [color](const TColorName& c) { return c.color == color; });
    return named != ColorNames.end() ? int(named - ColorNames.begin()) : -1;
}

QString ColourName(const TPhrasebook& words, int color) {
    const int index = ColourIndex(color);
    return index >= 0 ? words.Text("riddle", ColorNames[index].name) : QString();
}

// The colour after `count` shapes of `kind`, agreeing with their name where the language wants.
QString ColourAfter(const TPhrasebook& words, int color, int kind, int count) {
    const int index = ColourIndex(color);
    if (index < 0 || kind < 0 || kind >= kShapeKindCount) {
        return ColourName(words, color);
    }
    const TTold& one = kShapeKindOnes[kind];
    const bool feminine =
        FeminineOne(words.Text(kContext, one.source, one.disambiguation), words.Code());
    const int form = (feminine ? 1 : 0) + (count > 1 ? 2 : 0);
    if (form == 0) {
        return ColourName(words, color);
    }
    const TTold& told = kColourForms[index][form - 1];
    return words.Text(kContext, told.source, told.disambiguation);
}

// A symbol `count` times, as a term of a row: "Dräieck", "2 Stären", "2 Mol blo".
QString SymbolTerm(const TPhrasebook& words, const TSymbols& symbols, int symbol, int count) {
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
            return words.Text(kContext, QT_TRANSLATE_NOOP("TSpeech", "%1 Mol %2"))
                .arg(Count(words, count, kTwoTimes), ColourName(words, color));
        case TNaming::Both:
            break;
    }
    // As the shape's accessible name says it: "Krees, blo".
    return KindName(words, kind, count) + QStringLiteral(", ") +
           ColourAfter(words, color, kind, count);
}

// A symbol's term inside a sentence: where its colour follows its name, a comma closes the term
// too, so that the pauses heard bracket each symbol ("Stär, giel, plus Krees, blo, ass").
QString Enclosed(const TSymbols& symbols, const QString& term) {
    return NamingOf(symbols) == TNaming::Both ? term + QLatin1Char(',') : term;
}

QString Spaced(const QString& word) {
    return QLatin1Char(' ') + word + QLatin1Char(' ');
}

// `word` as said before `next`, the text after it and its space: Luxembourgish drops the movable
// n of a final "-en" where the n-rule wants it ("zwee Stäre plus", "siwe Stären"). Every such
// ending the game says has a movable n.
QString BeforeNext(const QString& word, QStringView next, const QString& language) {
    const bool drops =
        language == QLatin1String("lb") && word.endsWith(QLatin1String("en")) && !KeepsFinalN(next);
    return drops ? word.chopped(1) : word;
}

// A row's terms, each symbol once with its count, in the order they first appear.
QString RowTerms(const TPhrasebook& words, const TSpokenBoard& board, int row) {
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
    const QString plus = SpokenSign(TSign::Plus, words.Code());
    QStringList terms;
    for (const auto& [symbol, count] : counts) {
        terms << Enclosed(board.symbols, SymbolTerm(words, board.symbols, symbol, count));
    }
    for (qsizetype i = 0; i + 1 < terms.size(); ++i) {
        terms[i] = BeforeNext(terms[i], plus, words.Code());
    }
    return terms.join(Spaced(plus));
}

// A row's terms and what it equals: "Dräieck plus Stär ass gläich zwielef".
QString Equated(const TPhrasebook& words, const QString& terms, const QString& value) {
    const QString equals = SpokenSign(TSign::Equals, words.Code());
    return BeforeNext(terms, equals, words.Code()) + Spaced(equals) + value;
}

QString Equation(const TPhrasebook& words, const QString& terms, int sum) {
    return Equated(words, terms, SpokenNumber(sum, words.Code())) + QLatin1Char('.');
}

// A number or one of the signs + − × = as written, in words of `language`.
QString Said(const QString& found, const QString& language) {
    static const QHash<QChar, TSign> signs = {{QLatin1Char('+'), TSign::Plus},
                                              {QChar(0x2212), TSign::Minus},
                                              {QLatin1Char('-'), TSign::Minus},
                                              {QChar(0x00D7), TSign::Times},
                                              {QLatin1Char('='), TSign::Equals}};
    return found.front().isDigit() ? SpokenNumber(found.toInt(), language)
                                   : SpokenSign(signs.value(found.front()), language);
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

// A missing catalogue leaves the source texts, as the window does.
TPhrasebook::TPhrasebook(const QString& code) : code_(code), catalogue_(SpokenCatalogue(code)) {}

QString TPhrasebook::Text(const char* context, const char* source,
                          const char* disambiguation) const {
    const QString text =
        catalogue_ ? catalogue_->translate(context, source, disambiguation) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString RiddleSentences(const TPhrasebook& words, const TSpokenBoard& board, bool withQuestion) {
    QStringList sentences;
    if (withQuestion) {
        sentences << words.Text("TfRaetsel", kGameQuestionText);
    }
    for (int row = 0; row < kEquationRows; ++row) {
        sentences << Equation(words, RowTerms(words, board, row), board.sums[row]);
    }
    //: Spoken to children of 6 to 12: the end of the question row, whose sum they are to find,
    //: after the words for "=": "Dräieck plus Stär ass gläich wéi vill?"
    sentences << Equated(words, RowTerms(words, board, kQuestionRow),
                         words.Text(kContext, QT_TRANSLATE_NOOP("TSpeech", "wéi vill?")));
    return sentences.join(QLatin1Char(' '));
}

QString VerdictSentences(const TPhrasebook& words, const TSpokenBoard& board,
                         const std::array<bool, 4>& right) {
    const auto verdict = [&words](bool ok) {
        return words.Text("TPictureElement", ok ? QT_TRANSLATE_NOOP("TPictureElement", "Richteg")
                                                : QT_TRANSLATE_NOOP("TPictureElement", "Falsch"));
    };
    QStringList sentences;
    for (int i = 0; i < 3; ++i) {
        sentences << QStringLiteral("%1: %2.").arg(SymbolTerm(words, board.symbols, i, 1),
                                                   verdict(right[i]));
    }
    sentences << QStringLiteral("%1: %2.").arg(
        words.Text("TfRaetsel", QT_TRANSLATE_NOOP("TfRaetsel", "Resultat")), verdict(right[3]));
    return sentences.join(QLatin1Char(' '));
}

QString SolutionSentences(const TPhrasebook& words, const TSpokenBoard& board, int result) {
    QStringList sentences;
    for (int i = 0; i < 3; ++i) {
        //: Spoken to children of 6 to 12 with the solution: "Dräieck ass dräi." %2 is the digit
        //: in words.
        sentences << words.Text(kContext, QT_TRANSLATE_NOOP("TSpeech", "%1 ass %2."))
                         .arg(Enclosed(board.symbols, SymbolTerm(words, board.symbols, i, 1)),
                              SpokenNumber(board.symbols[kDigit][i], words.Code()));
    }
    sentences << Equation(words, RowTerms(words, board, kQuestionRow), result);
    return sentences.join(QLatin1Char(' '));
}

QString SpokenText(const QString& text, const QString& language) {
    // A hyphen right after a plus is the minus key of a shortcut ("Ctrl+-"); elsewhere it joins
    // words.
    static const QRegularExpression numberOrSign(
        QStringLiteral("[0-9]+|[+\u2212\u00D7=]|(?<=\\+)-"));
    std::vector<QRegularExpressionMatch> matches;
    for (auto it = numberOrSign.globalMatch(text); it.hasNext();) {
        matches.push_back(it.next());
    }
    // Built from the end, so that each word knows the words that follow it.
    QString spoken;
    qsizetype to = text.size();
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        spoken.prepend(QStringView(text).mid(match->capturedEnd(), to - match->capturedEnd()));
        to = match->capturedStart();
        // Written tight ("Ctrl+N", "F1", "3+3"), the words would run into one another.
        const bool tight = !spoken.isEmpty() && spoken.front().isLetterOrNumber();
        const QStringView next =
            QStringView(spoken).mid(spoken.startsWith(QLatin1Char(' ')) ? 1 : 0);
        QString word = BeforeNext(Said(match->captured(), language), next, language);
        if (tight) {
            word += QLatin1Char(' ');
        }
        if (to > 0 && text.at(to - 1).isLetterOrNumber()) {
            word.prepend(QLatin1Char(' '));
        }
        spoken.prepend(word);
    }
    spoken.prepend(QStringView(text).left(to));
    // A number may follow a short word whose n the writer kept before its digits ("an 7").
    return language == QLatin1String("lb") ? ApplyNRule(spoken) : spoken;
}
