// The board's counts, and where the riddle logic puts a column's first shape: the one home of
// both, read by the logic, the window, the worksheets and the tests.
#pragma once

namespace riddle {

// Rows 0 to 2 are the equation rows, row 3 the question row.
inline constexpr int kRowCount = 4;
inline constexpr int kEquationRows = 3;
inline constexpr int kQuestionRow = 3;
// Each row has three columns; column c shows its first shape in cell c and, where a riddle puts
// two shapes into it, its second shape in cell c + kSecondShape.
inline constexpr int kColumnCount = 3;
inline constexpr int kSecondShape = kColumnCount;
inline constexpr int kCellsPerRow = 2 * kColumnCount;
// A riddle hides three digits behind three symbols.
inline constexpr int kSymbolCount = 3;

// Horizontal places in the window's client pixels: column c starts at 8 + 192 c; a lone first
// shape sits 27 further right, so that it is centred in its column, and a paired one at the
// column's start.
inline constexpr int kColumnLeft = 8;
inline constexpr int kColumnWidth = 192;
inline constexpr int kCentredOffset = 27;
inline constexpr int kPairedOffset = 0;

constexpr int ColumnLeft(int column, int offset) {
    return kColumnLeft + kColumnWidth * column + offset;
}

}  // namespace riddle
