// Fonts, growing labels and the score table's look, applied to the window's form.
#include "gui/window/form_look.h"

#include <QFont>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "gui/widgets/string_grid.h"

namespace {

constexpr const char* kPixelHeight = "pixelHeight";
constexpr const char* kBold = "bold";
constexpr const char* kUnderline = "underline";
constexpr const char* kAutoSize = "autoSize";

// The score table's column widths in the stored layout.
constexpr int kScoreColumns[] = {115, 63};

}  // namespace

void ApplyFonts(QWidget* root, double zoom) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QVariant height = widget->property(kPixelHeight);
        if (height.isValid()) {
            QFont font = widget->font();
            font.setPixelSize(qRound(height.toInt() * zoom));
            font.setBold(widget->property(kBold).toBool());
            font.setUnderline(widget->property(kUnderline).toBool());
            widget->setFont(font);
        }
    }
}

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
    font.setStyleHint(QFont::Monospace);
    grid->setFont(font);
    SetScoreColumns(grid, 1.0);
}

void SetScoreColumns(TStringGrid* grid, double zoom) {
    grid->SetColumns({qRound(kScoreColumns[0] * zoom), qRound(kScoreColumns[1] * zoom)});
}
