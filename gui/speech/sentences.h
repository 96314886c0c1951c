// What the game says aloud: sentences built from the riddle on the board, in one language.
#pragma once

#include <QString>
#include <QTranslator>
#include <array>
#include <string>
#include <vector>

#include "riddle/elements.h"
#include "riddle/game_state.h"

// A riddle as it is read: the symbols, and what each row shows.
struct TSpokenBoard {
    riddle::TSymbols symbols{};
    // For each row (the question row last), the symbol of every shape it shows, left to right.
    std::array<std::vector<int>, 4> rows;
    // The sums of the three equation rows.
    std::array<int, 3> sums{};
};

// The riddle on the board: only the shapes that are shown count, since a hidden second shape
// may still carry a digit of an earlier riddle.
TSpokenBoard SpokenBoard(const riddle::TGameState& state, const riddle::TCells& cells);

// The game's texts in one language, from the same catalogues as the window's, without changing
// the language the window speaks.
class TPhrasebook {
public:
    // `code` is a language of the game; Luxembourgish, the source, needs no catalogue.
    explicit TPhrasebook(const QString& code);
    const QString& Code() const { return code_; }
    // The translation of `source` in `context`, or `source` itself where there is none.
    QString Text(const char* context, const char* source,
                 const char* disambiguation = nullptr) const;

private:
    QString code_;
    const QTranslator* catalogue_;
};

// Each sentence names a symbol as the board tells it apart: by shape when only the shapes
// differ, by colour when only the colours do, otherwise by both, with the words of the shape's
// accessible name ("Dräieck, rout"). Repeated symbols of a row are counted ("zwee Stären").
// Numbers and signs are words of the language: speech engines read digits and signs by rules of
// their own, which say most numbers wrong in Luxembourgish.

// A new riddle: the game's question when `withQuestion`, then each row, the question row ending
// in "how much?": "Dräieck plus zwee Stären ass gläich zwielef."
QString RiddleSentences(const TPhrasebook& words, const TSpokenBoard& board, bool withQuestion);

// The verdicts after evaluation, one per symbol and the question row's last:
// "Dräieck: richteg. Stär: falsch. Krees: richteg. Resultat: falsch."
QString VerdictSentences(const TPhrasebook& words, const TSpokenBoard& board,
                         const std::array<bool, 4>& right);

// The solution: the digit of each symbol, then the question row with its value `result`.
QString SolutionSentences(const TPhrasebook& words, const TSpokenBoard& board, int result);

// A text written for the screen, such as a page of help, with its numbers and the signs + − × =
// as words of `language` (and the minus key of "Ctrl+-"), apart from their neighbours even where
// written tight; the rest as written.
QString SpokenText(const QString& text, const QString& language);
