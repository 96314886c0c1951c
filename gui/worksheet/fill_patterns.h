// Fill patterns that tell a worksheet's colours apart on a grey print: lines and dots drawn as
// vectors over a shape's fill colour.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <array>

enum class TFillPattern { None, Hatching, Dots, CrossHatching };

// The pattern of each symbol of a riddle, in symbol order: the three symbols have three different
// colours, so each colour gets its own pattern.
inline constexpr std::array<TFillPattern, 3> kSymbolPatterns = {
    TFillPattern::Hatching, TFillPattern::Dots, TFillPattern::CrossHatching};

// Draws `pattern` inside `area` over a fill of `fill`, at `perMm` device units a millimetre, in
// black on light colours and in white on dark ones, so that it shows in grey as well.
void DrawFillPattern(QPainter& painter, TFillPattern pattern, const QPainterPath& area, QColor fill,
                     double perMm);
