// Placing symbols and summing rows.
#include "riddle/game_state.h"

#include <numeric>

namespace riddle {

// Adds up rows from the digits stored in aValues and finds a symbol by its digit. A row of 4, 4
// and 7 with a second 4 visible gives 19, and 15 while that shape is hidden.
int RowValue(int row, const TCells& aCells, const TValues& aValues) {
    int sum = 0;
    for (int c = 0; c < 3; ++c) {
        sum += aValues[row][c];
        if (aCells[row][c + 3]->Visible()) {
            sum += aValues[row][c + 3];
        }
    }
    return sum;
}

int QuestionRowValue(const TValues& aValues) {
    const auto& row = aValues[kQuestionRow];
    return std::accumulate(row.begin(), row.end(), 0);
}

int SymbolOfDigit(const TSymbols& aSymbols, int digit) {
    for (int s = 0; s < 3; ++s) {
        if (aSymbols[kDigit][s] == digit) {
            return s;
        }
    }
    return -1;
}

}  // namespace riddle
