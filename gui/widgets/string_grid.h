// TStringGrid: the score table, a small grid of text cells whose first column is fixed.
#pragma once

#include <QFont>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <optional>

class QPainter;

// Cells are addressed by column and row, as the score table writes them. The fixed column is
// drawn like a header; the grid takes no focus and is not edited. Screen readers see it as a
// table whose first column heads the rows (TStringGridAccessible).
class TStringGrid : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList fixedColumn READ FixedColumn WRITE setFixedColumn)
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int ColumnCount() const { return int(widths_.size()); }
    int RowCount() const { return rows_; }
    int ColumnWidth(int column) const { return widths_[column]; }
    int RowHeight() const;
    // Where cell (column, row) is drawn, in the grid's own coordinates.
    QRect CellRect(int column, int row) const;
    // Where the text of cell (column, row) is drawn: the cell without the room beside the text.
    QRect TextRect(int column, int row) const;
    // The font the cells are drawn in: the grid's own, or smaller where a text would not fit its
    // cell at that size, as on a small screen at a large scale factor.
    QFont CellFont() const;

    // Sets the column widths; the rows share the height inside the frame.
    void SetColumns(const QVector<int>& widths);
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    QStringList FixedColumn() const;
    // The texts of column 0, one per row; sets the number of rows. While that stays the same,
    // the other columns keep their texts.
    void setFixedColumn(const QStringList& texts);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateDescription();
    // Whether every text fits its cell in `font`.
    bool TextsFit(const QFont& font) const;
    // Draws the table in `font`. With `untilCut`, stops at the first text that does not fit its
    // cell and returns false.
    bool Paint(QPainter& painter, const QFont& font, bool untilCut);
    // The texts or the room for them changed: the cell font is found again when next drawn.
    void Changed();

    int rows_ = 0;
    QVector<int> widths_;
    QVector<QString> cells_;  // row-major
    mutable std::optional<QFont> cellFont_;
};
