// The two ways a level puts a symbol into a column, and the shuffles the levels draw.
#pragma once

#include <array>

#include "riddle/game_state.h"
#include "riddle/random_source.h"

namespace riddle {

// Places `symbol` as the first shape of `column` in `row`, centred in the column.
inline void PlaceFirst(TGameState& state, const TCells& aCells, int row, int column, int symbol) {
    PlaceSymbol(state.aSymbols, row, column, symbol, column, kCentredOffset, aCells, state.aValues);
}

// Places `symbol` as the second shape of `column` in `row`; the first shape moves to the
// column start so the two sit side by side.
inline void PlaceSecond(TGameState& state, const TCells& aCells, int row, int column, int symbol) {
    PlaceSymbol(state.aSymbols, row, column + 3, symbol, column, kPairedOffset, aCells,
                state.aValues);
}

// Draws three values of Random(3) at a time until they are pairwise different.
template <class TRandom>
inline std::array<int, 3> DrawPermutation(TRandom& random) {
    std::array<int, 3> p{};
    do {
        p[0] = random.Random(3);
        p[1] = random.Random(3);
        p[2] = random.Random(3);
    } while (p[0] == p[1] || p[0] == p[2] || p[1] == p[2]);
    return p;
}

}  // namespace riddle
