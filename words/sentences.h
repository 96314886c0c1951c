// What the game says aloud: sentences built from the riddle on the board, in one language.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "riddle/elements.h"
#include "riddle/game_state.h"
#include "words/language.h"

namespace words {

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

// Each sentence names a symbol as the board tells it apart: by shape when only the shapes
// differ, by colour when only the colours do, otherwise by both, with the words of the shape's
// accessible name ("Dräieck, rout"). Repeated symbols of a row are counted ("zwee Stären").
// Numbers and signs are words of the language: speech engines read digits and signs by rules of
// their own, which say most numbers wrong in Luxembourgish.

// A new riddle: the game's question when `withQuestion`, then each row, the question row ending
// in "how much?": "Dräieck plus zwee Stären ass gläich zwielef."
std::string RiddleSentences(const TLanguage& language, const TSpokenBoard& board,
                            bool withQuestion);

// The verdicts after evaluation, one per symbol and the question row's last:
// "Dräieck: richteg. Stär: falsch. Krees: richteg. Resultat: falsch."
std::string VerdictSentences(const TLanguage& language, const TSpokenBoard& board,
                             const std::array<bool, 4>& right);

// The solution: the digit of each symbol, then the question row with its value `result`.
std::string SolutionSentences(const TLanguage& language, const TSpokenBoard& board, int result);

// A text written for the screen, such as a page of help, with its numbers and the signs + − × =
// as words of `language` (and the minus key of "Ctrl+-"), apart from their neighbours even where
// written tight; the rest as written.
std::string SpokenText(std::string_view text, const TLanguage& language);

}  // namespace words
