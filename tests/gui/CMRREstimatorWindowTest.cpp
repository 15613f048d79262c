// The CMRR estimator window driven as a user drives it: locations, rows, OK, Cancel, Escape
// and the close box, and what reaches the document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "estimator/frmCMRREst.h"
#include "ScriptedShell.h"

namespace {

// Each fixture initialises the catalogues into its own AppState, so the tables the window shows
// come from DELK::InitCatalogues.
struct EstimatorFixture : ScriptedShell {
    AppState app;
    EstimatorFixture() : ScriptedShell(2) { DELK::InitCatalogues(app.Cat); }

    // Opens the window on a preselection, lets Drive act on it while it is modal, and returns
    // once it has closed.
    void Run(int16_t location, int16_t row, const std::function<void(frmCMRREst&)>& drive) {
        // The window takes its starting location and row from these document fields. OK writes
        // them back and a close without OK leaves them alone, so tests compare them after Run
        // returns.
        app.Doc.CMRRRegionSel = location;
        app.Doc.CMRRRockTypeSel = row;
        // With the result zeroed, a test that closes without OK can expect 0 afterwards.
        app.Doc.CMRREstResult = 0;  // as the parameters dialog does before opening it
        frmCMRREst window(app, services);
        // exec() blocks in its own event loop, so the driving code has to be queued before it
        // starts. A zero-delay single shot runs once that loop is running. The drive must close
        // the window, or exec never returns.
        QTimer::singleShot(0, &window, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            drive(window);
        });
        window.exec();
    }
};

// These helpers find widgets by object name, so renaming a widget in the window breaks these
// tests.
QTableWidget* Grid(QWidget& w) { return w.findChild<QTableWidget*>(QStringLiteral("VSFlexGrid1")); }
QString CMRRShown(QWidget& w) { return w.findChild<QLabel*>(QStringLiteral("txtCMRR"))->text(); }
QRadioButton* Location(QWidget& w, int i) {
    return w.findChild<QRadioButton*>(QStringLiteral("optLocation_%1").arg(i));
}
QPushButton* Button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }

// The text of the history's newest line, without its number.
std::string LastHistoryLine(const HistoryModel& history) {
    std::string text = history.Text();
    // Every history line ends in \r\n, as the full text checked in
    // AStoredRowOutsideItsTableOpensOnTheFirstRow shows. Dropping the last two characters and
    // cutting after the previous \r\n leaves the newest line. With only one line, rfind finds
    // nothing and the whole text is kept.
    if (text.size() >= 2) text.resize(text.size() - 2);
    const std::size_t start = text.rfind("\r\n");
    text = start == std::string::npos ? text : text.substr(start + 2);
    // The number ends at the first ". ", so "2. CMRR Form Modified" gives "CMRR Form Modified". A
    // line without ". " is returned whole.
    const std::size_t dot = text.find(". ");
    return dot == std::string::npos ? text : text.substr(dot + 2);
}

// A click on the button's round indicator, which every style counts as the button.
void ClickLocation(QWidget& w, int i) {
    QRadioButton* button = Location(w, i);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
    // Checking the button here makes a missed click fail at the click itself, not at a later table
    // check.
    EXPECT_TRUE(button->isChecked()) << i;
}

void ClickRow(QTableWidget* grid, int row) {
    // Column 1 holds the rock-type name. visualRect gives viewport coordinates, which is why the
    // click is sent to the viewport and not to the table.
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace

TEST(CMRREstimatorWindow, OpensOnUtahsManualSettingRow) {
    EstimatorFixture f;
    f.Run(4, 6, [](frmCMRREst& w) {
        EXPECT_EQ(w.windowTitle(), "The Coal Mine Roof Rating (CMRR) Estimator for ZENB");
        EXPECT_TRUE(Location(w, 4)->isChecked());
        QTableWidget* grid = Grid(w);
        EXPECT_EQ(grid->rowCount(), 7);
        EXPECT_EQ(grid->columnCount(), 3);
        EXPECT_EQ(grid->currentRow(), 6);
        EXPECT_EQ(grid->item(6, 0)->text(), "7");
        EXPECT_EQ(grid->item(6, 1)->text(), "Manual Setting");
        EXPECT_EQ(CMRRShown(w), "45");
        EXPECT_EQ(w.findChild<QStackedWidget*>()->currentWidget()->objectName(), "Picture1_4");
        // Command2 is OK, and being the default button is what lets Return press it (see
        // EnterPressesOKOnTheManualSettingRow).
        EXPECT_TRUE(Button(w, "Command2")->isDefault());
        w.reject();
    });
}

// The table is wide enough for every location's rock types in the font it has, whichever fonts
// windows opened before had.
TEST(CMRREstimatorWindow, TableFitsEveryRockTypeInItsOwnFont) {
    const QFont normal = QApplication::font();
    QFont large = normal;
    // Running normal, large, normal shows that a window opened after a large-font one sizes itself
    // to its own font and does not keep the wider table.
    large.setPointSizeF(normal.pointSizeF() * 1.6);
    for (const QFont& font : {normal, large, normal}) {
        SCOPED_TRACE(font.pointSizeF());
        QApplication::setFont(font);
        EstimatorFixture f;
        frmCMRREst window(f.app, f.services);
        QTableWidget* grid = Grid(window);
        const QFontMetrics metrics(grid->font());
        int widest = 0;
        // The minimum width must cover every location's table, not only the one shown, so
        // switching location never needs more room.
        for (int16_t location = 0; location < Catalogues::RegionCount; ++location)
            for (const CMRREst::TableRow& row : CMRREst::Table(f.app.Cat, location))
                widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(row[1])));
        // The lower bound is the widest name plus the width of "000" twice. The upper bound allows
        // at most 60 pixels more than that.
        EXPECT_GE(grid->minimumWidth(), widest + 2 * metrics.horizontalAdvance(QStringLiteral("000")));
        EXPECT_LT(grid->minimumWidth(), widest + 2 * metrics.horizontalAdvance(QStringLiteral("000")) + 60);
    }
    // The application font is restored so that later tests in the same process see the normal
    // font.
    QApplication::setFont(normal);
}

TEST(CMRREstimatorWindow, OKOnARowClickedHandsBackItsCMRR) {
    EstimatorFixture f;
    f.Run(0, 0, [](frmCMRREst& w) {
        // Location 1 refills the grid with eight rows, replacing the table the window opened on.
        ClickLocation(w, 1);
        EXPECT_EQ(Grid(w)->rowCount(), 8);
        ClickRow(Grid(w), 5);  // "Massive Sandstone"
        EXPECT_EQ(Grid(w)->item(5, 1)->text(), "Massive Sandstone");
        EXPECT_EQ(CMRRShown(w), "65");
        QTest::mouseClick(Button(w, "Command2"), Qt::LeftButton);
    });
    EXPECT_EQ(f.app.Doc.CMRREstResult, 65);
    EXPECT_EQ(f.app.Doc.CMRRRegionSel, 1);
    EXPECT_EQ(f.app.Doc.CMRRRockTypeSel, 5);
    // Row 5 of location 1 is not the manual-setting row, so OK stores 0 here. The Return test
    // below stores 1 for location 3's last row.
    EXPECT_EQ(f.app.Doc.CMRRManualRow, 0);
    // OK marks the project unsaved and not empty, alongside the three stored values.
    EXPECT_EQ(f.app.Doc.ProjSaved, FlagFalse);
    EXPECT_EQ(f.app.Doc.ProjEmpty, FlagFalse);
    EXPECT_EQ(LastHistoryLine(f.history), "CMRR Form Modified");
}

TEST(CMRREstimatorWindow, EnterPressesOKOnTheManualSettingRow) {
    EstimatorFixture f;
    f.Run(3, 2, [](frmCMRREst& w) {
        Grid(w)->setFocus();
        // Five Down presses from row 2 reach row 7, the last row of location 3. Moving by keyboard
        // must update the shown CMRR just as a click does.
        for (int i = 0; i < 5; ++i) QTest::keyClick(Grid(w), Qt::Key_Down);  // keyboard to the last row
        EXPECT_EQ(Grid(w)->currentRow(), 7);
        EXPECT_EQ(CMRRShown(w), "35");
        // Return is sent to the window, where the default OK button takes it.
        QTest::keyClick(&w, Qt::Key_Return);
    });
    EXPECT_EQ(f.app.Doc.CMRRManualRow, 1);
    EXPECT_EQ(f.app.Doc.CMRRRegionSel, 3);
    EXPECT_EQ(f.app.Doc.CMRRRockTypeSel, 7);
}

TEST(CMRREstimatorWindow, CancelEscapeAndTheCloseBoxHandNothingBack) {
    const std::pair<const char*, std::function<void(frmCMRREst&)>> closings[] = {
        {"Cancel", [](frmCMRREst& w) { QTest::mouseClick(Button(w, "Command1"), Qt::LeftButton); }},
        {"Escape", [](frmCMRREst& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close box", [](frmCMRREst& w) { w.close(); }},
    };
    // Each way of closing gets a fresh fixture, so one closing's effect on the document cannot
    // hide another's.
    for (const auto& [name, closeIt] : closings) {
        SCOPED_TRACE(name);
        EstimatorFixture f;
        // The flag is set to 1 so the check below shows that a close without OK still leaves
        // CMRRManualRow at 0.
        f.app.Doc.CMRRManualRow = 1;  // left from an earlier OK on a manual row
        // The title is read before the window opens, so the check after closing compares it with
        // what was in force before.
        const std::string titleBefore = f.titles.RangeErrorTitle;
        f.Run(2, 3, [&](frmCMRREst& w) {
            ClickLocation(w, 4);
            ClickRow(Grid(w), 6);  // "Manual Setting"
            EXPECT_EQ(CMRRShown(w), "45");
            closeIt(w);
        });
        // The clicks on location 4 and row 6 are dropped: the selection keeps the preselected 2
        // and 3, the result keeps the 0 set by Run, and the project stays saved.
        EXPECT_EQ(f.app.Doc.CMRREstResult, 0);
        EXPECT_EQ(f.app.Doc.CMRRManualRow, 0);
        EXPECT_EQ(f.app.Doc.CMRRRegionSel, 2);
        EXPECT_EQ(f.app.Doc.CMRRRockTypeSel, 3);
        EXPECT_EQ(f.app.Doc.ProjSaved, FlagTrue);
        EXPECT_EQ(LastHistoryLine(f.history), "CMRR Form Not Modified");
        // The parameters dialog's titles are in force again.
        EXPECT_EQ(f.titles.RangeErrorTitle, titleBefore);
        EXPECT_EQ(titleBefore, "Project Parameters: Range Error");
    }
}

TEST(CMRREstimatorWindow, SwitchingLocationRefillsTheTableAndKeepsTheRowItHas) {
    EstimatorFixture f;
    // Row 7 exists in location 0. Location 5 has only seven rows and the test expects row 6 there.
    // Switching on to location 2, with eight rows, then keeps row 6 and does not return to 7.
    f.Run(0, 7, [](frmCMRREst& w) {
        ClickLocation(w, 5);
        EXPECT_EQ(Grid(w)->rowCount(), 7);
        EXPECT_EQ(Grid(w)->currentRow(), 6);
        EXPECT_EQ(Grid(w)->item(0, 1)->text(), "Mudstone/Claystone");
        EXPECT_EQ(CMRRShown(w), "35");
        EXPECT_EQ(w.findChild<QStackedWidget*>()->currentWidget()->objectName(), "Picture1_5");
        ClickLocation(w, 2);
        EXPECT_EQ(Grid(w)->rowCount(), 8);
        EXPECT_EQ(Grid(w)->currentRow(), 6);
        EXPECT_EQ(Grid(w)->item(6, 1)->text(), "Unknown");
        EXPECT_EQ(CMRRShown(w), "45");
        w.reject();
    });
}

TEST(CMRREstimatorWindow, AStoredRowOutsideItsTableOpensOnTheFirstRow) {
    EstimatorFixture f;
    // Location 4's table has seven rows, 0 to 6, so stored row 7 is outside it. The window opens
    // on row 0, logs a history line naming row 7, and OK then stores row 0 and its CMRR of 40.
    f.Run(4, 7, [](frmCMRREst& w) {
        EXPECT_TRUE(Location(w, 4)->isChecked());
        EXPECT_EQ(Grid(w)->currentRow(), 0);
        EXPECT_EQ(CMRRShown(w), "40");
        QTest::mouseClick(Button(w, "Command2"), Qt::LeftButton);
    });
    EXPECT_EQ(f.history.Text(),
              "1. CMRR Estimator: stored rock type row 7 is not in the table of Utah; showing its first row\r\n"
              "2. CMRR Form Modified\r\n");
    EXPECT_EQ(f.app.Doc.CMRRRockTypeSel, 0);
    EXPECT_EQ(f.app.Doc.CMRREstResult, 40);
}

TEST(CMRREstimatorWindow, HelpShowsTheHint) {
    EstimatorFixture f;
    // The box service is scripted to answer OK before Help is clicked, so the hint box closes
    // without a user.
    f.boxes.Answer(MsgBox::ResultOK);
    f.Run(0, 0, [&](frmCMRREst& w) {
        QTest::mouseClick(Button(w, "Command3"), Qt::LeftButton);
        w.reject();
    });
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_NE(f.boxes.Shown()[0].text.find("F1"), std::string::npos);
}

TEST(CMRREstimatorWindow, FitsTheScreenWithEveryRockTypeReadable) {
    EstimatorFixture f;
    f.Run(1, 2, [](frmCMRREst& w) {
        EXPECT_LE(w.width(), 1366);
        EXPECT_LE(w.height(), 700);
        QTableWidget* grid = Grid(w);
        EXPECT_GE(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(grid->item(2, 1)->text()));
        // The viewport must show eight rows at the height of row 0, which is the size of the
        // longer tables in these tests.
        EXPECT_GE(grid->viewport()->height(), grid->rowHeight(0) * 8);
        for (int location = 0; location < 6; ++location) {
            ClickLocation(w, location);
            EXPECT_EQ(w.findChild<QStackedWidget*>()->currentWidget()->objectName(),
                      QStringLiteral("Picture1_%1").arg(location));
            // The size hint is checked for every location, because each location shows a different
            // picture and table.
            EXPECT_LE(w.sizeHint().height(), 700);
            // A screenshot is saved for each location only when DELK_SCREENSHOT_DIR is set;
            // otherwise nothing is written.
            if (const char* folder = std::getenv("DELK_SCREENSHOT_DIR"))
                w.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/cmrr_estimator_%1.png").arg(location));
        }
        w.reject();
    });
}
