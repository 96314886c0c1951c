// Placing symbols and summing rows.
#include "game_state.h"

#include <numeric>

namespace riddle {

void PlaceSymbol(TSymbols aSymbols, int row, int cell, int symbol, int column, int offset,
                 const TCells& aCells, TValues& aValues) {
    IBoardShape& shape = *aCells[row][cell];
    shape.SetVisible(true);
    shape.SetKind(aSymbols[kKind][symbol]);
    shape.SetColor(aSymbols[kColor][symbol]);
    aValues[row][cell] = aSymbols[kDigit][symbol];
    aCells[row][column]->SetLeft(ColumnLeft(column, offset));
}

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
