// Solving a riddle as the player sees it, to make sure it has exactly one answer.
#pragma once

#include <array>
#include <vector>

#include "riddle/game_state.h"

namespace riddle {

// [row][symbol]: how many visible shapes of each symbol an equation row shows.
using TCoefficients = std::array<std::array<int, 3>, 3>;
using TSums = std::array<int, 3>;

// Reads the equation rows off the board: visible cells only, each mapped back to its symbol
// through its digit (the three digits differ).
TCoefficients RowCoefficients(const TGameState& state, const TCells& aCells);

// The equation rows' sums as shown.
TSums RowSums(const TGameState& state, const TCells& aCells);

// Counts the triples of pairwise different digits 1..9 that satisfy every row, stopping at
// `limit`: a limit of 2 tells one answer from several without counting them all.
int CountSolutions(const TCoefficients& coefficients, const TSums& sums, int limit = 2);

// The triples CountSolutions counts, [symbol] the digit, in ascending order of the first digit,
// then the second; at most `limit` of them.
std::vector<std::array<int, 3>> Solutions(const TCoefficients& coefficients, const TSums& sums,
                                          int limit = 2);

// True when the riddle on the board has exactly one answer. Where the symbols' digits are
// pairwise different digits 1..9 that solve the rows as shown, a regular system settles the
// question without a search; any other board (a cell carrying no symbol's digit, two symbols
// with one digit) is counted.
bool HasUniqueAnswer(const TGameState& state, const TCells& aCells);

}  // namespace riddle
