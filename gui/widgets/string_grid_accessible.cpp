// The score table's accessible table and cells.
#include "gui/widgets/string_grid_accessible.h"

#include <QAccessible>

#include "gui/widgets/string_grid.h"

namespace {

// One cell: column 0 heads its row, column 1 holds the figure.
class TCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCell(TStringGrid* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    bool isValid() const override { return grid_ != nullptr; }
    // A cell has no QObject behind it, so Qt cannot find its interface through an object; cellAt
    // registers each cell explicitly instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Table()->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return Table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? grid_->Cell(column_, row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // CellRect answers in the grid's own coordinates, but accessibility rectangles are in
        // screen coordinates, so the corner is mapped and the size kept.
        const QRect cell = grid_->CellRect(column_, row_);
        return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override {
        return column_ == 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !grid_->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller casts the void pointer straight back to the table cell interface. That is the
        // second base of this class, at a different address from the first, so the cast has to
        // happen before the pointer loses its type.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        // A row header has no header of its own; without this test, a cell in column 0 would name
        // itself.
        if (column_ == 0) {
            return {};
        }
        return {Table()->tableInterface()->cellAt(row_, 0)};
    }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Table(); }

private:
    // Qt keeps one interface per object, so this finds the existing table instead of making
    // another. The parent check in indexOfChild depends on getting that same pointer.
    QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(grid_); }

    TStringGrid* grid_;
    int row_, column_;
};

// Returning null lets Qt go on to its other factories. The name test is what justifies the
// static_cast; a class derived from TStringGrid arrives here too, because Qt also tries the names
// of base classes.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TStringGrid") && object && object->isWidgetType()) {
        return new TStringGridAccessible(static_cast<TStringGrid*>(object));
    }
    return nullptr;
}

}  // namespace

TStringGridAccessible::TStringGridAccessible(TStringGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

TStringGridAccessible::~TStringGridAccessible() {
    for (QAccessibleInterface* cell : std::as_const(cells_)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }
}

void TStringGridAccessible::Install() {
    // The initialiser of a static runs once, so calling Install again does not add the factory a
    // second time.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

TStringGrid* TStringGridAccessible::Grid() const {
    return static_cast<TStringGrid*>(widget());
}

void* TStringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int TStringGridAccessible::rowCount() const {
    return Grid()->RowCount();
}

int TStringGridAccessible::columnCount() const {
    return Grid()->ColumnCount();
}

// Counts cells, where QAccessibleWidget would count child widgets. cellAt also uses this as the
// length of cells_, so the two must agree.
int TStringGridAccessible::childCount() const {
    return rowCount() * columnCount();
}

QAccessibleInterface* TStringGridAccessible::cellAt(int row, int column) const {
    // Checked before cells_ is touched: child passes its quotient and remainder on unchecked and
    // relies on null for a bad index.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return nullptr;
    }
    if (cells_.size() != childCount()) {
        for (QAccessibleInterface* cell : std::as_const(cells_)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
        }
        cells_ = QList<QAccessibleInterface*>(childCount(), nullptr);
    }
    // A reference into the list, so the assignment below also stores the new cell. Cells lie row
    // by row: row 3, column 1 of a two-column table is entry 3 * 2 + 1 = 7.
    QAccessibleInterface*& cell = cells_[row * columnCount() + column];
    if (!cell) {
        cell = new TCell(Grid(), row, column);
        QAccessible::registerAccessibleInterface(cell);
    }
    return cell;
}

// Children run row by row: each row's header, then its figure.
QAccessibleInterface* TStringGridAccessible::child(int index) const {
    // With two columns, index 5 is row 2, column 1. Index -1 gives row 0 and column -1, which
    // cellAt turns down. A grid that has no columns yet must not reach the division.
    const int columns = columnCount();
    return columns > 0 ? cellAt(index / columns, index % columns) : nullptr;
}

int TStringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    // Rejects null, interfaces that are not table cells, and cells of another table, whose row and
    // column would otherwise give a plausible but wrong index.
    if (!cell || child->parent() != this) {
        return -1;
    }
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* TStringGridAccessible::childAt(int x, int y) const {
    // The point comes in screen coordinates and CellRect uses the grid's, so it is mapped once
    // before the search. A point outside the cells gives null.
    const QPoint point = Grid()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (Grid()->CellRect(column, row).contains(point)) {
                return cellAt(row, column);
            }
        }
    }
    return nullptr;
}

QString TStringGridAccessible::rowDescription(int row) const {
    return Grid()->Cell(0, row);
}
