// Counting the answers of a riddle.
#include "riddle/solver.h"

namespace riddle {

TCoefficients RowCoefficients(const TGameState& state, const TCells& aCells) {
    // Digit to symbol by table: the board is read back once per attempt, so no search per cell.
    std::array<int, 10> symbolOfDigit;
    symbolOfDigit.fill(-1);
    for (int s = 0; s < 3; ++s) {
        const int digit = state.aSymbols[kDigit][s];
        if (digit >= 0 && digit <= 9) {
            symbolOfDigit[digit] = s;
        }
    }
    TCoefficients a{};
    for (int r = 0; r < kEquationRows; ++r) {
        for (int cell = 0; cell < 6; ++cell) {
            const int digit = state.aValues[r][cell];
            if ((cell >= 3 && !aCells[r][cell]->Visible()) || digit < 0 || digit > 9) {
                continue;
            }
            const int symbol = symbolOfDigit[digit];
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

namespace {

bool Solves(const TCoefficients& a, const TSums& sums, int d0, int d1, int d2) {
    for (int r = 0; r < 3; ++r) {
        if (a[r][0] * d0 + a[r][1] * d1 + a[r][2] * d2 != sums[r]) {
            return false;
        }
    }
    return true;
}

// Calls `found` with every triple that solves the rows until it returns false.
template <class TFound>
void ForEachSolution(const TCoefficients& a, const TSums& sums, TFound found) {
    // A row that shows symbol 2 fixes its digit once the other two are chosen, so only pairs
    // need trying; without such a row every third digit is tried.
    int pivot = -1;
    for (int r = 0; r < 3 && pivot < 0; ++r) {
        if (a[r][2] != 0) {
            pivot = r;
        }
    }
    for (int d0 = 1; d0 <= 9; ++d0) {
        for (int d1 = 1; d1 <= 9; ++d1) {
            if (d1 == d0) {
                continue;
            }
            int first = 1;
            int last = 9;
            if (pivot >= 0) {
                const int rest = sums[pivot] - a[pivot][0] * d0 - a[pivot][1] * d1;
                if (rest <= 0 || rest % a[pivot][2] != 0) {
                    continue;
                }
                first = last = rest / a[pivot][2];
            }
            for (int d2 = first; d2 <= last && d2 <= 9; ++d2) {
                if (d2 != d0 && d2 != d1 && Solves(a, sums, d0, d1, d2) && !found(d0, d1, d2)) {
                    return;
                }
            }
        }
    }
}

}  // namespace

int CountSolutions(const TCoefficients& a, const TSums& sums, int limit) {
    int count = 0;
    ForEachSolution(a, sums, [&count, limit](int, int, int) { return ++count < limit; });
    return count;
}

std::vector<std::array<int, 3>> Solutions(const TCoefficients& a, const TSums& sums, int limit) {
    std::vector<std::array<int, 3>> triples;
    if (limit <= 0) {
        return triples;
    }
    ForEachSolution(a, sums, [&triples, limit](int d0, int d1, int d2) {
        triples.push_back({d0, d1, d2});
        return static_cast<int>(triples.size()) < limit;
    });
    return triples;
}

namespace {

int Determinant(const TCoefficients& a) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// Whether the symbols' digits are a triple CountSolutions would count on these rows.
bool DigitsSolve(const TSymbols& symbols, const TCoefficients& a, const TSums& sums) {
    const auto& d = symbols[kDigit];
    for (const int digit : d) {
        if (digit < 1 || digit > 9) {
            return false;
        }
    }
    return d[0] != d[1] && d[0] != d[2] && d[1] != d[2] && Solves(a, sums, d[0], d[1], d[2]);
}

}  // namespace

bool HasUniqueAnswer(const TGameState& state, const TCells& aCells) {
    const TCoefficients a = RowCoefficients(state, aCells);
    const TSums sums = RowSums(state, aCells);
    if (Determinant(a) != 0 && DigitsSolve(state.aSymbols, a, sums)) {
        return true;
    }
    return CountSolutions(a, sums) == 1;
}

}  // namespace riddle
