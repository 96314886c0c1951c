// Sentences the game reads aloud.
#include "gui/speech/sentences.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "gui/i18n/game_texts.h"
#include "gui/i18n/languages.h"

using namespace riddle;

namespace {

constexpr const char* kContext = "TSpeech";

// What a teacher says of two or more of one shape, in the order of riddle::ShapeKindNames.
constexpr std::array<const char*, kShapeKindCount> kShapeKindPlurals = {
    //: Spoken to children of 6 to 12 when a riddle is read aloud: "2 Rechtecker". The plural of
    //: the shape name "Rechteck"; every shape name below is the plural of the screen's name.
    QT_TRANSLATE_NOOP("TSpeech", "Rechtecker"),
    QT_TRANSLATE_NOOP("TSpeech", "Quadrater"),
    QT_TRANSLATE_NOOP("TSpeech", "ofgerënnt Rechtecker"),
    QT_TRANSLATE_NOOP("TSpeech", "ofgerënnt Quadrater"),
    QT_TRANSLATE_NOOP("TSpeech", "Ellipsen"),
    QT_TRANSLATE_NOOP("TSpeech", "Kreesser"),
    QT_TRANSLATE_NOOP("TSpeech", "quadratesch Rhombussen"),
    QT_TRANSLATE_NOOP("TSpeech", "Rhombussen"),
    QT_TRANSLATE_NOOP("TSpeech", "Dräiecker"),
    QT_TRANSLATE_NOOP("TSpeech", "Dräiecker no lénks"),
    QT_TRANSLATE_NOOP("TSpeech", "Dräiecker no riets"),
    QT_TRANSLATE_NOOP("TSpeech", "Dräiecker no ënnen"),
    QT_TRANSLATE_NOOP("TSpeech", "Stären"),
    QT_TRANSLATE_NOOP("TSpeech", "Stären no ënnen"),
};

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

QString KindName(const TPhrasebook& words, int kind, int count) {
    if (kind < 0 || kind >= kShapeKindCount) {
        return QString::number(kind);
    }
    if (count == 1) {
        return words.Text("riddle", ShapeKindNames[kind]);
    }
    return QStringLiteral("%1 %2").arg(QString::number(count),
                                       words.Text(kContext, kShapeKindPlurals[kind]));
}

QString ColourName(const TPhrasebook& words, int color) {
    const auto named = std::find_if(ColorNames.begin(), ColorNames.end(),
                                    [color](const TColorName& c) { return c.color == color; });
    return named != ColorNames.end() ? words.Text("riddle", named->name)
                                     : QStringLiteral("#%1").arg(color, 6, 16, QLatin1Char('0'));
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
            //: shapes apart, e.g. "2 Mol blo" (two times blue). %1 is the count as digits.
            return words.Text(kContext, QT_TRANSLATE_NOOP("TSpeech", "%1 Mol %2"))
                .arg(QString::number(count), ColourName(words, color));
        case TNaming::Both:
            break;
    }
    // As the shape's accessible name says it: "Krees, blo".
    return KindName(words, kind, count) + QStringLiteral(", ") + ColourName(words, color);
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
    QStringList terms;
    for (const auto& [symbol, count] : counts) {
        terms << SymbolTerm(words, board.symbols, symbol, count);
    }
    //: Spoken to children of 6 to 12 between the shapes of a row: "Dräieck plus Stär".
    const QString plus = words.Text(kContext, QT_TRANSLATE_NOOP("TSpeech", "plus"));
    return terms.join(QLatin1Char(' ') + plus + QLatin1Char(' '));
}

QString Equation(const TPhrasebook& words, const QString& terms, int sum) {
    //: Spoken to children of 6 to 12: a row of the riddle and its sum, "Dräieck plus Stär ass
    //: gläich 12." %2 is the sum as digits, which the speech engine says as a number.
    return words.Text(kContext, QT_TRANSLATE_NOOP("TSpeech", "%1 ass gläich %2."))
        .arg(terms, QString::number(sum));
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

TPhrasebook::TPhrasebook(const QString& code) : code_(code) {
    if (code != QLatin1String(kSourceLanguage)) {
        // A missing catalogue leaves the source texts, as the window does.
        (void)catalogue_.load(QStringLiteral(":/i18n/vexorad_%1.qm").arg(code));
    }
}

QString TPhrasebook::Text(const char* context, const char* source) const {
    const QString text = catalogue_.translate(context, source);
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
    //: Spoken to children of 6 to 12: the question row, whose sum they are to find,
    //: "Dräieck plus Stär ass gläich wéi vill?"
    sentences << words.Text(kContext, QT_TRANSLATE_NOOP("TSpeech", "%1 ass gläich wéi vill?"))
                     .arg(RowTerms(words, board, kQuestionRow));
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
        //: Spoken to children of 6 to 12 with the solution: "Dräieck ass 3." %2 is the digit.
        sentences << words.Text(kContext, QT_TRANSLATE_NOOP("TSpeech", "%1 ass %2."))
                         .arg(SymbolTerm(words, board.symbols, i, 1),
                              QString::number(board.symbols[kDigit][i]));
    }
    sentences << Equation(words, RowTerms(words, board, kQuestionRow), result);
    return sentences.join(QLatin1Char(' '));
}
