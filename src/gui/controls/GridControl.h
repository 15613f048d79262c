#pragma once
// A grid whose row 0 is its header row, over a QTableWidget: the bolt-table grids of the
// parameters dialog, the estimator's rock-type table and the catalogue grids of the options
// dialog use it. Rows and columns are counted as the callers count them (row 0 the header, data
// rows from 1); widths are in twips (1440 to the inch). A click on a data row makes it current.
#include <QObject>
#include <QRect>
#include <QString>

class QTableWidget;

class GridControl final : public QObject {
    Q_OBJECT
public:
    // The table stays the caller's (its parent owns it); the adapter lives as its child.
    explicit GridControl(QTableWidget* table);

    QTableWidget* Widget() const { return table_; }

    // Row count, the header row included; a larger count adds empty rows at the bottom.
    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);

    int ColWidth(int col) const;  // twips
    void SetColWidth(int col, int twips);

    // Cell text; row 0 is the header. Reading outside the grid gives an empty text.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    // The current cell; 0 when no data row (or no column) is current. Setting row 0 or a row
    // outside the grid leaves no current row.
    int Row() const;
    void SetRow(int row);
    int Col() const;
    void SetCol(int col);
    // The far corner of the selected range, the current cell being the other one.
    int RowSel() const;
    void SetRowSel(int row);
    int ColSel() const;
    void SetColSel(int col);
    // True when the selection is the current cell alone, so a setting applies to it only.
    bool SingleCellSelected() const;

    QString Text() const;  // of the current cell
    void SetText(const QString& text);

    void Clear();               // empties every cell, the header's too
    void RemoveItem(int row);   // the rows below move up; the header row stays

    // The current cell's rectangle within the grid, and the grid's within its container, in twips.
    QRect CellRectTwips() const;
    QRect GridRectTwips() const;

    // Whether the user may type into the cells (false: the grid is only chosen from).
    void SetEditable(bool editable);

    static int PixelsFromTwips(const QWidget* widget, int twips);
    static int TwipsFromPixels(const QWidget* widget, int pixels);

signals:
    void Click();
    void DblClick();
    void KeyPress(int key);
    void GotFocus();
    void LeaveCell();
    // The current row or column changed, by a click, the keyboard or code.
    void RowColChange();
    // A cell's text changed (by editing or by code): its row and column.
    void CellChanged(int row, int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* table_;
    int rowSel_ = 0;
    int colSel_ = 0;
};
