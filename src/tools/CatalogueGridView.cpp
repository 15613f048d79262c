/*
 * Shows an Options::CatalogueGrid in a QTableWidget and edits its cells through a line edit laid
 * over the cell. The grid object holds the data, the cursor and the edit state. Its row 0 is the
 * header, so grid row r is table row r - 1. Clicks, typed keys, F2 and Return start an edit
 * through StartEdit, which asks Options::StartGridEdit whether the cell may be edited. Leaving the
 * cell, the table regaining focus or Return ends it through EndEdit and Options::DoSetGridValue,
 * and Escape drops it. The rendering_ flag keeps cell moves made by the view itself from ending an
 * open edit.
 */
#include "CatalogueGridView.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

#include "options/CatalogueGrids.h"

namespace {

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CatalogueGridView::CatalogueGridView(QTableWidget* table, QLineEdit* editBox, Options::CatalogueGrid& grid,
                                     QObject* parent)
    : QObject(parent), table_(table), editBox_(editBox), grid_(grid) {
    // The table never edits in place. All editing goes through editBox_.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->verticalHeader()->hide();
    // Row height is one line of the table font plus 8 pixels.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->installEventFilter(this);
    // Parented to the viewport so the cell rectangles from visualRect place it exactly over a
    // cell.
    editBox_->setParent(table_->viewport());
    editBox_->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 255, 0); color: black; }"));
    editBox_->hide();
    editBox_->installEventFilter(this);

    connect(table_, &QTableWidget::cellClicked, this, [this] { StartEdit(); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { StartEdit(); });
    connect(table_, &QTableWidget::currentCellChanged, this, [this] {
        if (!rendering_) EndEdit();  // leaving a cell ends its edit
    });
    // Each keystroke goes straight into grid_.Edit.Text, so the value written comes from the grid,
    // not from the box.
    connect(editBox_, &QLineEdit::textEdited, this, [this](const QString& text) { grid_.Edit.Text = text.toStdString(); });
}

void CatalogueGridView::SetColumnWidths(const std::vector<int>& twips) {
    // A twip is 1/1440 inch, so at 96 dpi a width of 1440 twips becomes 96 pixels.
    const double pixelsPerTwip = table_->logicalDpiX() / 1440.0;
    const QFontMetrics metrics(table_->horizontalHeader()->font());
    for (int col = 0; col < static_cast<int>(twips.size()); ++col) {
        // Wide enough for the header text whatever the screen's fonts.
        const QString header = FromStd(grid_.Cell(0, col));
        const int needed = metrics.horizontalAdvance(header) + 16;
        // Uses the larger of the converted width and the header text plus 16 pixels.
        table_->setColumnWidth(col, std::max(static_cast<int>(twips[static_cast<std::size_t>(col)] * pixelsPerTwip), needed));
    }
}

void CatalogueGridView::FitToColumns(int visibleRows) {
    // Leaves room for the frame on both sides and a vertical scroll bar, so all columns show
    // without horizontal scrolling.
    int width = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < table_->columnCount(); ++col) width += table_->columnWidth(col);
    table_->setFixedWidth(width);
    table_->setFixedHeight(2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height() +
                           visibleRows * table_->verticalHeader()->defaultSectionSize());
}

void CatalogueGridView::StretchColumn(int col) {
    table_->horizontalHeader()->setSectionResizeMode(col, QHeaderView::Stretch);
}

void CatalogueGridView::Render() {
    rendering_ = true;
    // The column count comes from the header row. An empty grid gives no columns.
    const int cols = grid_.Rows() > 0 ? static_cast<int>(grid_.Cells[0].size()) : 0;
    table_->setColumnCount(cols);
    table_->setRowCount(grid_.DataRows());
    QStringList headers;
    for (int col = 0; col < cols; ++col) headers << FromStd(grid_.Cell(0, col));
    table_->setHorizontalHeaderLabels(headers);
    for (int row = 1; row < grid_.Rows(); ++row) {
        for (int col = 0; col < cols; ++col) {
            // Items are reused across renders and created only for cells that have none yet.
            QTableWidgetItem* item = table_->item(row - 1, col);
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(row - 1, col, item);
            }
            item->setText(FromStd(grid_.Cell(row, col)));
            if (col == 0) item->setTextAlignment(Qt::AlignCenter);
        }
    }
    // Only data rows can become current, and the column is clamped into the table's range.
    if (grid_.Row >= 1 && grid_.Row < grid_.Rows()) table_->setCurrentCell(grid_.Row - 1, std::clamp(grid_.Col, 0, cols - 1));
    // The flag is cleared only after the current-cell change, which would otherwise end the open
    // edit.
    rendering_ = false;
    if (grid_.Edit.Open) {
        PlaceEditBox();
    } else {
        editBox_->hide();
    }
}

void CatalogueGridView::PullSelection() {
    // Shifts the table row by one back into a grid row, whose row 0 is the header.
    const int row = table_->currentRow() + 1;
    const int col = table_->currentColumn();
    grid_.Row = row;
    grid_.Col = col;
    grid_.RowSel = row;
    grid_.ColSel = col;
    for (const QTableWidgetSelectionRange& range : table_->selectedRanges()) {
        if (row - 1 < range.topRow() || row - 1 > range.bottomRow()) continue;
        // The selection's far end is the corner opposite the current cell. With the current cell
        // on the top row of table rows 2..5, RowSel becomes 5 + 1 = 6 in grid rows.
        grid_.RowSel = (row - 1 == range.topRow() ? range.bottomRow() : range.topRow()) + 1;
        grid_.ColSel = col == range.leftColumn() ? range.rightColumn() : range.leftColumn();
    }
}

void CatalogueGridView::FocusCell(int row, int col) {
    grid_.Row = row;
    grid_.Col = col;
    rendering_ = true;
    // A move made here must not end an open edit, hence the flag.
    if (row >= 1 && row < grid_.Rows()) table_->setCurrentCell(row - 1, col);
    rendering_ = false;
    table_->setFocus();
}

void CatalogueGridView::StartEdit() {
    PullSelection();
    // When the grid refuses the edit, only the cursor and selection have been updated.
    if (!Options::StartGridEdit(grid_)) return;
    rendering_ = true;
    table_->setCurrentCell(grid_.Row - 1, grid_.Col);  // the selection shrinks to the cell
    rendering_ = false;
    editBox_->setFont(table_->font());
    editBox_->setText(FromStd(grid_.Edit.Text));
    // Puts the cursor at the start so the beginning of a long value shows.
    editBox_->setCursorPosition(0);
    PlaceEditBox();
    editBox_->setFocus();
}

void CatalogueGridView::PlaceEditBox() {
    // Covers the cell of the open edit, grid_.Edit.Row and grid_.Edit.Col, not the current cell.
    const QRect cell = table_->visualRect(table_->model()->index(grid_.Edit.Row - 1, grid_.Edit.Col));
    editBox_->setGeometry(cell);
    editBox_->show();
    editBox_->raise();
}

void CatalogueGridView::EndEdit() {
    if (!grid_.Edit.Open) return;
    const int row = grid_.Edit.Row;
    const int col = grid_.Edit.Col;
    // Row and column are taken before the write so the refresh below reaches the cell that was
    // edited. Only that item is refreshed, not the whole table.
    Options::DoSetGridValue(grid_);
    if (QTableWidgetItem* item = table_->item(row - 1, col)) item->setText(FromStd(grid_.Cell(row, col)));
    editBox_->hide();
}

void CatalogueGridView::DropEdit() {
    // Closes the edit without writing. The typed text stays only in grid_.Edit.Text.
    grid_.Edit.Open = false;
    editBox_->hide();
    table_->setFocus();
}

bool CatalogueGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::FocusIn) {
        // EndEdit returns at once when no edit is open.
        EndEdit();  // the grid has the focus back
    } else if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A printable character without Ctrl, Alt or Meta counts as typing, so shifted characters
        // count too.
        const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typed || key->key() == Qt::Key_F2 || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The edit box opens on the cell's stored value, not on the key pressed.
            StartEdit();  // the key itself is not passed on
            return true;
        }
    } else if (watched == editBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Return writes the value and hands the focus back to the table.
            EndEdit();
            table_->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            DropEdit();
            return true;
        }
    }
    // All other events carry on as usual.
    return QObject::eventFilter(watched, event);
}
