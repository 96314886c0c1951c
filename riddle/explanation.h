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
    // The riddle's level: how the working is written out depends on the child's age.
    int level = 0;
    // Each row's symbols (the question row's last) in the order the board shows them from the
    // left, those it does not show after them, so that the working names them as the child
    // reads them.
    std::array<std::array<int, 3>, 4> order{{{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}};
};

TBoard BoardOf(const TShownRiddle& riddle);

enum class TStepKind {
    OneKind,   // a row shows one symbol only: its sum shared out
    PutIn,     // a row has one symbol left once the known digits are put in
    Compare,   // rows taken together leave one unknown symbol (see TWay)
    Try,       // the rows leave a choice: the digits are tried one by one
    Question,  // the question row added up
};

// The kind as `vexorad-riddles --explain` and the class book write it: "one-kind", "put-in",
// "compare", "try", "question".
const char* StepKindName(TStepKind kind);

// How a reading takes rows together, simplest first. Known digits are always put into every row
// first, so that each row stands for its unknown shapes and what is left of its sum; every way
// below then takes off only what is there, and no count or number becomes negative.
enum class TWay {
    Row,         // one row
    Difference,  // one row has all the shapes of another and more: the difference
    Bundle,      // the difference of two rows is a group of shapes, found inside a third row
    AllRows,     // the three rows together show `share` times one of each unknown symbol
    Multiple,    // a row taken twice (or three times) compared with another row
};

// "row", "difference", "bundle", "all-rows", "multiple".
const char* WayName(TWay way);

// `times` times row `row` (an equation row, 0..2); row -1 is no row at all.
struct TTerm {
    int row = -1;
    int times = 1;
};

// One symbol's digit read off rows taken together. The known digits of the moment are taken off
// the total; what is left, `rest`, is `count` shapes of `symbol`.
struct TReading {
    TWay way = TWay::Row;
    // The row the reading starts from: alone (Row), the larger one (Difference, Multiple), or the
    // row a group is found in (Bundle, AllRows).
    TTerm from;
    // Difference, Multiple: the row taken off `from`.
    TTerm less;
    // Bundle: the group is row group[0] less row group[1].
    std::array<int, 2> group{-1, -1};
    // AllRows: how many times the three rows together show one of each unknown symbol.
    int share = 0;
    // The reading as whole factors of the three equation rows, what they show together of each
    // symbol and their total: anyone can re-derive the step from the board with these alone.
    std::array<int, 3> factors{};
    std::array<int, 3> counts{};
    int total = 0;
    int symbol = -1;
    int count = 0;
    int rest = 0;
};

enum class TFailure {
    None,       // the case fits every row
    NotADigit,  // the last reading gives no whole digit from 1 to 9
    Taken,      // the last reading gives a digit another symbol already has
    RowWrong,   // every digit of a row is known and they do not add up to its sum
    TooBig,     // a row's shapes add up to more than its sum, each unknown one worth 1 only
    Open,       // the rows leave more than this one digit open: no conclusion
};

// One digit tried in a Try step, and what follows from it.
struct TCase {
    int digit = 0;
    // In order; each gives a digit, except the last one when `failure` is NotADigit or Taken.
    // Only whole rows are read here.
    std::vector<TReading> readings;
    TFailure failure = TFailure::None;
    // RowWrong: the row and what its shapes add up to instead of its sum. TooBig: the row and
    // the least its shapes add up to.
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
    // OneKind, PutIn, Compare: where the new digit comes from. Question: `rest` is the question
    // row's value.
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
    // The equation row the question row equals, or is twice of (`questionTimes`), as a check
    // the child can make; -1 when there is none.
    int questionRow = -1;
    int questionTimes = 0;
};

// Explains the riddle on `board`. Each step is the simplest that finds a digit: one row of one
// kind, then one row once known digits are put in, then rows taken together (TWay Difference,
// Bundle, AllRows, Multiple, in this order); digits are tried only when none of these finds one,
// which on generated boards happens only where the rows cannot settle the digits (two rows say
// the same). Ties go to the first in this order, rows counted from the top: a single row by its
// number; a difference by the larger row, then the smaller; a bundle by the row the group is
// found in, then the group's larger row, then its smaller; all rows by the row the group is
// found in; a multiple by its factor (2 before 3), then the row taken several times, then the
// other row, the row taken several times being the larger side before the smaller. Trying takes
// the symbol with the fewest cases, then the fewest readings in them, then the first symbol.
// The same board always gives the same chain. It ends with the Question step.
TExplanation Explain(const TBoard& board);

// The index of the step that finds `symbol`'s digit (0..2), or of the Question step for
// kQuestionRow; -1 when the chain has none.
int StepFinding(const TExplanation& explanation, int symbol);

// The equation rows a reading takes together, in ascending order.
std::vector<int> RowsOf(const TReading& reading);

// The equation rows a step reads, in ascending order (the Try step's bound row and the rows its
// cases read; for the Question step, kQuestionRow).
std::vector<int> RowsOf(const TStep& step);

}  // namespace riddle
