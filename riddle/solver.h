// Solving a riddle as the player sees it, to make sure it has exactly one answer.
#pragma once

#include <array>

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
// `limit`.
int CountSolutions(const TCoefficients& coefficients, const TSums& sums, int limit = 2);

// True when the riddle on the board has exactly one answer. The riddle's own digits always
// solve it, so a regular system settles the question without a search.
bool HasUniqueAnswer(const TGameState& state, const TCells& aCells);

}  // namespace riddle
