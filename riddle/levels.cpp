// The level strategies. The order of the random draws is part of the game: the same draws give
// the same riddle, which is how a riddle is replayed from its seed or a scripted list of draws, so
// no draw may move, merge or disappear.
#include "riddle/levels.h"

#include "riddle/placement.h"

namespace riddle {

// Chooses which symbol goes into each cell of the three equation rows; symbols are handled as
// indices 0..2, and their digits are stored only on placement. Level 1 gives each row one symbol
// three times. Levels 2 and 3 have one such row, and the other two combine its symbol with the
// remaining ones. Level 4 works with patterns of single and doubled shapes. Second shapes are only
// ever switched on here, so the caller must hide the old ones before each attempt. It also tests
// the result and calls again if the answer is not unique.
void FillLevel1(TGameState& state, const TCells& aCells) {
    for (int r = 0; r < kEquationRows; ++r) {
        for (int c = 0; c < 3; ++c) {
            PlaceFirst(state, aCells, r, c, r);
        }
    }
}

namespace {

// S0 is the symbol that fills the one-symbol row, and S1 and S2 are the other two in drawn order.
struct TOtherSymbols {
    int S0, S1, S2;
};

// Shows S0 twice and one other symbol. With S0 = 4 and S1 = 7 the row sums to 15, and taking off
// the two 4s leaves 7. A second pair row takes S2 instead of S1, so that both remaining symbols
// can be found.
template <class TRandom>
void FillPairRow(TGameState& state, const TCells& aCells, TRandom& random, int r,
                 const std::array<int, 3>& c, const TOtherSymbols& s, bool pairDone) {
    const int X = pairDone ? s.S2 : s.S1;
    PlaceFirst(state, aCells, r, c[0], s.S0);
    PlaceFirst(state, aCells, r, c[1], s.S0);
    PlaceFirst(state, aCells, r, c[2], X);
    if (!LevelOf(state.iLevel).randomSeconds) {
        return;
    }
    // The column is drawn only if the first draw is 0, so this step takes one or two draws. Either
    // column already shows S0, so the second shape matches the first.
    if (random.Random(2) == 0) {
        const int k = random.Random(2) == 0 ? c[0] : c[1];
        PlaceSecond(state, aCells, r, k, s.S0);
    }
    if (random.Random(2) == 0) {
        const std::array<int, 3> choice = {s.S0, s.S1, s.S2};
        PlaceSecond(state, aCells, r, c[2], choice[random.Random(3)]);
    }
}

template <class TRandom>
void FillMixedRow(TGameState& state, const TCells& aCells, TRandom& random, int r,
                  const std::array<int, 3>& c, const TOtherSymbols& s, bool pairDone,
                  bool mixedDone) {
    int X = pairDone ? s.S2 : s.S1;
    int Y = pairDone ? s.S1 : s.S2;
    // A second mixed row shows one of the two symbols twice instead of both once. For digits 4, 7
    // and 2 the first row gives 13; another row of the same three would add nothing, while 4 + 7 +
    // 7 = 18 settles the 7 and then the 2.
    if (mixedDone) {
        if (random.Random(2) == 0) {
            Y = X;
        } else {
            X = Y;
        }
    }
    PlaceFirst(state, aCells, r, c[2], s.S0);
    PlaceFirst(state, aCells, r, c[0], X);
    PlaceFirst(state, aCells, r, c[1], Y);
    if (!LevelOf(state.iLevel).randomSeconds) {
        return;
    }
    for (int column = 0; column < 3; ++column) {
        if (random.Random(3) != 0) {
            continue;
        }
        // In a second mixed row, X starts as the doubled symbol, and once a draw turns it into S0
        // it stays S0 for the later columns. In a first mixed row each second shape draws its
        // symbol afresh.
        if (mixedDone) {
            if (random.Random(2) == 0) {
                X = s.S0;
            }
        } else {
            X = random.Random(3);
        }
        PlaceSecond(state, aCells, r, column, X);
    }
}

}  // namespace

template <class TRandom>
void FillLevels2And3(TGameState& state, const TCells& aCells, TRandom& random) {
    const int T = random.Random(3);
    TOtherSymbols s{};
    s.S0 = random.Random(3);
    for (int c = 0; c < 3; ++c) {
        PlaceFirst(state, aCells, T, c, s.S0);
    }
    if (LevelOf(state.iLevel).randomSeconds) {
        for (int c = 0; c < 3; ++c) {
            if (random.Random(2) == 0) {
                PlaceSecond(state, aCells, T, c, s.S0);
            }
        }
    }
    // Both are redrawn together until all three symbols differ; two of the nine possible pairs
    // pass.
    do {
        s.S1 = random.Random(3);
        s.S2 = random.Random(3);
    } while (s.S1 == s.S0 || s.S2 == s.S0 || s.S1 == s.S2);

    bool pairDone = false;
    bool mixedDone = false;
    for (int r = 0; r < kEquationRows; ++r) {
        if (r == T) {
            continue;
        }
        const std::array<int, 3> columns = DrawPermutation(random);
        if (random.Random(2) == 0) {
            FillPairRow(state, aCells, random, r, columns, s, pairDone);
            // Set after the call, so that FillPairRow sees only what earlier rows did. The same
            // holds for mixedDone.
            pairDone = true;
        } else {
            FillMixedRow(state, aCells, random, r, columns, s, pairDone, mixedDone);
            mixedDone = true;
        }
    }
}

namespace {

// Places `symbol` in `column` of `row`, doubled when the pattern entry says 2.
void PlacePatterned(TGameState& state, const TCells& aCells, int row, int column, int symbol,
                    int shapes) {
    PlaceFirst(state, aCells, row, column, symbol);
    if (shapes == 2) {
        PlaceSecond(state, aCells, row, column, symbol);
    }
}

template <class TRandom>
void FillAllSymbolRows(TGameState& state, const TCells& aCells, TRandom& random,
                       const std::array<int, 3>& P) {
    int k = random.Random(5);
    int prev1 = k;
    int prev2 = k;
    for (int r = 0; r < kEquationRows; ++r) {
        for (int c = 0; c < 3; ++c) {
            PlacePatterned(state, aCells, r, c, P[c], TwinPatternsPerm[k][c]);
        }
        // Keeps the three rows on three different patterns, for example 3, then 0, then 4. The
        // draw after the last row selects nothing but still advances the source, and the question
        // row's draws come after it.
        do {
            k = random.Random(5);
        } while (k == prev1 || k == prev2);
        prev2 = prev1;
        prev1 = k;
    }
}

// One row shows all three symbols, and the other two use just X and Y under different patterns.
// Those two rows can settle X and Y, and the full row then gives the third symbol.
template <class TRandom>
void FillFullAndTwoSymbolRows(TGameState& state, const TCells& aCells, TRandom& random,
                              const std::array<int, 3>& P) {
    const int T = random.Random(3);
    for (int c = 0; c < 3; ++c) {
        PlaceFirst(state, aCells, T, c, P[c]);
        if (random.Random(3) == 0) {
            PlaceSecond(state, aCells, T, c, P[random.Random(3)]);
        }
    }
    int X = 0;
    int Y = 0;
    do {
        X = P[random.Random(3)];
        Y = P[random.Random(3)];
    } while (X == Y);
    int k = random.Random(5);
    const int prev1 = k;
    for (int r = 0; r < kEquationRows; ++r) {
        if (r == T) {
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            // X stands in the first column and Y in the other two, so a pattern of 2, 1, 1 would
            // show two of each.
            PlacePatterned(state, aCells, r, c, c == 0 ? X : Y, TwinPatternsXY[k][c]);
        }
        do {
            k = random.Random(5);
        } while (k == prev1);
    }
}

}  // namespace

template <class TRandom>
void FillLevel4(TGameState& state, const TCells& aCells, TRandom& random) {
    // One permutation serves the whole board: wherever a row shows all three symbols, each first
    // shape keeps its column.
    const std::array<int, 3> P = DrawPermutation(random);
    if (random.Random(3) == 0) {
        FillAllSymbolRows(state, aCells, random, P);
    } else {
        FillFullAndTwoSymbolRows(state, aCells, random, P);
    }
}

template void FillLevels2And3(TGameState&, const TCells&, TRandomSource&);
template void FillLevels2And3(TGameState&, const TCells&, TStdRandomSource&);
template void FillLevel4(TGameState&, const TCells&, TRandomSource&);
template void FillLevel4(TGameState&, const TCells&, TStdRandomSource&);

}  // namespace riddle
