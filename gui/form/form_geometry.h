// The window's form in numbers: the board's rows, shapes, operators and sums, the window's place
// and size, its base font and the elements' own fonts. The form (raetsel.ui) holds the same places;
// the window checks that it does, and the worksheets and the tests read them from here.
#pragma once

#include "riddle/board.h"

namespace form {

// The window's outer top-left corner and its client area below the menu bar, in pixels.
inline constexpr int kWindowLeft = 140;
inline constexpr int kWindowTop = 104;
inline constexpr int kClientWidth = 1230;
inline constexpr int kClientHeight = 438;
// The font height of every element that names none of its own.
inline constexpr int kBaseFontPixels = 17;

// The elements' own fonts, in pixels: each element named here, or with a trailing '*' each whose
// name begins so, takes its height, bold or underlined; every other element the base font.
struct TFormFont {
    const char* elements;
    int pixels;
    bool bold = false;
    bool underline = false;
};
inline constexpr TFormFont kFormFonts[] = {
    {"laOperator*", 33, true},
    {"edResult*", 33, true},
    {"StaticText1", 20, true},
    {"Label4", kBaseFontPixels, false, true},
    {"Label7", kBaseFontPixels, false, true},
    {"Label1", 23},
    {"Label2", 23},
    {"Label3", 23},
    {"Label5", 23},
    {"Label6", 20},
    {"sgEval", kBaseFontPixels},
};

// Board rows: row r's shapes lie at top 64 + 96 r.
inline constexpr int kRowTop = 64;
inline constexpr int kRowPitch = 96;
constexpr int RowTop(int row) {
    return kRowTop + kRowPitch * row;
}

// Every board shape is a square of this side.
inline constexpr int kShapeSide = 81;
// A column's second shape lies this far right of the column's start; it never moves.
inline constexpr int kSecondShapeOffset = 56;
constexpr int SecondShapeLeft(int column) {
    return riddle::ColumnLeft(column, kSecondShapeOffset);
}

// The operators after columns 0, 1 and 2: "+", "+" and "=", each 23 x 45 pixels, 18 below the
// row's top.
inline constexpr int kOperatorLefts[riddle::kColumnCount] = {160, 352, 552};
inline constexpr int kOperatorWidth = 23;
inline constexpr int kOperatorHeight = 45;
inline constexpr int kOperatorDrop = 18;

// The row's sum field: 81 x 53 pixels, 14 below the row's top.
inline constexpr int kSumLeft = 592;
inline constexpr int kSumWidth = 81;
inline constexpr int kSumHeight = 53;
inline constexpr int kSumDrop = 14;

}  // namespace form
