/*
 * Wraps a QTableWidget so that grid row 0 is its horizontal header and grid row r is table row
 * r-1. The current cell belongs to the table, while the selection's far corner is kept in rowSel_
 * and colSel_. Sizes and rectangles are converted to and from twips using the widget's logical
 * horizontal DPI. The table's signals and an event filter are relayed as the grid's own signals.
 */
#include "controls/GridControl.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <algorithm>

namespace {

constexpr double TwipsPerInch = 1440.0;

}  // namespace

GridControl::GridControl(QTableWidget* table) : QObject(table), table_(table) {
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setWordWrap(false);
    table_->setTabKeyNavigation(false);  // Tab leaves the grid; the arrow keys move within it
    // The grid starts read-only; callers turn editing on with SetEditable(true).
    SetEditable(false);
    // The filter turns the table's focus and key events into GotFocus and KeyPress.
    table_->installEventFilter(this);

    connect(table_, &QTableWidget::cellClicked, this, [this] { emit Click(); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { emit DblClick(); });
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int col, int oldRow, int oldCol) {
        // Each move of the current cell resets the selection's far corner to that cell, so
        // SingleCellSelected stays true until SetRowSel or SetColSel changes it.
        rowSel_ = row + 1;
        colSel_ = col;
        // No LeaveCell is emitted when there was no previous cell, that is, when both old
        // coordinates are -1.
        if (oldRow >= 0 || oldCol >= 0) emit LeaveCell();
        emit RowColChange();
    });
    // Reported in grid numbering, so table row 0 is reported as grid row 1.
    connect(table_, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { emit CellChanged(item->row() + 1, item->column()); });
}

int GridControl::Rows() const { return table_->rowCount() + 1; }

// Example: SetRows(5) gives four data rows; a count of 1 or less leaves no data rows.
void GridControl::SetRows(int rows) { table_->setRowCount(std::max(rows - 1, 0)); }

int GridControl::Cols() const { return table_->columnCount(); }

void GridControl::SetCols(int cols) { table_->setColumnCount(std::max(cols, 0)); }

int GridControl::PixelsFromTwips(const QWidget* widget, int twips) {
    // Rounded to the nearest pixel. Example: 1440 twips at 96 DPI is 96 pixels.
    return static_cast<int>(twips * widget->logicalDpiX() / TwipsPerInch + 0.5);
}

int GridControl::TwipsFromPixels(const QWidget* widget, int pixels) {
    // Rounded to the nearest twip. Example: 100 pixels at 96 DPI is 1500 twips.
    return static_cast<int>(pixels * TwipsPerInch / widget->logicalDpiX() + 0.5);
}

int GridControl::ColWidth(int col) const { return TwipsFromPixels(table_, table_->columnWidth(col)); }

void GridControl::SetColWidth(int col, int twips) { table_->setColumnWidth(col, PixelsFromTwips(table_, twips)); }

QString GridControl::TextMatrix(int row, int col) const {
    if (col < 0 || col >= Cols()) return {};
    // Row 0 reads the horizontal header item; a cell that was never set has no item and reads as
    // empty.
    const QTableWidgetItem* item = row == 0 ? table_->horizontalHeaderItem(col) : table_->item(row - 1, col);
    return item ? item->text() : QString();
}

void GridControl::SetTextMatrix(int row, int col, const QString& text) {
    // Writes outside the grid are ignored and never grow it.
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return;
    if (row == 0) {
        table_->setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return;
    }
    // An existing item is reused so that its other settings stay; a new item is created only for
    // an empty cell.
    if (QTableWidgetItem* item = table_->item(row - 1, col)) item->setText(text);
    else table_->setItem(row - 1, col, new QTableWidgetItem(text));
}

int GridControl::Row() const { return table_->currentRow() + 1; }

void GridControl::SetRow(int row) {
    // Row 0, or any row outside the grid, clears both the current cell and the selection.
    if (row < 1 || row >= Rows()) {
        table_->setCurrentCell(-1, -1);
        table_->clearSelection();
        return;
    }
    // Keeps the current column, or uses column 0 when no column is current.
    table_->setCurrentCell(row - 1, std::max(table_->currentColumn(), 0));
}

int GridControl::Col() const { return std::max(table_->currentColumn(), 0); }

void GridControl::SetCol(int col) {
    // Ignored while no row is current, so a column never becomes current on its own.
    if (col < 0 || col >= Cols() || table_->currentRow() < 0) return;
    table_->setCurrentCell(table_->currentRow(), col);
}

int GridControl::RowSel() const { return rowSel_; }

int GridControl::ColSel() const { return colSel_; }

void GridControl::SetRowSel(int row) {
    // Clamped to the grid. The range from the current row to this row, across all columns, is then
    // added to the existing selection.
    rowSel_ = std::clamp(row, 0, Rows() - 1);
    if (table_->currentRow() < 0 || rowSel_ < 1) return;
    table_->setRangeSelected(QTableWidgetSelectionRange(std::min(table_->currentRow(), rowSel_ - 1), 0,
                                                        std::max(table_->currentRow(), rowSel_ - 1), Cols() - 1),
                             true);
}

void GridControl::SetColSel(int col) { colSel_ = std::clamp(col, 0, std::max(Cols() - 1, 0)); }

bool GridControl::SingleCellSelected() const { return rowSel_ == Row() && colSel_ == Col(); }

QString GridControl::Text() const { return TextMatrix(Row(), Col()); }

void GridControl::SetText(const QString& text) {
    if (Row() >= 1) SetTextMatrix(Row(), Col(), text);
}

void GridControl::Clear() {
    // clearContents removes only the cell items, so the header texts are then replaced by empty
    // items.
    table_->clearContents();
    for (int col = 0; col < Cols(); ++col) table_->setHorizontalHeaderItem(col, new QTableWidgetItem());
}

void GridControl::RemoveItem(int row) {
    if (row >= 1 && row < Rows()) table_->removeRow(row - 1);
}

QRect GridControl::CellRectTwips() const {
    const int row = table_->currentRow();
    const int col = Col();
    // When no row is current, the result is an empty rectangle.
    if (row < 0) return {};
    const QRect cell = table_->visualRect(table_->model()->index(row, col));
    // visualRect is in viewport coordinates; mapping to the table adds the header and frame
    // offsets.
    const QPoint inGrid = table_->viewport()->mapTo(table_, cell.topLeft());
    return {TwipsFromPixels(table_, inGrid.x()), TwipsFromPixels(table_, inGrid.y()),
            TwipsFromPixels(table_, cell.width()), TwipsFromPixels(table_, cell.height())};
}

QRect GridControl::GridRectTwips() const {
    const QRect g = table_->geometry();
    return {TwipsFromPixels(table_, g.x()), TwipsFromPixels(table_, g.y()), TwipsFromPixels(table_, g.width()),
            TwipsFromPixels(table_, g.height())};
}

void GridControl::SetEditable(bool editable) {
    table_->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
}

bool GridControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_) {
        if (event->type() == QEvent::FocusIn) emit GotFocus();
        else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Only keys that produce text are reported, as the first UTF-16 unit of that text.
            if (!key->text().isEmpty()) emit KeyPress(key->text().at(0).unicode());
        }
    }
    // The filter never consumes the event, so the table still handles every key and focus change.
    return QObject::eventFilter(watched, event);
}
