// The graph options dialog: default or last-used settings, the enabled editors, OK saving
// [Graph] (or saying in a box why it could not), the settings applied to the chart on every
// close, one legend label per curve, and Help leaving the curve alone.
#include <QCheckBox>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <filesystem>
#include <functional>
#include <optional>

#include "graph/frmGraphOpt.h"
#include "ResultsTestSupport.h"
#include "TestFiles.h"
#include "UnwritableFolders.h"

namespace {

// Opens Basic Options on the graph window and runs Drive on the modal dialog.
void WithOptionsDialog(frmGraph* graph, const std::function<void(frmGraphOpt*)>& drive) {
    // Set inside the timer once the dialog is found; it can be true after the trigger returns only
    // if the dialog ran modally, so that its event loop ran the queued timer first.
    bool driven = false;
    // The zero-delay timer is queued before the menu item opens the modal dialog, and runs inside
    // that dialog's event loop with the dialog already up.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmGraphOpt*>(QApplication::activeModalWidget());
        if (!dialog) {
            // When the active modal widget is not the options dialog, any visible top-level
            // options dialog is taken instead.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmGraphOpt*>(w); d && d->isVisible()) dialog = d;
        }
        // A failed ASSERT here returns only from the lambda, so driven stays false and the EXPECT
        // after the trigger reports it.
        ASSERT_NE(dialog, nullptr);
        driven = true;
        drive(dialog);
        // Closes a dialog that Drive left open, so that the modal loop ends and the trigger
        // returns instead of waiting on a user.
        if (dialog->isVisible()) dialog->reject();
    });
    graph->MenuItem("GraphOptionsItem", 1)->trigger();
    EXPECT_TRUE(driven);
}

template <typename T>
T* Find(QWidget* w, const QString& name) {
    // A missing child is reported by its name and null is returned, so one wrong name shows up as
    // a named failure.
    T* found = w->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

void Click(QWidget* w, const char* name) {
    // A real mouse click, so the button's clicked signal fires as it would for a user.
    QTest::mouseClick(Find<QPushButton>(w, QString::fromLatin1(name)), Qt::LeftButton);
}

// The chart title is what the dialog's graph title ends up as.
QString Header(frmGraph* graph) { return graph->ChartView()->chart()->title(); }

}  // namespace

TEST_F(ResultsWindowTest, DefaultSettingsResetOnOpeningEvenWhenCancelled) {
    Start();
    RunResults();
    frmGraph* graph = Host().ShowGraph(1);
    // Title and grid are moved off their defaults first, so that the reset made on opening the
    // dialog can be seen.
    app->Graph.GraphTitle = "Changed header";
    app->Graph.GridStyle = 0;
    graph->ApplyOptions();
    EXPECT_EQ(Header(graph), "Changed header");
    // Settings file bytes before opening; Cancel must leave them as they are.
    const std::string iniBefore = TestFiles::ReadBytes(IniPath());

    WithOptionsDialog(graph, [&](frmGraphOpt* dialog) {
        // Option1(0) is the default-settings choice, and with it the title and the grid list are
        // not editable.
        EXPECT_TRUE(Find<QRadioButton>(dialog, "Option1(0)")->isChecked());
        EXPECT_EQ(Find<QLineEdit>(dialog, "Text1")->text(), "Brindlecap");
        EXPECT_FALSE(Find<QLineEdit>(dialog, "Text1")->isEnabled());
        EXPECT_FALSE(Find<QComboBox>(dialog, "Combo1")->isEnabled());
        Click(dialog, "Command1");  // Cancel
    });
    // The defaults were applied on opening, so Cancel still leaves the default title and GridStyle
    // 3.
    EXPECT_EQ(Header(graph), "Brindlecap");
    EXPECT_EQ(app->Graph.GridStyle, 3);
    EXPECT_EQ(TestFiles::ReadBytes(IniPath()), iniBefore);
}

TEST_F(ResultsWindowTest, LastUsedSettingsAreEditedAndSavedOnOK) {
    Start();
    LogHistory();
    RunResults();
    // GraphSetParams 1 opens the dialog on last-used settings, Option1(1).
    app->Graph.GraphSetParams = 1;
    frmGraph* graph = Host().ShowGraph(5);
    WithOptionsDialog(graph, [&](frmGraphOpt* dialog) {
        EXPECT_TRUE(Find<QRadioButton>(dialog, "Option1(1)")->isChecked());
        // Only the titles of the graph on show are open to editing.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Find<QLineEdit>(dialog, QStringLiteral("Text2(%1)").arg(i))->isEnabled(), i == 5) << i;
        // Of the three Text3 boxes, only index 1 is editable while graph 5 is on show.
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(Find<QLineEdit>(dialog, QStringLiteral("Text3(%1)").arg(j))->isEnabled(), j == 1) << j;
        EXPECT_TRUE(Find<QLineEdit>(dialog, "Text1")->isEnabled());
        Find<QLineEdit>(dialog, "Text1")->setText("North Mains");
        Find<QLineEdit>(dialog, "Text2(5)")->setText("Width of the entry");
        // Grid list index 1 is saved as GridStyle 1.
        Find<QComboBox>(dialog, "Combo1")->setCurrentIndex(1);
        // Style list index 1 is saved as GraphStyle 2, as checked below.
        Find<QComboBox>(dialog, "Combo2")->setCurrentIndex(1);  // symbols only
        // The symbol size scroll bar is visible while a style with symbols is chosen.
        EXPECT_TRUE(Find<QScrollBar>(dialog, "HScroll1")->isVisibleTo(dialog));
        // The scroll bar's value is copied into txtSS and saved as SymbolSize 12.
        Find<QScrollBar>(dialog, "HScroll1")->setValue(12);
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtSS")->text(), "12");
        // Check1 sets CurveLegend 1, which gives the one legend label below.
        Find<QCheckBox>(dialog, "Check1")->setChecked(true);
        Click(dialog, "Command2");  // OK
    });
    EXPECT_EQ(app->Graph.GraphTitle, "North Mains");
    EXPECT_EQ(app->Graph.XAxisTitle[5], "Width of the entry");
    EXPECT_EQ(app->Graph.GridStyle, 1);
    EXPECT_EQ(app->Graph.GraphStyle, 2);
    EXPECT_EQ(app->Graph.SymbolSize, 12);
    EXPECT_EQ(app->Graph.CurveLegend, 1);
    EXPECT_EQ(Header(graph), "North Mains");
    EXPECT_EQ(graph->LegendLabels(), std::vector<std::string>{"RockLoad"});
    // The settings file holds the saved values as key=value lines; the axis title key takes the
    // graph number, here XAxisTitle5.
    const std::string ini = TestFiles::ReadBytes(IniPath());
    EXPECT_NE(ini.find("GraphTitle=North Mains"), std::string::npos);
    EXPECT_NE(ini.find("XAxisTitle5=Width of the entry"), std::string::npos);
    EXPECT_NE(ini.find("GraphStyle=2"), std::string::npos);
    EXPECT_TRUE(HistoryEndsWith({"Saving default settings to file: " + IniPath()}));

    // Another OK keeps one label per curve.
    WithOptionsDialog(graph, [&](frmGraphOpt* dialog) { Click(dialog, "Command2"); });
    // Applying on a second OK must replace the legend label, not add another, so there is still
    // one.
    EXPECT_EQ(graph->LegendLabels(), std::vector<std::string>{"RockLoad"});
}

TEST_F(ResultsWindowTest, HelpShowsTheHintAndLeavesTheCurve) {
    Start();
    RunResults();
    frmGraph* graph = Host().ShowGraph(2);
    const std::size_t points = graph->CurvePoints().size();
    ASSERT_GT(points, 0u);
    // The answer is queued for the one box the Help button shows.
    messages.Answer(MsgBox::ResultOK);
    WithOptionsDialog(graph, [&](frmGraphOpt* dialog) {
        Click(dialog, "Command3");
        Click(dialog, "Command1");
    });
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "Position the cursor on any item on the form and press F1 for context-sensitive Help");
    // Help and Cancel leave the number of curve points unchanged.
    EXPECT_EQ(graph->CurvePoints().size(), points);
}

TEST_F(ResultsWindowTest, TypingIntoAStyleListAsksForAValidEntry) {
    Start();
    RunResults();
    app->Graph.GraphSetParams = 1;
    frmGraph* graph = Host().ShowGraph(0);
    messages.Answer(MsgBox::ResultOK);
    WithOptionsDialog(graph, [&](frmGraphOpt* dialog) {
        auto* grid = Find<QComboBox>(dialog, "Combo1");
        grid->setFocus();
        grid->lineEdit()->selectAll();
        // Typing "x" over the editable grid list's text matches no entry, so its index and text
        // stay at 0 and "None".
        QTest::keyClicks(grid->lineEdit(), "x");
        EXPECT_EQ(grid->currentIndex(), 0);
        EXPECT_EQ(grid->currentText(), "None");
        // Lines only hides the symbol size's label and scroll bar; the number stays.
        Find<QComboBox>(dialog, "Combo2")->setCurrentIndex(0);
        // Style 0 (lines only) hides the scroll bar and its label, but txtSS stays visible.
        EXPECT_FALSE(Find<QScrollBar>(dialog, "HScroll1")->isVisibleTo(dialog));
        EXPECT_FALSE(Find<QLabel>(dialog, "Label1")->isVisibleTo(dialog));
        EXPECT_TRUE(Find<QLineEdit>(dialog, "txtSS")->isVisibleTo(dialog));
        Click(dialog, "Command1");
    });
    // Exactly one box appears, the one asking for a valid entry.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Please select a valid entry");
    EXPECT_EQ(messages.Shown()[0].title, "Brindlecap");
}

TEST_F(ResultsWindowTest, WithoutTheLegendOKSavesTheStyleButLeavesTheCurveDrawn) {
    Start();
    RunResults();
    app->Graph.GraphSetParams = 1;
    frmGraph* graph = Host().ShowGraph(0);
    QChart* chart = graph->ChartView()->chart();
    // Series 0 is the curve whose visibility shows whether its line is drawn.
    auto lineVisible = [&] { return chart->series().value(0)->isVisible(); };
    ASSERT_TRUE(lineVisible());
    WithOptionsDialog(graph, [&](frmGraphOpt* dialog) {
        Find<QComboBox>(dialog, "Combo2")->setCurrentIndex(1);  // symbols only
        Click(dialog, "Command2");
    });
    EXPECT_EQ(app->Graph.GraphStyle, 2);
    // With the legend off, OK saves GraphStyle 2 but the series already drawn stays visible.
    EXPECT_TRUE(lineVisible());
    EXPECT_TRUE(graph->LegendLabels().empty());
    // The next drawing takes the saved style.
    graph = Host().ShowGraph(0);
    // chart was taken before this redraw, so this check relies on ShowGraph drawing into the same
    // chart.
    EXPECT_FALSE(chart->series().value(0)->isVisible());
}

// A settings file this user may not write, read-only or on a read-only mount: OK says in a box
// that the graph options are in use but not saved, with the system's reason, as Settings OK and
// Options OK do; the chart and the next graph take them all the same.
TEST_F(ResultsWindowTest, GraphOptionsOkSaysWhenTheSettingsFileRefusesTheSave) {
    namespace fs = std::filesystem;
    // Each case gives the system's reason that the box must quote.
    const struct {
        const char* name;
        bool mount;
        std::string words;
    } cases[] = {
        {"read-only file", false, "Permission denied"},
        {"read-only mount", true, "Read-only file system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh settings file is written for each case, and its bytes are kept to show that
        // nothing is saved.
        PrepareSettings([](Settings&) {});
        const std::string settings = TestFiles::ReadBytes(IniPath());
        std::optional<UnwritableFolder> locked;
        if (c.mount) {
            // The folder holding the settings file is made read-only while the file itself is
            // kept; when that cannot be done, GTEST_SKIP ends the whole test, after the read-only
            // file case has already run.
            locked.emplace(fs::path(IniPath()).parent_path(), UnwritableFolder::FileKept::ReadOnly);
            if (!locked->skipReason.empty()) GTEST_SKIP() << locked->skipReason;
        } else {
            // Only the read bits are left on the file, so opening it for writing fails with
            // permission denied.
            fs::permissions(IniPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        Start();
        LogHistory();
        RunResults();
        app->Graph.GraphSetParams = 1;
        frmGraph* graph = Host().ShowGraph(0);
        messages.Answer(MsgBox::ResultOK);
        WithOptionsDialog(graph, [&](frmGraphOpt* dialog) {
            Find<QLineEdit>(dialog, "Text1")->setText("North Mains");
            Find<QComboBox>(dialog, "Combo1")->setCurrentIndex(1);
            Click(dialog, "Command2");  // OK
        });
        ASSERT_EQ(messages.Shown().size(), 1u);
        // The expected text gives the path, the system's reason, and then the path again.
        const std::string told = "The graph options are in use but could not be saved to the settings file " +
                                 IniPath() + ": " + c.words + ": " + IniPath();
        EXPECT_EQ(messages.Shown()[0].text, told);
        EXPECT_EQ(messages.Shown()[0].style, MsgBox::Critical);
        EXPECT_EQ(messages.Shown()[0].title, app->Titles.ErrorTitle);
        EXPECT_TRUE(HistoryEndsWith({"Saving default settings to file: " + IniPath(), "Message: " + told}));
        EXPECT_EQ(app->Graph.GraphTitle, "North Mains") << "the settings stay in use";
        EXPECT_EQ(app->Graph.GridStyle, 1);
        EXPECT_EQ(Header(graph), "North Mains");
        // Another graph opened after the failed save still takes the new title.
        EXPECT_EQ(Header(Host().ShowGraph(1)), "North Mains") << "and the next graph takes them";
        EXPECT_EQ(TestFiles::ReadBytes(IniPath()), settings);
        EXPECT_EQ(messages.Shown().size(), 1u);
        // ProjSaved set true lets the window close without asking to save.
        app->Doc.ProjSaved = FlagTrue;  // leave without questions
        window->close();
        window.reset();
        messages.Reset();
        locked.reset();
        // Owner write is given back so that the next case's PrepareSettings can write the file.
        fs::permissions(IniPath(), fs::perms::owner_write, fs::perm_options::add);
    }
}
