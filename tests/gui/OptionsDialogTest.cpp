// The options dialog's window: its pages, the Tab order of the page on show, the floating
// cell editor, OK and Cancel through the settings file, and the Utilities menu that opens it.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "Eventually.h"
#include "input/frmQUILParm.h"
#include "MainWindowTestSupport.h"
#include "ModalDriver.h"
#include "OptionsTestSupport.h"
#include "options/frmVORNOpts.h"
#include "options/OptionsDialog.h"
#include "ScriptedShell.h"
#include "settings/IniStartup.h"
#include "TestFiles.h"

namespace {

// True when W lies on page Page of the dialog's tab control.
bool OnPage(const frmVORNOpts& dialog, QWidget* w, int page) {
    // QWidget::isAncestorOf climbs the parent chain to any depth, so a control inside a group box
    // or scroll area on the page still counts as on that page.
    return dialog.Tabs()->widget(page)->isAncestorOf(w);
}

// The association itself is tested on its own (FileAssociationTest); here the button asks.
TEST(OptionsWindow, FileAssociationButtonAsksFirst) {
    OptionsFixture f;
    // The scripted shell is primed with No before the click, so the modal question returns at
    // once; the test checks only the one box that was asked, its exact wording and its Yes/No
    // style.
    f.shell.boxes.Answer(MsgBox::ResultNo);
    f.Click("cmdFileAssoc");
    ASSERT_EQ(f.shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.shell.boxes.Shown()[0].text,
              "This operation may break an existing association of file extension QIL with other programs on this "
              "computer. Proceed?");
    EXPECT_EQ(f.shell.boxes.Shown()[0].style, MsgBox::YesNo);
}

// The default fixture has the lists and grids at hand from the load, unlike OptionsFixture(false),
// so every page's controls can be read without choosing the page first.
TEST(OptionsWindow, OpensOnTheProgramOptionsWithEveryPageFilled) {
    OptionsFixture f;
    QTabWidget* tabs = f.dialog->Tabs();
    // Only the first and last of the four tab titles are pinned; page 3's title is the one that
    // names the standing-support grid checked below.
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0).toStdString(), "Edit / Print Options");
    EXPECT_EQ(tabs->tabText(3).toStdString(), "Default Parameters (Standing Supports)");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(f.dialog->windowTitle().toStdString(), "Options");
    EXPECT_TRUE(f.Find<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(f.Find<QPushButton>("cmdFileAssoc")->isEnabled());
    // The _0 and _1 depth boxes hold separate values (400 and 150), which the typing test relies
    // on to show that this pair is not linked.
    EXPECT_EQ(f.Text("txtDepthofCover_0"), "400");
    EXPECT_EQ(f.Text("txtDepthofCover_1"), "150");
    EXPECT_EQ(f.Find<QLabel>("lblUnitWeight_1")->text().toStdString(), "Unit Weight (kN/m3)");
    QListWidget* aus = f.Find<QListWidget>("lstBoltUTS_2");
    ASSERT_EQ(aus->count(), 2);
    EXPECT_EQ(aus->item(0)->text().toStdString(), "840");
    EXPECT_TRUE(aus->isEnabled());
    // On the suffix-2 page the UTS list is enabled and the diameter list is not, which shows that
    // enabling follows the page's option state rather than being uniform.
    EXPECT_FALSE(f.Find<QListWidget>("lstBoltDiam_2")->isEnabled());
    EXPECT_EQ(f.Grid("VSFlexGridMet")->rowCount(), 6);
    // Row 15 exists, so the standing-support grid loads at least 16 rows; the full-grid test below
    // counts from 16.
    EXPECT_EQ(f.Grid("VSFlexGridStand")->item(15, 1)->text().toStdString(), "Concrete Crib (24in x 24in)");
    // The floating cell editor stays hidden until an edit starts; several tests below check that
    // it is hidden again after an edit ends.
    EXPECT_FALSE(f.Find<QLineEdit>("txtStand")->isVisible());
    EXPECT_NE(f.app.HistoryText.Text().find("Editing DELK Options"), std::string::npos);
    // The range-error title is set while the dialog is open, and the refused-OK test below expects
    // this same title on its message box.
    EXPECT_EQ(f.app.Titles.RangeErrorTitle, "Program Options: Range Error");
}

// selectAll followed by keyClicks replaces the text through real key events, so the box's own
// input filtering runs as it would for a user, unlike setText.
TEST(OptionsWindow, TypingIntoALinkedBoxShowsOnBothPages) {
    OptionsFixture f;
    QLineEdit* english = f.Find<QLineEdit>("txtCMRR_0");
    english->selectAll();
    QTest::keyClicks(english, "25");
    // The CMRR pair is linked from _0 to _1 and the bolts-per-row pair from _1 to _0, so linking
    // is checked in both directions.
    EXPECT_EQ(f.Text("txtCMRR_1"), "25");
    QLineEdit* metricRows = f.Find<QLineEdit>("txtBoltsperRow_1");
    metricRows->selectAll();
    QTest::keyClicks(metricRows, "6");
    EXPECT_EQ(f.Text("txtBoltsperRow_0"), "6");
    QLineEdit* depth = f.Find<QLineEdit>("txtDepthofCover_0");
    depth->selectAll();
    QTest::keyClicks(depth, "500x");  // the letter is filtered out
    EXPECT_EQ(f.Text("txtDepthofCover_0"), "500");
    // Typing 500 into the _0 depth box leaves _1 at its loaded 150: this pair is stored
    // separately.
    EXPECT_EQ(f.Text("txtDepthofCover_1"), "150");
}

TEST(OptionsWindow, TheTabKeyStaysOnThePageOnShow) {
    OptionsFixture f;
    f.dialog->show();
    QApplication::setActiveWindow(f.dialog.get());
    // Focus and Tab need an active window; without it focusWidget() below could be null and the
    // first ASSERT would fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.dialog.get()));
    // Page 1 is not walked here.
    for (int page : {0, 2, 3}) {
        f.dialog->Tabs()->setCurrentIndex(page);
        // Command2 (OK) lies outside every page, so each walk starts from the same control
        // whatever page is on show.
        f.Find<QPushButton>("Command2")->setFocus();
        int onPage = 0;
        // Every one of the sixty stops is checked, so a chain that leaves the page even once and
        // later returns still fails. Stops on controls outside all pages, such as the buttons, are
        // allowed.
        for (int step = 0; step < 60; ++step) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            for (int other = 0; other < 4; ++other) {
                if (other == page) continue;
                EXPECT_FALSE(OnPage(*f.dialog, focus, other)) << focus->objectName().toStdString();
            }
            onPage += OnPage(*f.dialog, focus, page) ? 1 : 0;
            // The key goes to whichever widget holds focus now, as a real Tab press would.
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // At least one stop must land on the shown page, so a chain that skips the page entirely
        // also fails.
        EXPECT_GT(onPage, 0) << page;
    }
}

// Paints of a widget that cover the whole of it.
class WholePaints final : public QObject {
public:
    // Parenting the filter to the watched widget deletes it along with that widget; the filter
    // only counts and never consumes events.
    explicit WholePaints(QWidget& watched) : QObject(&watched), watched_(watched) { watched.installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == &watched_ && event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->region().contains(watched_.rect()))
            ++count;
        // Returning false lets the paint still reach the widget, so counting does not change what
        // is drawn.
        return false;
    }

private:
    QWidget& watched_;
};

// The dialog is drawn whole once as it opens: taking the focus and becoming the active window
// repaint only what they change.
TEST(OptionsWindow, OpensWithOneWholePaint) {
    // The tab control is watched rather than the dialog, and the fixture is built without its
    // views.
    OptionsFixture f(false);
    WholePaints paints(*f.dialog->Tabs());
    f.dialog->show();
    QApplication::setActiveWindow(f.dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.dialog.get()));
    // The first whole paint may arrive after activation, so it is awaited; the 100 ms wait then
    // gives any second whole paint time to arrive and push the count past 1.
    ASSERT_EVENTUALLY(paints.count >= 1);
    QTest::qWait(100);
    EXPECT_EQ(paints.count, 1);
}

TEST(OptionsWindow, ATypedKeyOpensTheCellEditorAndAddRowCommitsItIntoItsOwnCell) {
    OptionsFixture f;
    f.dialog->show();
    f.dialog->Tabs()->setCurrentIndex(1);
    QTableWidget* grid = f.Grid("VSFlexGridEng");
    QLineEdit* box = f.Find<QLineEdit>("txtCableEng");
    grid->setFocus();
    grid->setCurrentCell(0, 2);
    // A printable key on the grid opens the editor at the current cell (0, 2).
    QTest::keyClick(grid, Qt::Key_X);
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text().toStdString(), "26.4");  // the cell's text; the letter is not taken
    box->selectAll();
    QTest::keyClicks(box, "27");
    // Only the current cell moves; the open edit still belongs to (0, 2), so the add-row click
    // must commit 27 there and not into (1, 1).
    grid->setCurrentCell(1, 1);  // by code: the edit stays with its own cell
    f.Click("cmdAddCable_0");
    EXPECT_FALSE(box->isVisible());
    // The grid had two rows before the click; the added third row's first column reads 3.
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 2)->text().toStdString(), "27");
    // Row 1 keeps its loaded 0.7, which shows the commit did not follow the current cell.
    EXPECT_EQ(grid->item(1, 1)->text().toStdString(), "0.7");
    EXPECT_EQ(grid->item(2, 0)->text().toStdString(), "3");

    // Enter ends an edit, Esc drops it.
    grid->setCurrentCell(2, 1);
    // Return on the grid opens the editor in the same way as a typed key or F2.
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(box->isVisible());
    QTest::keyClicks(box, "0.5");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(grid->item(2, 1)->text().toStdString(), "0.5");
    grid->setCurrentCell(2, 2);
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClicks(box, "99");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    // After Esc the new row's (2, 2) is still empty, so the 99 typed there was dropped rather than
    // committed.
    EXPECT_EQ(grid->item(2, 2)->text().toStdString(), "");
    EXPECT_TRUE(f.dialog->isVisible());  // Esc in the editor does not cancel the dialog
}

// The question the office check governs names a spreadsheet application; so does its caption.
TEST(OptionsWindow, OfficeCheckNamesASpreadsheetApplication) {
    OptionsFixture f;
    EXPECT_EQ(f.Find<QCheckBox>("chkOffice")->text(), QStringLiteral("Do not ask if a spreadsheet application is installed"));
}

// Tab in the cell editor ends the edit first, keeping the value, as Enter does: the editor
// never stays open over a cell the focus has left.
TEST(OptionsWindow, TabInTheCellEditorEndsTheEdit) {
    OptionsFixture f;
    f.dialog->show();
    f.dialog->Tabs()->setCurrentIndex(1);
    QTableWidget* grid = f.Grid("VSFlexGridEng");
    QLineEdit* box = f.Find<QLineEdit>("txtCableEng");
    grid->setFocus();
    grid->setCurrentCell(0, 2);
    // F2 opens the editor without typing into it, so selectAll is needed to replace the 26.4 shown
    // there.
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_TRUE(box->isVisible());
    box->selectAll();
    QTest::keyClicks(box, "28");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(grid->item(0, 2)->text().toStdString(), "28");
    // Focus leaves the box along with the value commit, so a further Tab moves on through the
    // dialog and not within the hidden editor.
    EXPECT_FALSE(box->hasFocus());
}

TEST(OptionsWindow, ClickingAnotherCellEndsTheOpenEditAndStartsOneThere) {
    OptionsFixture f;
    f.dialog->show();
    f.dialog->Tabs()->setCurrentIndex(3);
    // Clicking by position needs real cell geometry, which exists only once the dialog has been
    // laid out and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.dialog.get()));
    QTableWidget* grid = f.Grid("VSFlexGridStand");
    QLineEdit* box = f.Find<QLineEdit>("txtStand");
    // visualRect gives the cell's rectangle in viewport coordinates, which is where mouseClick
    // sends its event.
    const auto cellCentre = [grid](int row, int col) { return grid->visualRect(grid->model()->index(row, col)).center(); };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(1, 2));
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text().toStdString(), "74");
    box->selectAll();
    QTest::keyClicks(box, "75");
    // The second click does two things at once: it commits 75 into (1, 2) and starts a new edit at
    // (4, 3).
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(4, 3));
    EXPECT_EQ(grid->item(1, 2)->text().toStdString(), "75");
    // Only the edited cell changes; the neighbouring column in the same row keeps 658.
    EXPECT_EQ(grid->item(1, 3)->text().toStdString(), "658");  // the kN column is left as it was
    ASSERT_TRUE(box->isVisible());
    // The new edit shows (4, 3)'s own text, not the previous edit's value.
    EXPECT_EQ(box->text().toStdString(), "836");
}

TEST(OptionsWindow, DeleteRowRemovesTheSelectedRows) {
    OptionsFixture f;
    QTableWidget* grid = f.Grid("VSFlexGridMet");
    grid->setCurrentCell(1, 1);
    // QTableWidgetSelectionRange(top, left, bottom, right) selects rows 1 and 2 across columns 0
    // to 2, so the delete should remove both of them.
    grid->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 2), true);
    f.Click("cmdDeleteCable_1");
    // Six rows less two leaves four; the row formerly at index 3 now sits at index 1, with 28 in
    // column 1 and 2 in column 0.
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(1, 1)->text().toStdString(), "28");
    EXPECT_EQ(grid->item(1, 0)->text().toStdString(), "2");
}

TEST(OptionsWindow, HelpShowsTheContextHelpHint) {
    OptionsFixture f;
    // The OK answer is primed so that the Help box returns at once.
    f.shell.boxes.Answer(MsgBox::ResultOK);
    f.Click("Command3");
    ASSERT_EQ(f.shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.shell.boxes.Shown()[0].title, "Help");
    // The dialog carries its help context as a dynamic Qt property, read back here through
    // QObject::property.
    EXPECT_EQ(f.dialog->property("HelpContextID").toInt(), 4200);
}

TEST(OptionsWindow, AFullGridRefusesAnotherRowWithAMessage) {
    OptionsFixture f;
    // The grid starts with 16 rows; five adds bring it to 21, which the check below treats as
    // full.
    for (int i = 0; i < 5; ++i) f.Click("cmdAddStandSupport");
    EXPECT_EQ(f.Grid("VSFlexGridStand")->rowCount(), 21);
    f.shell.boxes.Answer(MsgBox::ResultOK);
    // The sixth add is refused: one message is shown, and the row count stays at 21.
    f.Click("cmdAddStandSupport");
    ASSERT_EQ(f.shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.shell.boxes.Shown()[0].text, "Maximum standing support entries have been reached. Please delete a row first");
    EXPECT_EQ(f.Grid("VSFlexGridStand")->rowCount(), 21);
}

TEST(OptionsWindow, ARefusedOkShowsTheCellAndStoresNothing) {
    OptionsFixture f;
    // The whole settings file is captured as bytes, so any write by OK or Cancel would show up as
    // a difference.
    const std::string before = TestFiles::ReadBytes(f.app.IniFile);
    // The added third row has no valid diameter, which is why OK is refused below with "row 3",
    // the one-based number of row index 2.
    f.Click("cmdAddCable_0");
    f.shell.boxes.Answer(MsgBox::ResultOK);
    f.Click("Command2");
    ASSERT_EQ(f.shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.shell.boxes.Shown()[0].text, "Invalid cable bolt diameter in row 3");
    EXPECT_EQ(f.shell.boxes.Shown()[0].title, "Program Options: Range Error");
    EXPECT_EQ(f.shell.boxes.Shown()[0].style, MsgBox::Critical);
    // On refusal the dialog switches to the grid's page and moves the current row to the bad one;
    // result() stays 0 because the dialog was neither accepted nor rejected.
    EXPECT_EQ(f.dialog->Tabs()->currentIndex(), 1);
    EXPECT_EQ(f.Grid("VSFlexGridEng")->currentRow(), 2);
    EXPECT_EQ(f.dialog->result(), 0);
    // The catalogue index keeps its loaded 1; nothing is stored on a refused OK.
    EXPECT_EQ(f.app.Cat.CableIndexENG, 1);

    f.Click("Command1");  // Cancel
    EXPECT_EQ(f.app.Cat.CableIndexENG, 1);
    EXPECT_EQ(TestFiles::ReadBytes(f.app.IniFile), before);
    EXPECT_NE(f.app.HistoryText.Text().find("Options Not Modified"), std::string::npos);
}

// The title bar's close button is Cancel: edits of every kind, a Reset Default included,
// leave the settings, the catalogues and the settings file as they were.
TEST(OptionsWindow, ClosingFromTheTitleBarStoresNothing) {
    OptionsFixture f;
    const std::string before = TestFiles::ReadBytes(f.app.IniFile);
    f.dialog->show();
    // Check1 is checked at load, so this click unchecks it; the setting below must still read 1.
    f.Find<QCheckBox>("Check1")->click();
    f.Find<QLineEdit>("txtUnitWeight_0")->setText("150");
    f.Find<QLineEdit>("txtItem_0")->setText("80");
    f.Click("cmdAddBolt_0");
    f.Click("cmdSetDefaultCable_1");
    f.Click("cmdAddStandSupport");
    f.dialog->close();
    EXPECT_FALSE(f.dialog->isVisible());
    EXPECT_EQ(f.app.Set.ShowInputScreenOnLoad, 1);
    EXPECT_EQ(f.app.Defaults.DefaultENGUnitWeight, 162.0f);
    // Each expected value is the one loaded by the fixture. For example, cmdAddBolt_0 would
    // otherwise have raised the grade index past 5, and cmdAddStandSupport the support index past
    // 15.
    EXPECT_EQ(f.app.Cat.BoltGradeIndexENG, 5);
    EXPECT_EQ(f.app.Cat.StandSupportIndex, 15);
    EXPECT_EQ(TestFiles::ReadBytes(f.app.IniFile), before);
    EXPECT_NE(f.app.HistoryText.Text().find("Options Not Modified"), std::string::npos);
}

TEST(OptionsWindow, UnpairedGradeAndUtsListsAreRefusedOnTheirPage) {
    OptionsFixture f;
    f.dialog->show();
    f.dialog->Tabs()->setCurrentIndex(2);
    QLineEdit* item = f.Find<QLineEdit>("txtItem_1");
    // txtItem_1 starts empty, so no selectAll is needed before typing 700.
    QTest::keyClicks(item, "700");
    f.Click("cmdAddBolt_1");  // into the grade list only
    // Six loaded grades plus the new 700 make seven, while the UTS list still has six, which
    // leaves the lists unpaired.
    EXPECT_EQ(f.Find<QListWidget>("lstBoltGrade_1")->count(), 7);
    f.dialog->Tabs()->setCurrentIndex(0);
    f.shell.boxes.Answer(MsgBox::ResultOK);
    // OK is pressed from page 0, yet the refusal shows page 2, where the unpaired lists are.
    f.Click("Command2");
    ASSERT_EQ(f.shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.dialog->Tabs()->currentIndex(), 2);
    EXPECT_EQ(f.dialog->result(), 0);
    // Six metric grades at indices 0 to 5; the index stays 5 because nothing was stored.
    EXPECT_EQ(f.app.Cat.BoltGradeIndexMET, 5);
    QListWidget* grades = f.Find<QListWidget>("lstBoltGrade_1");
    EXPECT_TRUE(grades->isEnabled());

    // The radio button makes the same add action target the UTS list, and selectAll replaces the
    // 700 left in the box.
    f.Find<QRadioButton>("optBoltMet_1")->click();
    item->selectAll();
    QTest::keyClicks(item, "900");
    QTest::keyClick(item, Qt::Key_Return);  // Enter adds; the dialog stays open
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_EQ(f.dialog->result(), 0);
    EXPECT_EQ(f.Find<QListWidget>("lstBoltUTS_1")->count(), 7);
    f.Click("Command2");
    // With seven entries in each list, OK is accepted and the new pair is stored at index 6.
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(f.app.Cat.BoltGradeIndexMET, 6);
    EXPECT_EQ(f.app.Cat.BoltGradeMET[6], 700.0f);
    EXPECT_EQ(f.app.Cat.BoltUTSMET[6], 900.0f);
}

// The bolt lists and the catalogue grids are made when a page is first chosen: their stand-ins
// gave the layout the same hints, so nothing moves, and the views show the model.
TEST(OptionsWindow, ViewsMadeWhenAPageIsChosenTakeTheirStandInsPlaces) {
    OptionsFixture f(false);
    // Built with false, the dialog has neither bolt lists nor grids until a page is chosen.
    EXPECT_FALSE(f.dialog->findChild<QListWidget*>(QStringLiteral("lstBoltGrade_0")));
    EXPECT_FALSE(f.dialog->findChild<QTableWidget*>());
    struct Place {
        QLayout* layout;
        int index;
        QSize hint, minimumHint, minimum, maximum;
        QSizePolicy policy;
    };
    std::vector<Place> places;
    for (auto* area : f.dialog->findChildren<QAbstractScrollArea*>()) {
        // Item views are subclasses of QAbstractScrollArea; the exact meta-object comparison skips
        // them and keeps only plain scroll areas.
        if (area->metaObject() != &QAbstractScrollArea::staticMetaObject) continue;  // a stand-in
        QLayout* layout = area->parentWidget()->layout();
        // Each slot's layout, its index in that layout and all its size data are recorded, so the
        // view that replaces it can be checked against them.
        places.push_back({layout, layout->indexOf(area), area->sizeHint(), area->minimumSizeHint(),
                          area->minimumSize(), area->maximumSize(), area->sizePolicy()});
    }
    EXPECT_EQ(places.size(), 11u);  // eight bolt lists and three grids
    const QSize hint = f.dialog->sizeHint();
    const QSize minimumHint = f.dialog->minimumSizeHint();

    f.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.dialog.get()));
    QApplication::processEvents();
    // Showing the dialog alone does not make the views; only choosing a page does.
    EXPECT_FALSE(f.dialog->findChild<QTableWidget*>()) << "made before a page asked for it";
    f.dialog->Tabs()->setCurrentIndex(3);
    // Choosing page 3 alone is enough for every recorded slot to hold a view, including the lists
    // on the other pages.
    ASSERT_TRUE(f.dialog->findChild<QTableWidget*>(QStringLiteral("VSFlexGridStand")));
    for (const Place& place : places) {
        // The view must sit at the same index in the same layout, so its geometry and Tab
        // neighbours stay as they were.
        QWidget* view = place.layout->itemAt(place.index)->widget();
        ASSERT_TRUE(qobject_cast<QAbstractItemView*>(view));
        EXPECT_EQ(view->sizeHint(), place.hint) << view->objectName().toStdString();
        EXPECT_EQ(view->minimumSizeHint(), place.minimumHint) << view->objectName().toStdString();
        EXPECT_EQ(view->minimumSize(), place.minimum) << view->objectName().toStdString();
        EXPECT_EQ(view->maximumSize(), place.maximum) << view->objectName().toStdString();
        EXPECT_EQ(view->sizePolicy(), place.policy) << view->objectName().toStdString();
    }
    EXPECT_EQ(f.dialog->sizeHint(), hint);
    EXPECT_EQ(f.dialog->minimumSizeHint(), minimumHint);

    // They show what views made with the dialog's load show, on the same page.
    OptionsFixture made;
    made.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(made.dialog.get()));
    made.dialog->Tabs()->setCurrentIndex(3);
    // Flattens every model cell in row-major order, so two views match only if they have the same
    // shape and the same text in each cell.
    const auto texts = [](QAbstractItemView* view) {
        QStringList all;
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int col = 0; col < model->columnCount(); ++col) all << model->index(row, col).data().toString();
        return all;
    };
    for (const char* name : {"lstBoltGrade_0", "lstBoltUTS_0", "lstBoltDiam_0", "lstBoltGrade_1", "lstBoltUTS_1",
                             "lstBoltDiam_1", "lstBoltUTS_2", "lstBoltDiam_2", "VSFlexGridEng", "VSFlexGridMet",
                             "VSFlexGridStand"}) {
        auto* late = f.Find<QAbstractItemView>(name);
        auto* early = made.Find<QAbstractItemView>(name);
        EXPECT_EQ(texts(late), texts(early)) << name;
        EXPECT_EQ(late->currentIndex().row(), early->currentIndex().row()) << name;
        EXPECT_EQ(late->currentIndex().column(), early->currentIndex().column()) << name;
        EXPECT_EQ(late->isEnabled(), early->isEnabled()) << name;
        EXPECT_EQ(late->selectionModel()->selectedIndexes().size(), early->selectionModel()->selectedIndexes().size())
            << name;
    }
    // Equal texts would also pass if both grids were empty; requiring more than 20 cells rules
    // that out.
    EXPECT_GT(texts(f.Grid("VSFlexGridStand")).size(), 20);  // the catalogue, not an empty grid
    for (const char* name : {"VSFlexGridEng", "VSFlexGridMet", "VSFlexGridStand"})
        for (int col = 0; col < made.Grid(name)->columnCount(); ++col)
            EXPECT_EQ(f.Grid(name)->columnWidth(col), made.Grid(name)->columnWidth(col)) << name << " " << col;
    EXPECT_FALSE(f.Find<QLineEdit>("txtStand")->isVisible());

    // Every page looks as it does in a dialog whose views were made with its load.
    made.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(made.dialog.get()));
    // The two dialogs must be the same size, or the page grabs below would differ by size alone.
    ASSERT_EQ(made.dialog->size(), f.dialog->size());
    for (int page = 1; page < 4; ++page) {
        for (OptionsFixture* d : {&f, &made}) d->dialog->Tabs()->setCurrentIndex(page);
        // QImage equality compares pixels exactly, so any change in layout, column width or
        // selection on a page fails the test.
        EXPECT_EQ(f.dialog->Tabs()->currentWidget()->grab().toImage(),
                  made.dialog->Tabs()->currentWidget()->grab().toImage())
            << "page " << page;
    }
}

// A view made late takes its place in the Tab order: after the control made before it there.
TEST(OptionsWindow, ViewsMadeLateKeepTheirPlaceInTheTabOrder) {
    OptionsFixture f(false);
    f.dialog->show();
    // Choosing page 1 makes the views, after which the focus chain includes them.
    f.dialog->Tabs()->setCurrentIndex(1);  // makes the views
    QStringList chain;
    // The walk follows nextInFocusChain until it comes back around to the dialog; it keeps only
    // focusable, named widgets, so unnamed internal parts are dropped.
    for (QWidget* w = f.dialog->nextInFocusChain(); w != f.dialog.get(); w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty()) chain << w->objectName();
    const auto after = [&chain](const char* name) {
        const qsizetype at = chain.indexOf(QString::fromLatin1(name));
        // An empty string is returned when the name is missing or last in the chain, so the
        // failure message shows a blank rather than reading past the end.
        return at >= 0 && at + 1 < chain.size() ? chain[at + 1].toStdString() : std::string();
    };
    const char* const order[][2] = {
        {"optBoltEng_0", "lstBoltGrade_0"}, {"lstBoltGrade_0", "optBoltEng_1"}, {"optBoltEng_2", "lstBoltDiam_0"},
        {"lstBoltDiam_0", "txtItem_0"},     {"optBoltMetAUS_2", "lstBoltDiam_2"}, {"lstBoltDiam_2", "txtItem_2"},
        {"VSFlexGridMet", "txtCableMet"},   {"VSFlexGridStand", "txtStand"}, {"txtStand", "cmdAddStandSupport"},
    };
    for (const auto& [first, second] : order) EXPECT_EQ(after(first), second) << first;
    // The standing-support grid follows cmdSetDefaultCable_1 directly. If both are missing, the
    // indices are -1 and 0, so this still fails.
    EXPECT_EQ(chain.indexOf(QStringLiteral("VSFlexGridStand")), chain.indexOf(QStringLiteral("cmdSetDefaultCable_1")) + 1);
}

// OK before the views are made (at once, or after a refused check on the lists' page), and a
// grid's button pressed before them.
TEST(OptionsWindow, OkBeforeTheViewsAreMadeStoresTheModel) {
    {
        // Each block builds its own fixture in its own scope, so its dialog is destroyed before
        // the next block starts.
        OptionsFixture f(false);
        f.Find<QLineEdit>("txtUnitWeight_0")->setText("150");
        f.Click("Command2");
        EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
        EXPECT_EQ(f.app.Defaults.DefaultENGUnitWeight, 150.0f);
        // Standing-support row 15 and the catalogue index are stored from the model even though no
        // grid was ever made.
        EXPECT_EQ(f.app.Cat.StandSupportType[15], "Concrete Crib (24in x 24in)");
        EXPECT_EQ(f.app.Cat.StandSupportIndex, 15);
    }
    {
        OptionsFixture f(false);
        f.dialog->show();
        f.Find<QLineEdit>("txtCMRR_1")->setText("30");
        // The CMRR warning is answered No, so OK is refused on page 1, and showing that page makes
        // its lists, six grades in this one.
        f.shell.boxes.Answer(MsgBox::ResultNo);
        f.Click("Command2");  // the warning's page is shown
        EXPECT_EQ(f.dialog->Tabs()->currentIndex(), 1);
        EXPECT_EQ(f.Find<QListWidget>("lstBoltGrade_0")->count(), 6);
        EXPECT_EQ(f.dialog->result(), 0);
    }
    {
        OptionsFixture f(false);
        OptionsFixture made;
        const int rows = made.Grid("VSFlexGridStand")->rowCount();
        // Both fixtures get the same add click, one before its views exist and one after; matching
        // row counts show the early click reached the model.
        f.Click("cmdAddStandSupport");
        made.Click("cmdAddStandSupport");
        EXPECT_EQ(f.Grid("VSFlexGridStand")->rowCount(), made.Grid("VSFlexGridStand")->rowCount());
        // The fresh fixture's count must change, so the match above cannot come from two clicks
        // that both did nothing.
        EXPECT_NE(made.Grid("VSFlexGridStand")->rowCount(), rows);
    }
}

TEST(OptionsWindow, AWarningAnsweredNoKeepsTheDialogOpenOnTheCmrr) {
    OptionsFixture f;
    f.Find<QLineEdit>("txtCMRR_1")->setText("30");
    // 30 raises a Yes/No warning; the default stays at the loaded 45 until the warning is answered
    // Yes.
    f.shell.boxes.Answer(MsgBox::ResultNo);
    f.Click("Command2");
    ASSERT_EQ(f.shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.shell.boxes.Shown()[0].style, MsgBox::YesNo);
    EXPECT_EQ(f.dialog->Tabs()->currentIndex(), 1);
    EXPECT_EQ(f.dialog->result(), 0);
    EXPECT_EQ(f.app.Defaults.DefaultCMRR, 45);
    // A fresh answer is primed for the second OK, which stores 30 and accepts the dialog.
    f.shell.boxes.Answer(MsgBox::ResultYes);
    f.Click("Command2");
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(f.app.Defaults.DefaultCMRR, 30);
}

// Optional pictures of every page: DELK_SCREENSHOT_DIR names a folder to write them to.
TEST(OptionsWindow, Screenshots) {
    const char* folder = std::getenv("DELK_SCREENSHOT_DIR");
    // Without the variable the test is skipped, not failed.
    if (!folder) GTEST_SKIP() << "no screenshot folder named";
    OptionsFixture f;
    f.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.dialog.get()));
    for (int page = 0; page < 4; ++page) {
        f.dialog->Tabs()->setCurrentIndex(page);
        // Lets the events queued by the page switch run before the grab, so the new page is drawn
        // in the picture.
        QApplication::processEvents();
        const QString path = QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("options-page%1.png").arg(page));
        // grab() draws the whole dialog, frame contents included; a failed save of any picture
        // fails the test.
        EXPECT_TRUE(f.dialog->grab().save(path));
    }
    QTableWidget* grid = f.Grid("VSFlexGridStand");
    grid->setCurrentCell(2, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    QApplication::processEvents();  // the edit box is shown at the key
    EXPECT_TRUE(f.dialog->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("options-edit.png"))));
    // The dialog size is printed alongside the pictures for reference.
    std::cout << "dialog size " << f.dialog->width() << "x" << f.dialog->height() << std::endl;
}

// The whole program: Utilities, Options... opens the dialog; a change stored with OK is there
// after a restart, in the defaults of a new project and in the catalogues.
TEST_F(MainWindowTest, OptionsStoredWithOkComeBackAfterARestart) {
    Start();
    // Index 1 of mnuUtilItem is the Options... item, which must be enabled on a started window.
    ASSERT_TRUE(window->MenuItem("mnuUtilItem", 1)->isEnabled());
    bool seen = false;
    // A zero timer runs once the event loop turns, here inside the modal dialog's own loop, so
    // activeModalWidget finds the open dialog. An ASSERT inside the lambda leaves only the lambda,
    // which is why the seen flag is kept.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmVORNOpts*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        seen = true;
        dialog->findChild<QLineEdit*>(QStringLiteral("txtUnitWeight_0"))->setText("150");
        dialog->Tabs()->setCurrentIndex(3);
        auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("VSFlexGridStand"));
        ASSERT_TRUE(grid);
        grid->setCurrentCell(0, 1);
        QTest::keyClick(grid, Qt::Key_F2);
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("txtStand"));
        box->selectAll();
        QTest::keyClicks(box, "Crib = [8x8]");
        // The standing-support edit is still open when OK is clicked; the check below shows OK
        // commits it before storing.
        dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // OK ends the open edit
    });
    window->MenuItem("mnuUtilItem", 1)->trigger();
    // seen is true only if the queued lambda ran and found a modal frmVORNOpts.
    ASSERT_TRUE(seen);
    EXPECT_EQ(app->Defaults.DefaultENGUnitWeight, 150.0f);
    EXPECT_EQ(app->Cat.StandSupportType[0], "Crib = [8x8]");

    app->Doc.ProjSaved = FlagTrue;
    window->close();
    // Destroying the window and calling Start() again builds a new one, so the values checked
    // afterwards come from what OK stored, not from the dialog still in memory.
    window.reset();
    Start();
    EXPECT_EQ(app->Defaults.DefaultENGUnitWeight, 150.0f);
    EXPECT_EQ(app->Cat.StandSupportType[0], "Crib = [8x8]");
    // The new project made at start takes its unit weight from the stored default.
    EXPECT_EQ(app->Doc.ProjectParms.General.UnitWeight, 150.0f);  // the new project at start
}

}  // namespace

namespace {

// Types Text into cell (Row, Col) of a catalogue grid through its edit box; Enter ends the edit.
void TypeIntoCell(QTableWidget* grid, QLineEdit* box, int row, int col, const char* text) {
    // The grid takes focus first so that F2 reaches it, F2 opens the editor, selectAll replaces
    // the cell's text, and Return commits.
    grid->setFocus();
    grid->setCurrentCell(row, col);
    QTest::keyClick(grid, Qt::Key_F2);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QStringList Items(const QComboBox* combo) {
    QStringList items;
    // Returns the item texts in combo order, so the caller can test membership or read the first
    // entry.
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

}  // namespace

// A default, a bolt list, a cable and a standing support changed in the dialog and stored with
// OK are there after a restart: in the dialog, in the new project and in the lists of the
// parameters dialog.
TEST_F(MainWindowTest, OptionsStoredWithOkReachTheParametersDialogAfterARestart) {
    Start();
    bool edited = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmVORNOpts*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        const auto find = [dialog](const char* name) { return dialog->findChild<QWidget*>(QString::fromLatin1(name)); };
        // Page 1 is chosen first, so the lists and grids are made before findChild looks for them.
        dialog->Tabs()->setCurrentIndex(1);
        qobject_cast<QLineEdit*>(find("txtDepthofCover_0"))->setText("450");
        auto* item = qobject_cast<QLineEdit*>(find("txtItem_0"));
        item->setText("80");
        // The grade 80 alone would leave the lists unpaired and OK refused; switching to the UTS
        // list and adding 105 pairs it.
        qobject_cast<QPushButton*>(find("cmdAddBolt_0"))->click();  // grade
        qobject_cast<QRadioButton*>(find("optBoltEng_1"))->click();
        item->setText("105");
        qobject_cast<QPushButton*>(find("cmdAddBolt_0"))->click();  // its UTS
        // Adds the third cable row, then fills its columns 1 and 2, the values that the parameters
        // dialog later offers as diameter and capacity.
        qobject_cast<QPushButton*>(find("cmdAddCable_0"))->click();
        auto* cables = qobject_cast<QTableWidget*>(find("VSFlexGridEng"));
        auto* cableBox = qobject_cast<QLineEdit*>(find("txtCableEng"));
        TypeIntoCell(cables, cableBox, 2, 1, "0.5");
        TypeIntoCell(cables, cableBox, 2, 2, "20");
        dialog->Tabs()->setCurrentIndex(3);
        TypeIntoCell(qobject_cast<QTableWidget*>(find("VSFlexGridStand")), qobject_cast<QLineEdit*>(find("txtStand")),
                     0, 1, "Crib = [8x8]");
        qobject_cast<QPushButton*>(find("Command2"))->click();
        // A dialog that is no longer visible after OK shows that OK was accepted and the dialog
        // closed.
        edited = !dialog->isVisible();
        if (!edited) dialog->reject();  // a refused OK would leave the test waiting
    });
    Trigger("mnuUtilItem", 1);
    ASSERT_TRUE(edited);

    app->Doc.ProjSaved = FlagTrue;
    window->close();
    window.reset();
    Start();
    // 450 was typed on page 1 and reaches the new project at start.
    EXPECT_EQ(app->Doc.ProjectParms.General.DepthofCover, 450.0f);  // the new project at start

    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmVORNOpts*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("txtDepthofCover_0"))->text(), QStringLiteral("450"));
        dialog->Tabs()->setCurrentIndex(1);  // the page of the lists, which are made when first needed
        // Item 6 is the seventh grade: the loaded six plus the stored 80.
        EXPECT_EQ(dialog->findChild<QListWidget*>(QStringLiteral("lstBoltGrade_0"))->item(6)->text(), QStringLiteral("80"));
        auto* cables = dialog->findChild<QTableWidget*>(QStringLiteral("VSFlexGridEng"));
        ASSERT_EQ(cables->rowCount(), 3);
        EXPECT_EQ(cables->item(2, 1)->text(), QStringLiteral("0.5"));
        EXPECT_EQ(cables->item(2, 2)->text(), QStringLiteral("20"));
        EXPECT_EQ(dialog->findChild<QTableWidget*>(QStringLiteral("VSFlexGridStand"))->item(0, 1)->text(),
                  QStringLiteral("Crib = [8x8]"));
        shown = true;
        // Cancel closes the dialog without storing anything, so the parameters checks below see
        // only the first session's changes.
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    Trigger("mnuUtilItem", 1);
    ASSERT_TRUE(shown);

    // Index 1 of mnuEditItem opens the parameters dialog; it is found among the visible top-level
    // widgets.
    Trigger("mnuEditItem", 1);
    frmQUILParm* parms = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmQUILParm*>(w); d && d->isVisible()) parms = d;
    ASSERT_TRUE(parms);
    // The combos are looked up only after EnsurePagesBuilt, so the findChild calls below have
    // pages to search.
    parms->EnsurePagesBuilt();
    const auto combo = [parms](const char* name) { return Items(parms->findChild<QComboBox*>(QString::fromLatin1(name))); };
    EXPECT_TRUE(combo("cmbBoltGradePrimary").contains(QStringLiteral("80")));
    EXPECT_TRUE(combo("cmbCableDiamSecEntry").contains(QStringLiteral("0.5")));
    EXPECT_TRUE(combo("cmbCableCapacitySecEntry").contains(QStringLiteral("20")));
    ASSERT_FALSE(combo("cmbSupportTypeSecEntry").isEmpty());
    // Row 0 of the standing-support grid is the first support type offered, so the edited name is
    // expected as the first entry.
    EXPECT_EQ(combo("cmbSupportTypeSecEntry").front(), QStringLiteral("Crib = [8x8]"));
    parms->close();
}
