// The state of one game, the look tables of the symbols, and how symbols land on the board.
#pragma once

#include <array>

#include "riddle/board.h"
#include "riddle/elements.h"
#include "riddle/texts.h"

namespace riddle {

// [attribute][symbol]: attribute 0 the digit 1..9, 1 the shape kind, 2 the fill colour.
using TSymbols = std::array<std::array<int, kSymbolCount>, 3>;
// [row][cell]: the digit each board cell carries; cell c + 3 is the second shape of column c.
using TValues = std::array<std::array<int, kCellsPerRow>, kRowCount>;

enum TSymbolAttribute { kDigit = 0, kKind = 1, kColor = 2 };

// Shape kinds, as the ordinals of the shape element.
enum TShapeKind {
    stRectangle = 0,
    stSquare,
    stRoundRect,
    stRoundSquare,
    stEllipse,
    stCircle,
    stSquaredDiamond,
    stDiamond,
    stTriangle,
    stTriangleLeft,
    stTriangleRight,
    stTriangleDown,
    stStar,
    stStarDown,
};
inline constexpr int kShapeKindCount = 14;

// Colours as $00BBGGRR.
inline constexpr int clRed = 0x0000FF;
inline constexpr int clBlue = 0xFF0000;
inline constexpr int clLime = 0x00FF00;
inline constexpr int clYellow = 0x00FFFF;
inline constexpr int clFuchsia = 0xFF00FF;
inline constexpr int clAqua = 0xFFFF00;
inline constexpr int clWhite = 0xFFFFFF;

inline constexpr std::array<int, 6> SymbolKinds = {stSquare, stCircle,  stTriangle,
                                                   stStar,   stDiamond, stTriangleDown};
inline constexpr std::array<int, 6> SymbolColors = {clRed,    clBlue,    clLime,
                                                    clYellow, clFuchsia, clAqua};

// What a screen reader says of each shape kind and of the game's colours, in the game's language.
inline constexpr std::array<const char*, kShapeKindCount> ShapeKindNames = {
    //: A shape's name as a screen reader says it, followed by ", " and its colour. Heard by
    //: children of 6 to 12.
    VEXORAD_TEXT("riddle", "Rechteck"),
    VEXORAD_TEXT("riddle", "Quadrat"),
    VEXORAD_TEXT("riddle", "Ofgerënnt Rechteck"),
    VEXORAD_TEXT("riddle", "Ofgerënnt Quadrat"),
    VEXORAD_TEXT("riddle", "Ellips"),
    VEXORAD_TEXT("riddle", "Krees"),
    VEXORAD_TEXT("riddle", "Quadratesch Rhombus"),
    VEXORAD_TEXT("riddle", "Rhombus"),
    VEXORAD_TEXT("riddle", "Dräieck"),
    VEXORAD_TEXT("riddle", "Dräieck no lénks"),
    VEXORAD_TEXT("riddle", "Dräieck no riets"),
    VEXORAD_TEXT("riddle", "Dräieck no ënnen"),
    VEXORAD_TEXT("riddle", "Stär"),
    VEXORAD_TEXT("riddle", "Stär no ënnen"),
};
struct TColorName {
    int color;
    const char* name;
};
inline constexpr std::array<TColorName, 8> ColorNames = {{
    //: A shape's colour as a screen reader says it, after the shape's name and ", ".
    {clRed, VEXORAD_TEXT("riddle", "rout")},
    {clBlue, VEXORAD_TEXT("riddle", "blo")},
    {clLime, VEXORAD_TEXT("riddle", "gréng")},
    {clYellow, VEXORAD_TEXT("riddle", "giel")},
    {clFuchsia, VEXORAD_TEXT("riddle", "rosa")},
    {clAqua, VEXORAD_TEXT("riddle", "türkis")},
    {clWhite, VEXORAD_TEXT("riddle", "wäiss")},
    {0x000000, VEXORAD_TEXT("riddle", "schwaarz")},
}};

// Looks used when an option is off, and the look of a blank cell.
inline constexpr int kPlainKind = stCircle;
inline constexpr int kPlainColor = clBlue;
inline constexpr int kBlankKind = stRectangle;
inline constexpr int kBlankColor = clWhite;

// [answer]: whether each answer of the last evaluation was right, the question row's last.
using TVerdicts = std::array<bool, kSymbolCount + 1>;

// A riddle counts as right only when all four answers are.
constexpr bool AllRight(const TVerdicts& verdicts) {
    return verdicts[0] && verdicts[1] && verdicts[2] && verdicts[3];
}

struct TGameState {
    int iLevel = 0;
    int iLevelChosen = 0;
    int iResult = 0;
    int iAsked = 0;
    int iCorrect = 0;
    TValues aValues{};
    TSymbols aSymbols{};
    // The verdicts of the last evaluation that ran to its end; not read by the game itself.
    TVerdicts aVerdicts{};
};

// Shows symbol `symbol` in cell (row, cell), stores its digit, and moves the first shape of
// `column` to ColumnLeft(column, offset). Callers place a column's first shape as
// (cell = column, offset 27) and its second shape as (cell = column + 3, offset 0).
// Inline: generation places some thirty symbols per riddle.
inline void PlaceSymbol(TSymbols aSymbols, int row, int cell, int symbol, int column, int offset,
                        const TCells& aCells, TValues& aValues) {
    IBoardShape& shape = *aCells[row][cell];
    shape.SetVisible(true);
    shape.SetKind(aSymbols[kKind][symbol]);
    shape.SetColor(aSymbols[kColor][symbol]);
    aValues[row][cell] = aSymbols[kDigit][symbol];
    aCells[row][column]->SetLeft(ColumnLeft(column, offset));
}

// The sum of equation row r (0..2) as shown: a second shape counts only while it is visible,
// since a hidden one may carry a stale digit from an earlier riddle.
int RowValue(int row, const TCells& aCells, const TValues& aValues);

// The value of the question row: all six of its cells, the hidden ones holding 0.
int QuestionRowValue(const TValues& aValues);

// The index of the symbol with this digit, or -1.
int SymbolOfDigit(const TSymbols& aSymbols, int digit);

}  // namespace riddle
