// Counting the answers of a riddle.
#include "solver.h"

namespace riddle {

TCoefficients RowCoefficients(const TGameState& state, const TCells& aCells) {
    TCoefficients a{};
    for (int r = 0; r < kEquationRows; ++r) {
        for (int cell = 0; cell < 6; ++cell) {
            if (cell >= 3 && !aCells[r][cell]->Visible()) {
                continue;
            }
            const int symbol = SymbolOfDigit(state.aSymbols, state.aValues[r][cell]);
            if (symbol >= 0) {
                ++a[r][symbol];
            }
        }
    }
    return a;
}

TSums RowSums(const TGameState& state, const TCells& aCells) {
    TSums sums{};
    for (int r = 0; r < kEquationRows; ++r) {
        sums[r] = RowValue(r, aCells, state.aValues);
    }
    return sums;
}

int CountSolutions(const TCoefficients& a, const TSums& sums, int limit) {
    int count = 0;
    for (int d0 = 1; d0 <= 9; ++d0) {
        for (int d1 = 1; d1 <= 9; ++d1) {
            if (d1 == d0) {
                continue;
            }
            for (int d2 = 1; d2 <= 9; ++d2) {
                if (d2 == d0 || d2 == d1) {
                    continue;
                }
                bool solves = true;
                for (int r = 0; r < 3 && solves; ++r) {
                    solves = a[r][0] * d0 + a[r][1] * d1 + a[r][2] * d2 == sums[r];
                }
                if (solves && ++count >= limit) {
                    return count;
                }
            }
        }
    }
    return count;
}

namespace {

int Determinant(const TCoefficients& a) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

}  // namespace

bool HasUniqueAnswer(const TGameState& state, const TCells& aCells) {
    const TCoefficients a = RowCoefficients(state, aCells);
    if (Determinant(a) != 0) {
        return true;
    }
    return CountSolutions(a, RowSums(state, aCells)) == 1;
}

}  // namespace riddle
