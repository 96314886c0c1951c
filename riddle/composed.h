// A riddle a teacher lays out, shape by shape, and the check that says whether a child can be
// given it: how many answers it has, whether its working is complete, and which level it reads as.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "riddle/board.h"
#include "riddle/explanation.h"
#include "riddle/game_state.h"
#include "riddle/riddle_series.h"

namespace riddle {

// [row][cell]: the symbol (0..2) each cell shows, -1 where it shows none; cell c + kSecondShape
// is column c's second shape, as on the game's board.
using TCellSymbols = std::array<std::array<int, kCellsPerRow>, kRowCount>;

struct TComposedRiddle {
    TComposedRiddle() {
        for (auto& row : cells) {
            row.fill(-1);
        }
    }

    // What the teacher calls it, UTF-8; may be empty.
    std::string title;
    // [kDigit][symbol] its digit, [kKind] its shape kind, [kColor] its colour, as a generated
    // riddle's symbols. The sums are not stored: the digits give them.
    TSymbols symbols{};
    TCellSymbols cells;

    bool operator==(const TComposedRiddle&) const = default;
};

// What makes a composed riddle no riddle at all, before its answers are counted.
enum class TComposedProblem {
    None,
    Digit,       // a digit outside 1..9
    SameDigit,   // two symbols have one digit
    Look,        // a shape kind or colour the game does not draw (SymbolKinds, SymbolColors)
    SameLook,    // two symbols of one kind and one colour: no child could tell them apart
    Cell,        // a cell holding something other than -1, 0, 1 or 2
    LoneSecond,  // a column's second shape without its first
    EmptyRow,    // an equation row or the question row showing no shape
};

// The first problem of `riddle`, in the order of the list.
TComposedProblem ProblemOf(const TComposedRiddle& riddle);

// Whether the layout (the cells alone) could come from the generator at `level` (see IsLevel):
// the equation rows filled as generation.cpp fills them for that level, the question row showing
// each symbol once in its first shapes with the level's second shapes. Symbols are told apart by
// their looks only, so any renaming of the three symbols meets the rules that one does. The sums
// are not looked at: the generator draws any digits. False for a number that is no level.
bool MeetsLevelRules(const TCellSymbols& cells, int level);

// The riddle as the game shows it: the sums and the question row's value worked out from the
// digits, at `level` (which decides how its working is written; see TBoard::level).
TShownRiddle ShownRiddleOf(const TComposedRiddle& riddle, int level);

// CountSolutions is asked for this many answers: two tell one answer from several.
inline constexpr int kAnswerLimit = 2;

struct TRiddleCheck {
    TComposedProblem problem = TComposedProblem::None;
    // With no problem: 0, 1, or kAnswerLimit for several answers.
    int answers = 0;
    // The answers found ([symbol] the digit), at most kAnswerLimit; with several, two of them.
    std::vector<std::array<int, 3>> triples;
    // The working of the board as ShownRiddleOf(riddle, the level read, else kLastLevel) shows
    // it; complete only where it works the single answer out.
    TExplanation working;
    // Whether the working tries digits (a Try step): a harder riddle.
    bool needsTrying = false;
    // The easiest level whose rules the layout meets (MeetsLevelRules), where the riddle has one
    // answer and its working is complete; 0 where it reads as no level.
    int level = 0;

    // Whether a child may be given the riddle: no problem, one answer and a complete working.
    // A riddle with one answer may still lack a complete working (e.g. A + B + 2C = 20 twice and
    // A + 2B + C = 13): such a riddle is refused too, since "Firwat?" could not show it.
    bool Playable() const {
        return problem == TComposedProblem::None && answers == 1 && working.complete;
    }
};

// Checks `riddle`: its problem, else its answers, its working and the level it reads as.
// Cheap enough to run on every change a teacher makes (an answer count and one Explain).
TRiddleCheck CheckRiddle(const TComposedRiddle& riddle);

}  // namespace riddle
