// Fonts, growing labels and the score table's look, applied to the window's form.
#include "gui/window/form_look.h"

#include <QFont>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "gui/elements/window_elements.h"
#include "gui/widgets/string_grid.h"
#include "gui/window/form_geometry.h"

namespace {

// Names of properties carried by the form's widgets. ApplyFonts reads the first three and
// GrowLabels the last; a widget without them is left as it is.
constexpr const char* kPixelHeight = "pixelHeight";
constexpr const char* kBold = "bold";
constexpr const char* kUnderline = "underline";
constexpr const char* kAutoSize = "autoSize";

// The score table's column widths in the stored layout.
constexpr int kScoreColumns[] = {115, 63};

}  // namespace

// Sizes are worked out from the stored heights, not from the current fonts, so repeated zooming
// gathers no rounding error: a height of 13 becomes 20 at 1.5 and 13 again at 1.0. The root goes
// first so that the widgets' own fonts start from the new base.
void ApplyFonts(QWidget* root, int basePixels, double zoom) {
    QFont base = root->font();
    base.setPixelSize(qRound(basePixels * zoom));
    root->setFont(base);
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QVariant height = widget->property(kPixelHeight);
        if (height.isValid()) {
            QFont font = widget->font();
            font.setPixelSize(qRound(height.toInt() * zoom));
            // A missing property reads as false, so a widget with its own height does not inherit
            // bold or underline.
            font.setBold(widget->property(kBold).toBool());
            font.setUnderline(widget->property(kUnderline).toBool());
            widget->setFont(font);
        }
    }
}

bool FormHasBoardGeometry(const QWidget& central) {
    using namespace riddle;
    // A missing widget counts as a mismatch. The position is relative to the widget's direct
    // parent, though the search goes through all levels, and no zoom enters the comparison.
    const auto at = [&central](const QString& name, int left, int top, int width, int height) {
        const QWidget* widget = central.findChild<QWidget*>(name);
        return widget && widget->geometry() == QRect(left, top, width, height);
    };
    bool same = true;
    for (int r = 0; r < kRowCount; ++r) {
        const int top = form::RowTop(r);
        for (int c = 0; c < kColumnCount; ++c) {
            // The form keeps first shapes at their column's start; New game centres them.
            same &= at(BoardCellName(r, c), ColumnLeft(c, kPairedOffset), top, form::kShapeSide,
                       form::kShapeSide);
            same &= at(BoardCellName(r, c + kSecondShape), form::SecondShapeLeft(c), top,
                       form::kShapeSide, form::kShapeSide);
            // Operator labels end in 0, 1 and 3: the "=" takes the name of a fourth column.
            same &= at(QStringLiteral("laOperator%1%2").arg(r).arg(c < 2 ? c : 3),
                       form::kOperatorLefts[c], top + form::kOperatorDrop, form::kOperatorWidth,
                       form::kOperatorHeight);
        }
        same &= at(QStringLiteral("edResult%1").arg(r), form::kSumLeft, top + form::kSumDrop,
                   form::kSumWidth, form::kSumHeight);
    }
    return same;
}

// Each side only grows: a label of 100 x 13 with a hint of 120 x 12 becomes 120 x 13. The hint
// depends on the font, so fonts must be set beforehand.
void GrowLabels(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->property(kAutoSize).toBool()) {
            const QSize hint = label->sizeHint();
            label->resize(std::max(label->width(), hint.width()),
                          std::max(label->height(), hint.height()));
        }
    }
}

void ShapeScoreGrid(TStringGrid* grid) {
    QFont font = grid->font();
    // The hint guides Qt's choice of a substitute when the font's family is not available; the
    // family itself stays as set.
    font.setStyleHint(QFont::Monospace);
    grid->setFont(font);
    SetScoreColumns(grid, 1.0);
}

// Always scales the stored widths, never the current ones. Each column is rounded by itself, so at
// 1.5 they become 173 and 95, together one pixel more than 178 * 1.5 = 267.
void SetScoreColumns(TStringGrid* grid, double zoom) {
    grid->SetColumns({qRound(kScoreColumns[0] * zoom), qRound(kScoreColumns[1] * zoom)});
}
