/*
 * Tests two wrappers over Qt widgets, each through a small form fixture that owns the Qt widget
 * and the control built on it. GridControl's numbering puts the header at row 0 and data rows from
 * 1, so it keeps one row more than the table it drives. It raises Click only for user clicks and
 * CellChanged with grid coordinates, and it keeps column widths in twips. TabControl's Click
 * carries the page left behind; a page switched off cannot be chosen, and keyboard focus stays on
 * the page on show.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "controls/GridControl.h"
#include "controls/TabControl.h"

namespace {

// A grid of a header and three data rows, as the bolt-table grids are set up.
struct GridForm {
    QWidget form;
    // Members are built in declaration order, so the table exists before grid wraps it; the form
    // owns the table as a Qt child.
    QTableWidget* table = new QTableWidget(&form);
    GridControl grid{table};
    GridForm() {
        (new QVBoxLayout(&form))->addWidget(table);
        grid.SetCols(2);
        // Four grid rows are the header plus three table rows.
        grid.SetRows(4);
        grid.SetTextMatrix(0, 0, "No");
        grid.SetTextMatrix(0, 1, "Description");
        for (int r = 1; r < 4; ++r) {
            grid.SetTextMatrix(r, 0, QString::number(r));
            grid.SetTextMatrix(r, 1, QStringLiteral("bolt %1").arg(r));
        }
        form.resize(400, 300);
        form.show();
    }
    QPoint CellCentre(int row, int col) const {
        // Grid row 0 is the header, so grid row 3 is model row 2.
        return table->visualRect(table->model()->index(row - 1, col)).center();
    }
};

// Three pages, each with one line edit.
struct TabForm {
    QWidget form;
    QTabWidget* tabs = new QTabWidget(&form);
    QLineEdit* outside = new QLineEdit(&form);
    QLineEdit* edits[3];
    // Declared after tabs, so it wraps a widget already built.
    TabControl control{tabs};
    TabForm() {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(tabs);
        layout->addWidget(outside);
        for (int i = 0; i < 3; ++i) {
            auto* page = new QWidget;
            edits[i] = new QLineEdit(page);
            (new QVBoxLayout(page))->addWidget(edits[i]);
            tabs->addTab(page, QStringLiteral("Page %1").arg(i));
        }
        form.show();
    }
};

}  // namespace

TEST(GridControl, RowZeroIsTheHeaderAndDataRowsCountFromOne) {
    GridForm f;
    EXPECT_EQ(f.grid.Rows(), 4);
    EXPECT_EQ(f.table->rowCount(), 3);
    EXPECT_EQ(f.grid.TextMatrix(0, 1), "Description");
    EXPECT_EQ(f.table->horizontalHeaderItem(1)->text(), "Description");
    EXPECT_EQ(f.grid.TextMatrix(2, 1), "bolt 2");
    // A row past the end reads as empty text.
    EXPECT_EQ(f.grid.TextMatrix(9, 1), "");  // outside the grid
    f.grid.SetRows(6);  // a larger count adds empty rows at the bottom
    EXPECT_EQ(f.grid.TextMatrix(3, 1), "bolt 3");
    EXPECT_EQ(f.grid.TextMatrix(5, 1), "");
    // Removing the first data row shifts "bolt 2" up to row 1 and drops the count from 6 to 5.
    f.grid.RemoveItem(1);
    EXPECT_EQ(f.grid.TextMatrix(1, 1), "bolt 2");
    EXPECT_EQ(f.grid.Rows(), 5);
    f.grid.Clear();
    EXPECT_EQ(f.grid.TextMatrix(1, 1), "");
    // Clear empties the header text as well as the data.
    EXPECT_EQ(f.grid.TextMatrix(0, 1), "");
}

TEST(GridControl, CurrentRowFollowsCodeAndTheUsersClick) {
    GridForm f;
    QSignalSpy clicks(&f.grid, &GridControl::Click);
    EXPECT_EQ(f.grid.Row(), 0);
    f.grid.SetRow(2);
    EXPECT_EQ(f.grid.Row(), 2);
    EXPECT_EQ(f.grid.Text(), "2");
    EXPECT_EQ(clicks.count(), 0);  // code raises no click
    const struct {
        int set;
        int expected;
    } outside[] = {{0, 0}, {4, 0}, {-1, 0}};
    for (const auto& c : outside) {
        f.grid.SetRow(c.set);
        EXPECT_EQ(f.grid.Row(), c.expected) << c.set;
    }
    // Grid row 3 is the table's third row.
    QTest::mouseClick(f.table->viewport(), Qt::LeftButton, {}, f.CellCentre(3, 1));
    EXPECT_EQ(f.grid.Row(), 3);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(f.table, Qt::Key_Up);  // the keyboard moves the current row too
    EXPECT_EQ(f.grid.Row(), 2);
}

TEST(GridControl, EditedCellRaisesItsNotificationWithGridRowAndColumn) {
    GridForm f;
    f.grid.SetEditable(true);
    // The spy is attached after the fixture's setup, so only the edit below is counted.
    QSignalSpy changed(&f.grid, &GridControl::CellChanged);
    f.grid.SetTextMatrix(2, 1, "changed");
    ASSERT_EQ(changed.count(), 1);
    // The row arrives in grid numbering, 2, not table row 1.
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 1);
}

TEST(GridControl, ColumnWidthsAreKeptInTwips) {
    GridForm f;
    f.grid.SetColWidth(1, 2200);
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips.
    EXPECT_NEAR(f.grid.ColWidth(1), 2200, 15);  // one pixel's worth at most
}

TEST(TabControl, ClickCarriesThePreviousPageOnlyWhenTheSelectionChanges) {
    TabForm f;
    QSignalSpy clicks(&f.control, &TabControl::Click);
    // Page 0 is on show once the tabs are filled.
    f.control.SetTab(0);  // already on show
    EXPECT_EQ(clicks.count(), 0);
    f.control.SetTab(2);
    f.control.SetTab(1);
    ASSERT_EQ(clicks.count(), 2);
    // Going 0 to 2 carries 0; going 2 to 1 carries 2.
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 0);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 2);
    EXPECT_EQ(f.control.Tab(), 1);
}

TEST(TabControl, PageSwitchedOffCannotBeChosenByTheUser) {
    TabForm f;
    f.control.SetPageOn(2, false);
    EXPECT_FALSE(f.control.PageOn(2));
    QTabBar* bar = f.tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(f.control.Tab(), 0);
    f.control.SetPageOn(2, true);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(f.control.Tab(), 2);
}

TEST(TabControl, TabKeyReachesOnlyThePageOnShow) {
    TabForm f;
    // Without an active window focus changes and Tab presses would not take effect.
    QApplication::setActiveWindow(&f.form);
    f.control.SetTab(1);
    f.edits[1]->setFocus();
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, f.edits[0]);
        EXPECT_NE(focus, f.edits[2]);
    }
}

// The selection starts at grid row 1, column 0 and ends at grid row 3, column 1, which is table
// item (2, 1).
TEST(GridControl, SelectedRangeRunsFromTheCurrentCellToItsEnd) {
    GridForm f;
    f.grid.SetRow(1);
    f.grid.SetCol(0);
    EXPECT_TRUE(f.grid.SingleCellSelected());
    f.grid.SetRowSel(3);
    f.grid.SetColSel(1);
    EXPECT_FALSE(f.grid.SingleCellSelected());
    EXPECT_EQ(f.grid.RowSel(), 3);
    EXPECT_EQ(f.grid.ColSel(), 1);
    EXPECT_TRUE(f.table->item(2, 1)->isSelected());
}
