/*
 * Keeps one options catalogue grid and its QTableWidget in step. Render copies the model's cells,
 * current cell and open edit into the grid control, and PullSelection copies the grid's current
 * cell and selection back. Model row 0 is the header and data starts at row 1, while table rows
 * start at the first data row, so direct table access subtracts one. An edit goes through
 * StartEdit, then EndEdit or DropEdit, and the model's StartGridEdit and DoSetGridValue decide
 * what opens and what is kept. rendering_ marks cell moves made from code, so the LeaveCell they
 * cause does not end an open edit.
 */
#include "options/CatalogueGridView.h"

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStandardItemModel>
#include <QTableWidget>

#include <algorithm>
#include <map>

#include "controls/GridControl.h"
#include "options/CatalogueGrids.h"
#include "services/AccessibleNames.h"

namespace {

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CatalogueGridView::CatalogueGridView(QTableWidget* table, QLineEdit* editBox, Options::CatalogueGrid& grid,
                                     QObject* parent)
    : QObject(parent), table_(table), control_(new GridControl(table)), editBox_(editBox), grid_(grid) {
    // Rows are removed by selecting a range of them.
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // Installed after the grid control's filter, so it sees the keys first and can keep them.
    table_->installEventFilter(this);
    // The box becomes a child of the viewport, so the viewport-relative rectangle from visualRect
    // places it over the cell.
    editBox_->setParent(table_->viewport());
    // Its colours from a palette: a style sheet would bring the style sheet machinery to the
    // dialog's first open.
    QPalette editColours = editBox_->palette();
    editColours.setColor(QPalette::Base, QColor(255, 255, 0));
    editColours.setColor(QPalette::Text, Qt::black);
    editBox_->setPalette(editColours);
    editBox_->hide();
    editBox_->installEventFilter(this);

    // A click and a double-click both try to open an edit; StartEdit returns when the model
    // declines.
    connect(control_, &GridControl::Click, this, [this] { StartEdit(); });
    connect(control_, &GridControl::DblClick, this, [this] { StartEdit(); });
    // When the grid takes the focus back, any open edit ends and its value is kept.
    connect(control_, &GridControl::GotFocus, this, [this] { EndEdit(); });
    connect(control_, &GridControl::LeaveCell, this, [this] {
        // Cell changes made by Render, FocusCell or StartEdit set rendering_ and are skipped here,
        // so they do not close the edit they are setting up.
        if (!rendering_) EndEdit();
    });
    // textEdited fires for the user's edits but not for the setText in StartEdit, so the model's
    // edit text follows the typing.
    connect(editBox_, &QLineEdit::textEdited, this, [this](const QString& text) { grid_.Edit.Text = text.toStdString(); });
}

void CatalogueGridView::SetColumnWidths(const std::vector<int>& twips) {
    const QFontMetrics metrics(table_->horizontalHeader()->font());
    for (int col = 0; col < static_cast<int>(twips.size()); ++col) {
        control_->SetColWidth(col, twips[static_cast<std::size_t>(col)]);
        // Each column is at least its header text plus 16 pixels: a 60-pixel column whose header
        // measures 70 pixels becomes 86 pixels.
        const int needed = metrics.horizontalAdvance(control_->TextMatrix(0, col)) + 16;
        if (table_->columnWidth(col) < needed) table_->setColumnWidth(col, needed);
    }
}

void CatalogueGridView::FitToColumns(int visibleRows) {
    // The width covers both frame edges, room for a vertical scroll bar, and every column.
    int width = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < table_->columnCount(); ++col) width += table_->columnWidth(col);
    table_->setFixedWidth(width);
    table_->setFixedHeight(2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height() +
                           visibleRows * table_->verticalHeader()->defaultSectionSize());
}

namespace {

// What a grid's header on STANDIN takes: its font, its default section width and, for text of
// LINES lines, its height. A header made for it gives them (a section's height goes by its
// text's lines); they are kept for the next stand-in of the same font, style and lines, as
// making the header costs more than the rest of the fitting.
struct HeaderMeasures {
    QFont font;
    int defaultSectionSize = 0;
    int height = 0;
};

const HeaderMeasures& HeaderMeasuresOn(QWidget& standIn, qsizetype lines) {
    static std::map<QString, HeaderMeasures> known;
    const QString key = standIn.font().key() + QLatin1Char('|') + standIn.style()->name() + QLatin1Char('|') +
                        QString::number(lines);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    QStandardItemModel model(0, 1);
    // One label of LINES lines of "0" makes the header's height hint match the tallest header
    // text.
    model.setHorizontalHeaderLabels({QStringList(lines, QStringLiteral("0")).join(QLatin1Char('\n'))});
    QHeaderView header(Qt::Horizontal, &standIn);
    header.setModel(&model);
    return known[key] = HeaderMeasures{header.font(), header.defaultSectionSize(), header.sizeHint().height()};
}

}  // namespace

QSize CatalogueGridView::FittedSize(QAbstractScrollArea& standIn, const QStringList& headers,
                                    const std::vector<int>& twips, int visibleRows) {
    qsizetype lines = 1;
    // The line count is one more than the newline count of the tallest header: "Bolt\nLength"
    // gives 2.
    for (const QString& text : headers) lines = std::max(lines, text.count(QLatin1Char('\n')) + 1);
    const HeaderMeasures& header = HeaderMeasuresOn(standIn, lines);
    const QFontMetrics metrics(header.font);
    int width = 2 * standIn.frameWidth() + standIn.verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < static_cast<int>(headers.size()); ++col) {
        // As SetColumnWidths: a width set in twips, widened to the header text.
        width += col < static_cast<int>(twips.size())
                     ? std::max(GridControl::PixelsFromTwips(&standIn, twips[static_cast<std::size_t>(col)]),
                                metrics.horizontalAdvance(headers[col]) + 16)
                     : header.defaultSectionSize;
    }
    // This is the same row height that the constructor gives a real table.
    const int rowHeight = standIn.fontMetrics().height() + 8;
    return {width, 2 * standIn.frameWidth() + header.height + visibleRows * rowHeight};
}

void CatalogueGridView::StretchColumn(int col) {
    table_->horizontalHeader()->setSectionResizeMode(col, QHeaderView::Stretch);
}

void CatalogueGridView::Render() {
    rendering_ = true;
    // The column count comes from the first model row, so an empty model gives 0 columns.
    const int cols = grid_.Rows() > 0 ? static_cast<int>(grid_.Cells[0].size()) : 0;
    control_->SetCols(cols);
    control_->SetRows(grid_.Rows());
    for (int row = 0; row < grid_.Rows(); ++row)
        for (int col = 0; col < cols; ++col) {
            control_->SetTextMatrix(row, col, FromStd(grid_.Cell(row, col)));
            // Data row r is table row r-1, and only the first column of each data row is centred.
            if (row > 0 && col == 0) table_->item(row - 1, 0)->setTextAlignment(Qt::AlignCenter);
        }
    // The current cell is set only for a data row inside the model, and the column is clamped: Col
    // 7 with 5 columns becomes 4.
    if (grid_.Row >= 1 && grid_.Row < grid_.Rows()) {
        control_->SetRow(grid_.Row);
        control_->SetCol(std::clamp(grid_.Col, 0, cols - 1));
    }
    rendering_ = false;
    // The box is placed again because the cells may have moved during rendering.
    if (grid_.Edit.Open) {
        PlaceEditBox();
    } else {
        editBox_->hide();
    }
}

void CatalogueGridView::PullSelection() {
    grid_.Row = control_->Row();
    grid_.Col = control_->Col();
    grid_.RowSel = grid_.Row;
    grid_.ColSel = grid_.Col;
    for (const QTableWidgetSelectionRange& range : table_->selectedRanges()) {
        const int top = range.topRow() + 1;
        const int bottom = range.bottomRow() + 1;
        if (grid_.Row < top || grid_.Row > bottom) continue;
        // Within the selected range that holds the current row, RowSel takes the far end. For
        // model rows 3 to 6, current row 3 gives RowSel 6 and current row 5 gives RowSel 3.
        grid_.RowSel = grid_.Row == top ? bottom : top;
    }
}

void CatalogueGridView::FocusCell(int row, int col) {
    grid_.Row = row;
    grid_.Col = col;
    rendering_ = true;
    control_->SetRow(row);
    control_->SetCol(col);
    rendering_ = false;
    table_->setFocus();
}

void CatalogueGridView::StartEdit() {
    PullSelection();
    // PullSelection runs first so that the model decides on the cell the user is on.
    if (!Options::StartGridEdit(grid_)) return;
    rendering_ = true;
    table_->setCurrentCell(grid_.Row - 1, grid_.Col);  // the selection shrinks to the cell
    rendering_ = false;
    editBox_->setFont(table_->font());
    editBox_->setText(FromStd(grid_.Edit.Text));
    // The box opens with the cursor at the start of the text.
    editBox_->setCursorPosition(0);
    PlaceEditBox();
    editBox_->setFocus();
}

void CatalogueGridView::PlaceEditBox() {
    // The box is placed over the edit's cell (Edit.Row, Edit.Col), which Render uses even when the
    // current cell differs.
    editBox_->setGeometry(table_->visualRect(table_->model()->index(grid_.Edit.Row - 1, grid_.Edit.Col)));
    Utilities::NameAfterCaption(*editBox_, control_->TextMatrix(0, grid_.Edit.Col));  // the cell's column
    editBox_->show();
    editBox_->raise();
}

void CatalogueGridView::EndEdit() {
    // With no edit open this returns at once, so repeated LeaveCell and GotFocus signals do
    // nothing.
    if (!grid_.Edit.Open) return;
    const int row = grid_.Edit.Row;
    const int col = grid_.Edit.Col;
    Options::DoSetGridValue(grid_);
    // The cell is read back from the model after DoSetGridValue, so the grid shows what the model
    // kept rather than the typed text.
    control_->SetTextMatrix(row, col, FromStd(grid_.Cell(row, col)));
    editBox_->hide();
}

void CatalogueGridView::DropEdit() {
    // The edit closes without DoSetGridValue, so the cell keeps its earlier text.
    grid_.Edit.Open = false;
    editBox_->hide();
    table_->setFocus();
}

bool CatalogueGridView::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled here; every other event passes on.
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == table_) {
        // A typed key has printable text and no Ctrl, Alt or Meta modifier, so shortcuts still
        // reach the table.
        const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typed || enter || key->key() == Qt::Key_F2) {
            StartEdit();  // the key itself is not passed on
            return true;
        }
    } else if (watched == editBox_) {
        // Tab, like Enter, ends the edit first: the value is kept and the editor closes.
        if (enter || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            EndEdit();
            table_->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            DropEdit();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
