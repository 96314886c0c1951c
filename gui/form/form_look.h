// What the window's form cannot say in Designer's own terms: fonts in pixels, labels that grow
// with their text, and the score table's face and columns.
#pragma once

class QLabel;
class QSize;
class QWidget;
class TStringGrid;

// Gives `root` the font of `basePixels` and each element below it that form_geometry.h gives a
// font of its own (kFormFonts) that font, both at `zoom` times their heights. The fonts are not
// in the form: Designer's fonts are in points, and each would first be loaded at its own size.
void ApplyFonts(QWidget* root, int basePixels, double zoom = 1.0);

// Whether the form's board (its shapes, operators and sums) lies where form_geometry.h says.
bool FormHasBoardGeometry(const QWidget& central);

// What `label.sizeHint()` says, found with one layout of a line of plain text where QLabel lays
// it out three times (its minimum size as well); other labels are asked.
QSize LabelSizeHint(QLabel& label);

// Widens and heightens each label below `root` that shows a text to that text, never narrower or
// lower than it is; its left and top stay.
void GrowLabels(QWidget* root);

// The score table's narrow monospace face and its stored column widths.
void ShapeScoreGrid(TStringGrid* grid);
// The score table's column widths at `zoom` times their stored widths.
void SetScoreColumns(TStringGrid* grid, double zoom);
