// Painting the score table.
#include "gui/widgets/string_grid.h"

#include <QAccessible>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "gui/widgets/string_grid_accessible.h"

namespace {
constexpr int kFrame = 1;

// The room left and right of a cell's text grows and shrinks with the font: 3 pixels at the
// form's 17, and never less than one, so that a tiny window does not lose its text to it.
int Padding(const QFont& font) {
    constexpr double kPaddingShare = 0.18;
    return std::max(1, qRound(QFontInfo(font).pixelSize() * kPaddingShare));
}

}  // namespace

TStringGrid::TStringGrid(QWidget* parent) : QWidget(parent), widths_{64, 64} {
    setFocusPolicy(Qt::NoFocus);
    // Before anything reaches Qt's accessibility, which keeps the first interface it makes.
    TStringGridAccessible::Install();
    //: What a screen reader calls the score table (riddles asked, right, wrong, percentage).
    setAccessibleName(tr("Auswertung"));
}

void TStringGrid::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Auswertung"));
    }
    if (event->type() == QEvent::FontChange) {
        Changed();
    }
}

void TStringGrid::Changed() {
    cellFont_.reset();
    update();
}

int TStringGrid::RowHeight() const {
    return rows_ > 0 ? (height() - 2 * kFrame) / rows_ : 0;
}

QRect TStringGrid::CellRect(int column, int row) const {
    int x = kFrame;
    for (int c = 0; c < column; ++c) {
        x += widths_[c];
    }
    return QRect(x, kFrame + row * RowHeight(), widths_.value(column), RowHeight());
}

QRect TStringGrid::TextRect(int column, int row) const {
    const int padding = Padding(CellFont());
    return CellRect(column, row).adjusted(padding, 0, -padding, 0);
}

bool TStringGrid::TextsFit(const QFont& font) const {
    const QFontMetricsF metrics(font, this);
    const int padding = Padding(font);
    for (int c = 0; c < ColumnCount(); ++c) {
        for (int r = 0; r < rows_; ++r) {
            if (metrics.horizontalAdvance(Cell(c, r)) > widths_[c] - 2 * padding) {
                return false;
            }
        }
    }
    return true;
}

QFont TStringGrid::CellFont() const {
    if (!cellFont_) {
        // Glyphs of a few pixels do not shrink in proportion to the font: at the sizes where
        // the columns are too narrow, one pixel less at a time until every text fits.
        QFont font = this->font();
        for (int pixels = QFontInfo(font).pixelSize(); pixels > 1 && !TextsFit(font);) {
            font.setPixelSize(--pixels);
        }
        cellFont_ = font;
    }
    return *cellFont_;
}

void TStringGrid::SetColumns(const QVector<int>& widths) {
    QVector<QString> cells(widths.size() * rows_);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < std::min(widths.size(), widths_.size()); ++c) {
            cells[r * widths.size() + c] = Cell(c, r);
        }
    }
    widths_ = widths;
    cells_ = cells;
    Changed();
}

QString TStringGrid::Cell(int column, int row) const {
    if (column < 0 || column >= ColumnCount() || row < 0 || row >= rows_) {
        return QString();
    }
    return cells_[row * ColumnCount() + column];
}

void TStringGrid::SetCell(int column, int row, const QString& text) {
    if (column < 0 || column >= ColumnCount() || row < 0 || row >= rows_) {
        return;
    }
    QString& cell = cells_[row * ColumnCount() + column];
    if (cell != text) {
        cell = text;
        UpdateDescription();
        Changed();
        if (QAccessible::isActive()) {
            if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this)) {
                QAccessibleEvent changed(table->tableInterface()->cellAt(row, column),
                                         QAccessible::NameChanged);
                QAccessible::updateAccessibility(&changed);
            }
        }
    }
}

QStringList TStringGrid::FixedColumn() const {
    QStringList texts;
    for (int r = 0; r < rows_; ++r) {
        texts << Cell(0, r);
    }
    return texts;
}

void TStringGrid::setFixedColumn(const QStringList& texts) {
    // The other columns keep their texts while the rows stay, as when the labels are translated.
    if (int(texts.size()) != rows_) {
        rows_ = int(texts.size());
        cells_ = QVector<QString>(ColumnCount() * rows_);
    }
    for (int r = 0; r < rows_; ++r) {
        cells_[r * ColumnCount()] = texts[r];
    }
    UpdateDescription();
    Changed();
}

// A screen reader reads the table as "label: value" lines.
void TStringGrid::UpdateDescription() {
    QStringList lines;
    for (int r = 0; r < rows_; ++r) {
        QStringList row;
        for (int c = 0; c < ColumnCount(); ++c) {
            row << Cell(c, r).trimmed();
        }
        lines << row.join(QStringLiteral(": "));
    }
    setAccessibleDescription(lines.join(u'\n'));
}

void TStringGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The grid's own font fits but at the smallest sizes, and drawing lays each text out anyway:
    // the table is drawn in it straight away, and the widths the drawing gives are the proof.
    // Only where a text does not fit is a smaller font looked for and the table drawn again,
    // over all of the first (so only on an opaque ground).
    if (!cellFont_ && palette().base().isOpaque() && Paint(painter, font(), true)) {
        cellFont_ = font();
        return;
    }
    Paint(painter, CellFont(), false);
}

bool TStringGrid::Paint(QPainter& painter, const QFont& font, bool untilCut) {
    painter.setFont(font);
    const int padding = Padding(font);
    const QPalette& colors = palette();
    painter.fillRect(rect(), colors.base());
    for (int c = 0; c < ColumnCount(); ++c) {
        for (int r = 0; r < rows_; ++r) {
            const QRect cell = CellRect(c, r);
            if (c == 0) {
                painter.fillRect(cell, colors.button());
            }
            painter.setPen(colors.color(c == 0 ? QPalette::ButtonText : QPalette::Text));
            const QRectF room = cell.adjusted(padding, 0, -padding, 0);
            QRectF drawn;
            painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             Cell(c, r), &drawn);
            if (untilCut && drawn.width() > room.width()) {
                return false;
            }
            painter.setPen(colors.color(QPalette::Mid));
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
            painter.drawLine(cell.topRight(), cell.bottomRight());
        }
    }
    painter.setPen(colors.color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    return true;
}
