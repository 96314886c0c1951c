// How each level fills the three equation rows of a riddle.
#pragma once

#include <array>

#include "game_state.h"
#include "random_source.h"

namespace riddle {

// Level-4 second-shape patterns: entry c is how many shapes column c shows (1 or 2).
using TPatterns = std::array<std::array<int, 3>, 5>;
inline constexpr TPatterns TwinPatternsPerm = {
    {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {2, 1, 2}, {1, 2, 1}}};
inline constexpr TPatterns TwinPatternsXY = {
    {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {2, 2, 1}}};

// Each equation row r shows symbol r three times. Draws nothing.
void FillLevel1(TGameState& state, const TCells& aCells);

// The levels that draw take the random source as a template parameter, so that draws from the
// final production source are inlined; they are built for RandomSource and StdRandomSource.

// One triple row and two rows mixing its symbol with the other two; at level 3 (state.iLevel)
// second shapes are added at random.
template <class TRandom>
void FillLevels2And3(TGameState& state, const TCells& aCells, TRandom& random);

// Variant A: every row shows all three symbols with its own pattern of second shapes.
// Variant B: one full row with random second shapes and two rows X + Y + Y with patterns.
template <class TRandom>
void FillLevel4(TGameState& state, const TCells& aCells, TRandom& random);

}  // namespace riddle
