#pragma once
// Binds one catalogue grid of the options dialog's model to a grid control and its floating
// edit box. The model holds the cells and the open edit; the grid only shows them. A click,
// a double-click or a typed character opens the yellow edit box over the current cell (the
// character itself is not taken); the grid taking the focus back or another cell becoming
// current ends the edit, Enter ends it too and Esc drops it.
#include <QObject>
#include <QSize>
#include <QStringList>

#include <vector>

#include "options/OptionsControls.h"

class GridControl;
class QAbstractScrollArea;
class QLineEdit;
class QTableWidget;

class CatalogueGridView final : public QObject {
    Q_OBJECT
public:
    CatalogueGridView(QTableWidget* table, QLineEdit* editBox, Options::CatalogueGrid& grid, QObject* parent);

    QTableWidget* Table() const { return table_; }
    QLineEdit* EditBox() const { return editBox_; }

    // Column widths in twips, each at least as wide as its header text.
    void SetColumnWidths(const std::vector<int>& twips);
    // A table just wide enough for its columns and tall enough for this many rows.
    void FitToColumns(int visibleRows);
    // The size that SetColumnWidths and FitToColumns give a grid of these header texts, for a
    // stand-in that holds its place before it is made: a bare scroll area, which has the
    // grid's frame, scroll bars and font.
    static QSize FittedSize(QAbstractScrollArea& standIn, const QStringList& headers, const std::vector<int>& twips,
                            int visibleRows);
    // The column takes the width the table has beyond the others.
    void StretchColumn(int col);
    // Shows the model: header, cells, current cell, and the edit box when an edit is open.
    void Render();
    // The grid's current cell and the far end of its selected rows into the model.
    void PullSelection();
    // Makes a model cell (row 1 the first data row) current and gives the grid the focus.
    void FocusCell(int row, int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartEdit();
    void EndEdit();
    void DropEdit();
    void PlaceEditBox();

    QTableWidget* table_;
    GridControl* control_;
    QLineEdit* editBox_;
    Options::CatalogueGrid& grid_;
    bool rendering_ = false;
};
