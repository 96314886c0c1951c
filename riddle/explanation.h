// How a riddle is found, step by step, from what the board shows: the working a child can follow.
#pragma once

#include <array>
#include <vector>

#include "riddle/riddle_series.h"
#include "riddle/solver.h"

namespace riddle {

// What the player sees: for each equation row how many visible shapes of each symbol it shows
// and its sum, and how many shapes of each symbol the question row shows. Symbols are told apart
// by their look, so nothing here needs the hidden digits.
struct TBoard {
    TCoefficients rows{};
    TSums sums{};
    std::array<int, 3> question{};
};

TBoard BoardOf(const TShownRiddle& riddle);

enum class TStepKind {
    OneKind,   // a row shows one symbol only: its sum shared out
    PutIn,     // a row has one symbol left once the known digits are put in
    Compare,   // two rows differ in one unknown symbol only
    Try,       // the rows leave a choice: the digits are tried one by one
    Question,  // the question row added up
};

// The kind as `vexorad-riddles --explain` and the class book write it: "one-kind", "put-in",
// "compare", "try", "question".
const char* StepKindName(TStepKind kind);

// One symbol's digit read off one row, or off the difference of two rows. The known digits of
// the moment are taken off the sum; what is left, `rest`, is `count` shapes of `symbol`.
struct TReading {
    // rows[1] < 0: row rows[0] alone. Otherwise row rows[1] minus row rows[0], ordered so that
    // rows[1] shows more shapes of `symbol`.
    std::array<int, 2> rows{-1, -1};
    int symbol = -1;
    int count = 0;
    int rest = 0;
};

enum class TFailure {
    None,       // the case fits every row
    NotADigit,  // the last reading gives no whole digit from 1 to 9
    Taken,      // the last reading gives a digit another symbol already has
    RowWrong,   // every digit of a row is known and they do not add up to its sum
    Open,       // the rows leave more than this one digit open: no conclusion
};

// One digit tried in a Try step, and what follows from it.
struct TCase {
    int digit = 0;
    // In order; each gives a digit, except the last one when `failure` is NotADigit or Taken.
    std::vector<TReading> readings;
    TFailure failure = TFailure::None;
    // RowWrong: the row and what its shapes add up to instead of its sum.
    int row = -1;
    int total = 0;
    // Taken: the symbol that has the digit already.
    int other = -1;
};

struct TStep {
    TStepKind kind = TStepKind::OneKind;
    // The digits known before the step, 0 where a symbol is still unknown.
    std::array<int, 3> known{};
    // The digits known after it.
    std::array<int, 3> digits{};
    // OneKind, PutIn, Compare: where the new digit comes from. Question: rows {3, -1}, and `rest`
    // the question row's value.
    TReading reading;
    // Try: the symbol whose digits are tried, from 1 to `bound` leaving out the known digits;
    // `boundRow` is the row that allows no larger digit (its other unknown shapes are worth 1 at
    // least), or -1 when no row limits it and `bound` is 9.
    int tried = -1;
    int bound = 9;
    int boundRow = -1;
    std::vector<TCase> cases;
};

struct TExplanation {
    TBoard board;
    std::vector<TStep> steps;
    // False when the rows leave no single answer (never for a generated riddle): the steps then
    // stop where the working does, and there is no Question step.
    bool complete = false;
    std::array<int, 3> digits{};
    int result = 0;
};

// Explains the riddle on `board`. The steps are the simplest that still move on: a row of one kind
// first, then putting known digits in, then comparing two rows, and trying digits only when none
// of these finds a digit. Among equal steps the lower row (pair of rows, symbol) comes first, so
// the same board always gives the same chain. The chain ends with the Question step.
TExplanation Explain(const TBoard& board);

// The index of the step that finds `symbol`'s digit (0..2), or of the Question step for
// kQuestionRow; -1 when the chain has none.
int StepFinding(const TExplanation& explanation, int symbol);

// The equation rows a step reads, in ascending order (one or two; the Try step's bound row and
// the rows its cases read; for the Question step, kQuestionRow).
std::vector<int> RowsOf(const TStep& step);

}  // namespace riddle
