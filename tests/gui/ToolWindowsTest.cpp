// The unit calculator, the file conversion dialog and the cost dialog, driven as a user would.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

#include "Eventually.h"
#include "input/frmQUILParm.h"
#include "MainWindowTestSupport.h"
#include "messages/MessageStyles.h"
#include "project/Defaults.h"
#include "ReportProgram.h"
#include "ScreenReader.h"
#include "ScriptedShell.h"
#include "text/FormCaption.h"
#include "tools/ConvertDialog.h"
#include "tools/frmConvert.h"
#include "tools/frmUnits.h"
#include "tools/frmVORNCost.h"
#include "VisibleWindow.h"
#include "WindowFit.h"

namespace {

// Finds a named child of type T. It uses EXPECT rather than ASSERT, so that it can still return a
// value, and the failure message names the control that was not found.
template <typename T = QLineEdit>
T* Child(QWidget* w, const char* name) {
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Reads a line edit's text as a std::string; Child's type defaults to QLineEdit.
std::string Text(QWidget* w, const char* name) { return Child(w, name)->text().toStdString(); }

// An application state holding a new project of the unit system.
std::unique_ptr<AppState> NewProjectState(int16_t unitSystem) {
    // Loads the catalogues before FileNew, which takes them as an argument. NullHistory drops any
    // history output. The unit system is 0 for English and 1 for metric, as the
    // "convert-english"/"convert-metric" labels show.
    auto app = std::make_unique<AppState>();
    NullHistory none;
    DELK::InitCatalogues(app->Cat);
    DELK::FileNew(app->Doc, app->Defaults, app->Cat, unitSystem, 0, DELK::FileNewAtStartUp, none);
    return app;
}

// Convert pressed in the File Conversion dialog that opens next.
void PressConvertWhenTheDialogOpens() {
    // Must be called before the Trigger that opens the dialog. The zero-delay timer fires inside
    // the dialog's modal loop; when the active modal widget is not a frmConvert, it does nothing.
    QTimer::singleShot(0, [] {
        if (auto* convert = qobject_cast<frmConvert*>(QApplication::activeModalWidget()))
            Child<QPushButton>(convert, "Command2")->click();
    });
}

// The cost dialog's Results pressed: the text of the modal results window it opens, which is
// then closed.
std::string ShownCostPage(frmVORNCost* cost) {
    // The timer fires inside the modal loop that the Results click starts, so shown is filled
    // before click() returns. A failed ASSERT inside the lambda leaves only the lambda, and shown
    // stays empty.
    std::string shown;
    QTimer::singleShot(0, [&] {
        QWidget* page = QApplication::activeModalWidget();
        ASSERT_NE(page, nullptr);
        shown = Child<QPlainTextEdit>(page, "RichTextBox1")->toPlainText().toStdString();
        Child<QPushButton>(page, "Command1")->click();
    });
    Child<QPushButton>(cost, "cmdresults")->click();
    return shown;
}

}  // namespace

TEST(ToolWindows, FitA1366By768Screen) {
    ScriptedShell shell;
    {
        frmUnits units(shell.services);
        // Each tab of the calculator is made current in turn, so that CheckFits measures the
        // window with that tab's controls shown.
        for (int tab = 0; tab < UnitCalculator::QuantityCount; ++tab) {
            Child<QTabWidget>(&units, "SSTab1")->setCurrentIndex(tab);
            CheckFits(units, ("units-tab" + std::to_string(tab)).c_str());
        }
    }
    // The convert and cost windows are built for both unit systems, since their labels and
    // defaults differ between the two.
    for (int16_t system : {0, 1}) {
        auto app = NewProjectState(system);
        app->Doc.ProjFileName = "/p/a.QIL";
        frmConvert convert(*app, shell.services);
        CheckFits(convert, system == 0 ? "convert-english" : "convert-metric");
        frmVORNCost cost(*app, shell.services, nullptr);
        CheckFits(cost, system == 0 ? "cost-english" : "cost-metric");
        // reject() closes the cost dialog before its AppState goes out of scope.
        cost.reject();
    }
}

TEST(UnitCalculatorWindow, ConvertsWhileTypingAndWhenAnotherUnitIsChosen) {
    ScriptedShell shell;
    // With the history display on, the history later holds the form's loading line.
    shell.history.SetDisplayHistoryWin(1);
    frmUnits units(shell.services);
    EXPECT_EQ(units.windowTitle().toStdString(), "Unit Conversions");
    EXPECT_EQ(Child<QTabWidget>(&units, "SSTab1")->currentIndex(), 0);
    EXPECT_EQ(Text(&units, "Text9"), "0");
    EXPECT_EQ(Text(&units, "Text25"), "0");

    Child(&units, "txtLength")->setText(QStringLiteral("1"));
    // One inch typed gives 1/12 = 0.0833333333333333 in the feet box, to 15 significant digits.
    EXPECT_EQ(Text(&units, "Text8"), "0.0833333333333333");
    Child<QRadioButton>(&units, "Option2_1")->click();  // "ft": the typed 1 is now feet
    EXPECT_EQ(Text(&units, "txtLength"), "1");
    // The input box is left as it was, and one foot is converted again: 12 in, 30.48 cm, 0.3048 m.
    EXPECT_EQ(Text(&units, "Text7"), "12");
    EXPECT_EQ(Text(&units, "Text9"), "30.48");
    EXPECT_EQ(Text(&units, "Text10"), "0.3048");

    Child<QRadioButton>(&units, "Option5_4")->click();  // kips
    Child(&units, "txtLoad")->setText(QStringLiteral("1"));
    // One kip gives 4.44822048939322 in the read-only output box.
    EXPECT_EQ(Text(&units, "Text23"), "4.44822048939322");
    EXPECT_TRUE(Child(&units, "Text23")->isReadOnly());

    // Beyond a double: a clear text in the boxes, and the dialog goes on working.
    Child(&units, "txtStress")->setText(QStringLiteral("1e999"));
    EXPECT_EQ(Text(&units, "Text2"), "Too large");
    Child(&units, "txtStress")->setText(QStringLiteral("144"));
    // A valid value typed after the overflow fills the output box again.
    EXPECT_EQ(Text(&units, "Text2"), "144");
    EXPECT_NE(shell.history.Text().find("Loading Unit Conversion Form"), std::string::npos);
}

// A screen reader's choice of a unit converts again, as a click does.
TEST(UnitCalculatorWindow, AUnitChosenThroughTheAccessibleActionConvertsAgain) {
    ScriptedShell shell;
    frmUnits units(shell.services);
    units.show();
    Child(&units, "txtLength")->setText(QStringLiteral("1"));
    ToggleAccessibly(Child<QRadioButton>(&units, "Option2_1"));
    // The accessible toggle may act after the call returns, hence the eventual check.
    ASSERT_EVENTUALLY(Text(&units, "Text7") == "12");
    EXPECT_EQ(Text(&units, "Text9"), "30.48");
}

// The input box takes whatever is typed or pasted; its leading number is converted.
TEST(UnitCalculatorWindow, TakesAnyTextAndConvertsItsLeadingNumber) {
    struct Case {
        const char* typed;
        const char* inches;  // the "in" output for the typed value in inches
    };
    // Each case is typed with inches as the unit. "1,5" stops at the comma and gives 1, "1 2"
    // skips the space and gives 12, "&H1F" is read as hex 1F = 31, and "2.5e1x" gives 25 from its
    // leading number.
    const Case cases[] = {
        {"1,5", "1"}, {"abc", "0"}, {"12abc", "12"}, {"1 2", "12"}, {"-3", "-3"}, {"&H1F", "31"}, {"2.5e1x", "25"},
    };
    ScriptedShell shell;
    frmUnits units(shell.services);
    units.show();
    // Activates the window so that the key clicks reach the focused box.
    QApplication::setActiveWindow(&units);
    QLineEdit* length = Child(&units, "txtLength");
    for (const Case& c : cases) {
        length->setFocus();
        // Selecting everything first makes each case's keys replace the previous text.
        length->selectAll();
        QTest::keyClicks(length, QString::fromLatin1(c.typed));
        EXPECT_EQ(length->text().toStdString(), c.typed);
        EXPECT_EQ(Text(&units, "Text7"), c.inches) << c.typed;
    }
    length->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("abc1234"));
    // A paste goes through the same handling as typing: "abc1234" is kept as it is, and its lack
    // of a leading number gives 0.
    QTest::keyClick(length, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(&units, "txtLength"), "abc1234");
    EXPECT_EQ(Text(&units, "Text7"), "0");
}

TEST(UnitCalculatorWindow, SwitchingTabsSelectsTheNewInputAndKeepsEachTabsValues) {
    ScriptedShell shell;
    frmUnits units(shell.services);
    units.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&units));
    Child(&units, "txtLength")->setText(QStringLiteral("5"));
    auto* tabs = Child<QTabWidget>(&units, "SSTab1");
    Child(&units, "txtLoadGrad")->setText(QStringLiteral("2"));
    // Index 2 is the tab that holds txtLoadGrad. Switching to it focuses that box and selects its
    // "2".
    tabs->setCurrentIndex(2);
    QLineEdit* loadGrad = Child(&units, "txtLoadGrad");
    EXPECT_TRUE(loadGrad->hasFocus());
    EXPECT_EQ(loadGrad->selectedText().toStdString(), "2");
    tabs->setCurrentIndex(0);
    EXPECT_EQ(Text(&units, "txtLength"), "5");
    // The length tab kept its 5, and the inches output still shows 5.
    EXPECT_EQ(Text(&units, "Text7"), "5");

    // A click into the box that already has the focus selects its whole text again.
    QLineEdit* length = Child(&units, "txtLength");
    length->setFocus();
    length->setText(QStringLiteral("125"));
    QApplication::processEvents();  // whatever the focus change queued
    length->deselect();
    // Clicks near the left edge at half height. The selection is checked with qWaitFor for up to
    // 500 ms, since it may be applied after the click event.
    QTest::mouseClick(length, Qt::LeftButton, {}, QPoint(4, length->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return length->selectedText() == QStringLiteral("125"); }, 500));
}

TEST_F(MainWindowTest, FileConversionOpensOnlyForASavedProjectWithData) {
    Start();
    ASSERT_TRUE(window->MenuItem("mnuUtilItem", 2)->isEnabled());
    messages.Answer(MsgBox::ResultOK);
    // A new project is empty, so menu item 3 shows a box instead of opening the dialog.
    Trigger("mnuUtilItem", 3);  // the new project is empty
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Current file is empty");

    // Marked as having data but unsaved, the project gets the save request instead.
    app->Doc.ProjEmpty = FlagFalse;
    app->Doc.ProjSaved = FlagFalse;
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuUtilItem", 3);
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[1].text, "Save Current File before accessing this option");
}

TEST_F(MainWindowTest, FileConversionConvertsTheOpenProjectIntoItsOwnFolder) {
    PrepareSettings([](Settings& s) { s.ShowInputScreenOnLoad = 0; });
    Start();
    const std::string path = WriteProject("projects/Panel3.QIL", "Panel 3");
    ASSERT_TRUE(window->LoadProjFile(path));
    // The original width is kept, to prove the conversion changed it to 6.1.
    const float width = app->Doc.ProjectParms.General.EntryWidth;

    bool seen = false;
    // The queued check runs inside the dialog's modal loop. For an English project only the metric
    // target (Option1_1) is offered, and then Convert is pressed.
    QTimer::singleShot(0, [&] {
        auto* convert = qobject_cast<frmConvert*>(QApplication::activeModalWidget());
        ASSERT_NE(convert, nullptr);
        seen = true;
        EXPECT_FALSE(Child<QRadioButton>(convert, "Option1_0")->isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(convert, "Option1_1")->isChecked());
        EXPECT_TRUE(Child<QRadioButton>(convert, "Option2_0")->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(convert, "Option2_1")->isEnabled());
        Child<QPushButton>(convert, "Command2")->click();
    });
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuUtilItem", 3);
    ASSERT_TRUE(seen);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Conversion Completed: The conversion form will be closed");
    // The converted project is renamed with a "Metric_" prefix in its own folder, left unsaved,
    // and marked by "*" in the caption.
    EXPECT_EQ(app->Doc.ProjFileName, Path("projects/Metric_Panel3.QIL"));
    EXPECT_EQ(app->Doc.UnitSystem, 1);
    EXPECT_EQ(app->Doc.ProjSaved, FlagFalse);
    EXPECT_EQ(app->Doc.ProjectParms.General.EntryWidth, 6.1f);
    EXPECT_NE(width, 6.1f);
    EXPECT_EQ(Caption(), "DELK: " + Utilities::ShortenedProjectPath(app->Doc.ProjFileName) + "*");
}

// A metric design takes its cables by capacity whether or not the parameters dialog was opened
// (its opening sets that flag); the converted project is the same file either way, with no
// other box than the conversion's own, and it is the file delk-report --convert writes.
TEST_F(MainWindowTest, AProjectConvertsAlikeWhetherOrNotItsParametersWereOpened) {
    PrepareSettings([](Settings& s) { s.ShowInputScreenOnLoad = 0; });
    Start();
    // Each sample project is loaded twice, once plain and once after opening and cancelling the
    // parameters dialog. Both saved files must be equal, and they must also match the library
    // conversion and delk-report's output.
    for (const std::string name : {"metric", "only_cable"}) {
        const std::string source = Path("projects/" + name + ".qil");
        TestFiles::WriteBytes(source, TestFiles::ReadBytes(DELK_TEST_DATA "/reports/" + name + ".qil"));
        std::vector<std::string> converted;
        for (const bool parametersFirst : {false, true}) {
            ASSERT_TRUE(window->LoadProjFile(source)) << name;
            // The target is taken before converting, because the conversion changes UnitSystem.
            const int16_t target = Convert::OfferedTarget(app->Doc.UnitSystem);
            if (parametersFirst) {
                Trigger("mnuEditItem", 1);
                frmQUILParm* parameters = VisibleWindow<frmQUILParm>();
                ASSERT_NE(parameters, nullptr);
                parameters->findChild<QPushButton*>(QStringLiteral("Command1"))->click();  // Cancel
            }
            PressConvertWhenTheDialogOpens();
            // The number of boxes so far, so that exactly one new box, the completion message, can
            // be asserted.
            const std::size_t boxes = messages.Shown().size();
            messages.Answer(MsgBox::ResultOK);
            Trigger("mnuUtilItem", 3);
            ASSERT_EQ(app->Doc.UnitSystem, target) << name << parametersFirst;
            ASSERT_EQ(messages.Shown().size(), boxes + 1) << name << parametersFirst;
            EXPECT_EQ(messages.Shown().back().text, "Conversion Completed: The conversion form will be closed");
            const std::string saved = Path("projects/" + name + (parametersFirst ? ".opened.qil" : ".plain.qil"));
            // Queues the file name that the Save As dialog will return.
            dialogs.fileAnswers.push_back(QString::fromStdString(saved));
            Trigger("mnuFileItem", 3);  // Save As
            converted.push_back(TestFiles::ReadBytes(saved));
        }
        EXPECT_EQ(converted[0], converted[1]) << name << ": opening the parameters dialog changed the conversion";

        // Repeats the conversion without the window: FileOpen with default design values,
        // PressConvert to the offered target, then FileSave. The result must equal the window's
        // saved file.
        Document doc;
        ASSERT_TRUE(DELK::FileOpen(doc, source, DesignDefaults{}, app->Cat, app->Set.DefaultUnits,
                                   app->Set.DefaultSteelStrength, none_).ok);
        ASSERT_EQ(Convert::PressConvert(doc, Convert::OfferedTarget(doc.UnitSystem), app->Cat), Convert::CompletedMessage);
        const std::string report = Path("projects/" + name + ".report.qil");
        ASSERT_TRUE(DELK::FileSave(doc, report, none_).ok);
        EXPECT_EQ(TestFiles::ReadBytes(report), converted[0]) << name << ": not the file delk-report writes";

        // delk-report itself, on the settings file this program read.
        const std::string cli = Path("projects/" + name + ".cli.qil");
        const ReportRun run = RunReport({"--convert", "--save-as", QString::fromStdString(cli), QString::fromStdString(source)},
                                        Path("home"), Path("conf"));
        ASSERT_EQ(run.exitCode, 0) << name << ": " << run.err;
        EXPECT_EQ(run.err, "") << name;
        EXPECT_EQ(TestFiles::ReadBytes(cli), converted[0]) << name << ": delk-report converts otherwise";
    }
}

// The conversion takes an English cable's capacity from the user's cable list, which this
// project's cable diameter is only in: the window as delk-report does on the same settings file.
TEST_F(MainWindowTest, AProjectConvertsWithTheUsersCableListAsDelkReportDoes) {
    PrepareSettings([](Settings& s) { s.ShowInputScreenOnLoad = 0; });
    // Puts a 0.8 cable with capacity and UTS of 45 at index 2 of the English list. The project's
    // cable diameter is found only there.
    PrepareCatalogues([](Catalogues& c) {
        c.CableIndexENG = 2;
        c.CableDiamENG[2] = 0.8f;
        c.CableCapENG[2] = c.CableUTSENG[2] = 45;
    });
    Start();
    ASSERT_EQ(app->Cat.CableDiamENG[2], 0.8f);
    const std::string source = Path("projects/user_cable.qil");
    TestFiles::WriteBytes(source, TestFiles::ReadBytes(DELK_TEST_DATA "/settings/user_catalogues.qil"));
    ASSERT_TRUE(window->LoadProjFile(source));
    ASSERT_EQ(app->Doc.ProjectParms.SecEntry.CableDiamSecEntry, 0.8f);
    PressConvertWhenTheDialogOpens();
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuUtilItem", 3);
    ASSERT_EQ(app->Doc.UnitSystem, 1);
    // 45 tons typed in as kN: the built-in list has no 0.8 in cable and would leave it by diameter.
    EXPECT_EQ(app->Doc.ProjectParms.SecEntry.CableCapModeSecEntry, 1);
    // 400.3 kN is 45 tons at about 8.896 kN per ton.
    EXPECT_EQ(app->Doc.ProjectParms.SecEntry.CableCapacitySecEntry, 400.3f);
    const std::string saved = Path("projects/user_cable.window.qil");
    dialogs.fileAnswers.push_back(QString::fromStdString(saved));
    Trigger("mnuFileItem", 3);  // Save As
    const std::string converted = TestFiles::ReadBytes(saved);
    ASSERT_FALSE(converted.empty());

    const std::string cli = Path("projects/user_cable.cli.qil");
    const ReportRun run = RunReport({"--convert", "--save-as", QString::fromStdString(cli), QString::fromStdString(source)},
                                    Path("home"), Path("conf"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(TestFiles::ReadBytes(cli), converted) << "the window and delk-report convert otherwise";
    // Both outputs are also compared with a stored expected file.
    EXPECT_EQ(TestFiles::ReadBytes(DELK_TEST_DATA "/settings/user_catalogues.converted.qil"), converted);
}

// File Conversion followed by the cost dialog: the cost inputs came over in metric units, the
// labels say so, and Results prices per metre and per tonne.
TEST_F(MainWindowTest, AConvertedProjectsCostDialogSpeaksItsNewUnits) {
    PrepareSettings([](Settings& s) { s.ShowInputScreenOnLoad = 0; });
    Start();
    const std::string source = Path("projects/english_default.qil");
    TestFiles::WriteBytes(source, TestFiles::ReadBytes(DELK_TEST_DATA "/params/english_default.qil"));
    ASSERT_TRUE(window->LoadProjFile(source));
    PressConvertWhenTheDialogOpens();
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuUtilItem", 3);
    ASSERT_EQ(app->Doc.UnitSystem, 1);

    window->mnuEditItem_Click(2);
    auto* cost = window->findChild<frmVORNCost*>();
    ASSERT_NE(cost, nullptr);
    // Each row gives a cost-box index, the text of the label whose buddy is that box, and the
    // value carried over from the converted project.
    const struct {
        int box;
        const char* label;
        const char* text;
    } boxes[] = {
        {Cost::txtRowSpacing, "Spacing between rows (m)", "1.2"},
        {Cost::txtAdvanceShift, "Input: Advance per shift (m)", "91.4"},
        {Cost::txtAdvanceRate, "Clean production advance rate (tn/m)", "11.9"},
        {Cost::txtCleanProduction, "Input: Clean production per shift (tn)", "1088.6"},
    };
    for (const auto& b : boxes) {
        QLineEdit* box = cost->Box(b.box);
        EXPECT_EQ(box->text().toStdString(), b.text) << b.label;
        QString label;
        // The label is found through its buddy link, which is also how the label is tied to its
        // box.
        for (const QLabel* l : cost->findChildren<QLabel*>())
            if (l->buddy() == box) label = l->text();
        EXPECT_EQ(label.toStdString(), b.label);
    }
    // The calculated boxes are derived from the converted inputs and are not typed.
    EXPECT_EQ(Text(cost, "txtAdvanceShiftCalc"), "90");
    EXPECT_EQ(Text(cost, "txtCleanProductionCalc"), "1071");

    const std::string shown = ShownCostPage(cost);
    // After conversion the output table prices per metre ($/m) and per tonne ($/tn).
    EXPECT_NE(shown.find("OUTPUT TABLE               $/Bolt       $/m   $/shift      $/tn\n"
                         "Consumables Cost:            5.72     19.08   1717.00      1.60\n"),
              std::string::npos)
        << shown;
    Child<QPushButton>(cost, "Command1")->click();
}

TEST(FileConversionWindow, CancelChangesNothing) {
    auto app = NewProjectState(1);
    app->Doc.ProjFileName = "/p/a.QIL";
    // A full copy of the Document, so that Cancel can be shown to change no parameter.
    const Document before = app->Doc;
    ScriptedShell shell;
    frmConvert convert(*app, shell.services);
    // For a metric project only Option1_0 is offered and checked, the mirror of the English case.
    EXPECT_FALSE(Child<QRadioButton>(&convert, "Option1_1")->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>(&convert, "Option1_0")->isChecked());
    Child<QPushButton>(&convert, "Command1")->click();
    EXPECT_EQ(app->Doc.ProjectParms, before.ProjectParms);
    EXPECT_EQ(app->Doc.ProjFileName, "/p/a.QIL");
    EXPECT_EQ(app->Doc.UnitSystem, 1);
    // Cancel leaves ConvertFileOption at 0 and shows no box.
    EXPECT_EQ(app->ConvertFileOption, 0);
    EXPECT_TRUE(shell.boxes.Shown().empty());
}

TEST(FileConversionWindow, AFailedConversionSaysSoClosesAndLeavesTheProjectAsItWas) {
    auto app = NewProjectState(1);
    app->Doc.ProjFileName = "/p/a.QIL";
    app->Doc.ProjSaved = FlagTrue;
    // Converting 3e38 metres to feet gives about 9.8e38, more than the largest float (about
    // 3.4e38).
    app->Doc.ProjectParms.General.DepthofCover = 3e38f;  // beyond a float in feet
    const Document before = app->Doc;
    ScriptedShell shell;
    frmConvert convert(*app, shell.services);
    convert.show();
    shell.boxes.Answer(MsgBox::ResultOK);
    Child<QPushButton>(&convert, "Command2")->click();
    ASSERT_EQ(shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(shell.boxes.Shown()[0].text, "Error in the Conversion Procedure. Call technical support");
    EXPECT_EQ(shell.boxes.Shown()[0].style, MsgBox::OKOnly);
    // After the OK-only error box the dialog closes itself. The project keeps its parameters,
    // name, unit system and saved flag.
    EXPECT_FALSE(convert.isVisible());
    EXPECT_EQ(app->Doc.ProjectParms, before.ProjectParms);
    EXPECT_EQ(app->Doc.ProjFileName, "/p/a.QIL");
    EXPECT_EQ(app->Doc.UnitSystem, 1);
    EXPECT_EQ(app->Doc.ProjSaved, FlagTrue);
}

TEST(CostWindow, ShowsTheCalculatedBoxesAndFollowsTyping) {
    auto app = NewProjectState(1);
    ScriptedShell shell;
    frmVORNCost cost(*app, shell.services, nullptr);
    EXPECT_EQ(cost.windowTitle().toStdString(), "Cost Parameters");
    EXPECT_EQ(Text(&cost, "txtRowSpacing"), "1.2");
    EXPECT_EQ(Text(&cost, "txtAdvanceShiftCalc"), "90");
    // In a new metric project, advance 90 and production 1080 are calculated values.
    EXPECT_EQ(Text(&cost, "txtCleanProductionCalc"), "1080");
    EXPECT_TRUE(Child(&cost, "txtAdvanceShiftCalc")->isReadOnly());

    cost.Box(Cost::txtnBoltsRow)->setText(QStringLiteral("5"));
    // With 5 bolts per row the advance becomes 72 and the production 864. The ratio stays 12, as
    // in 1080/90.
    EXPECT_EQ(Text(&cost, "txtAdvanceShiftCalc"), "72");
    EXPECT_EQ(Text(&cost, "txtCleanProductionCalc"), "864");
    Child<QCheckBox>(&cost, "chkAdvance")->click();  // cleared: the typed advance of 100 counts
    // With the box cleared, the typed advance of 100 is used instead: 100 × 12 = 1200.
    EXPECT_EQ(Text(&cost, "txtCleanProductionCalc"), "1200");
    // InputFormOpen is -1 while the cost dialog exists; Cancel sets it back to 0.
    EXPECT_EQ(app->Doc.InputFormOpen, -1);
}

TEST(CostWindow, ARefusedBoxKeepsTheDialogOpenWithTheFocusInIt) {
    auto app = NewProjectState(0);
    ScriptedShell shell;
    bool closed = false;
    frmVORNCost cost(*app, shell.services, nullptr);
    // Closed is watched so the test can show that a refused OK does not close the dialog.
    QObject::connect(&cost, &frmVORNCost::Closed, [&] { closed = true; });
    cost.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cost));
    // The focus starts in the first box of the first frame.
    EXPECT_TRUE(cost.Box(Cost::txtBoltCost)->hasFocus());

    // -1 hours is refused at OK: one OK-only box, the focus back in the refused box, and the
    // dialog still open.
    cost.Box(Cost::txtHoursShift)->setText(QStringLiteral("-1"));
    shell.boxes.Answer(MsgBox::ResultOK);
    Child<QPushButton>(&cost, "Command2")->click();
    ASSERT_EQ(shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(shell.boxes.Shown()[0].text, "Invalid hours per shift");
    EXPECT_EQ(shell.boxes.Shown()[0].style, MsgBox::OKOnly);
    EXPECT_TRUE(cost.Box(Cost::txtHoursShift)->hasFocus());
    EXPECT_TRUE(cost.isVisible());
    EXPECT_FALSE(closed);

    cost.Box(Cost::txtBoltCost)->setText(QStringLiteral("-1"));
    shell.boxes.Answer(MsgBox::ResultOK);
    // Results checks the boxes too, and puts the focus in the one it refuses.
    Child<QPushButton>(&cost, "cmdresults")->click();
    ASSERT_EQ(shell.boxes.Shown().size(), 2u);
    EXPECT_EQ(shell.boxes.Shown()[1].text, "Invalid cost per bolt");
    EXPECT_TRUE(cost.Box(Cost::txtBoltCost)->hasFocus());
    // Zero unexpected boxes means every box shown had a queued answer.
    EXPECT_EQ(shell.boxes.UnexpectedCount(), 0);
}

TEST(CostWindow, ResultsThenCancelLeavesTheProjectUnchanged) {
    auto app = NewProjectState(0);
    app->Doc.ProjSaved = FlagTrue;
    const ProjectRecord before = app->Doc.ProjectParms;
    ScriptedShell shell;
    shell.history.SetDisplayHistoryWin(1);
    std::string shownPage;
    // The callback stands in for showing the results page; it takes page 1 of OutBuf as the page
    // is built.
    frmVORNCost cost(*app, shell.services, [&] { shownPage = app->Doc.OutBuf[1]; });
    cost.Box(Cost::txtBoltCost)->setText(QStringLiteral("4"));
    Child<QPushButton>(&cost, "cmdresults")->click();
    // rfind with position 0 is a starts-with check; the stored page uses CRLF line ends.
    EXPECT_EQ(shownPage.rfind("[VORN COST CALCULATIONS]\r\n", 0), 0u);
    // Results writes the typed values into WorkParms; ProjectParms changes only on OK.
    EXPECT_EQ(app->Doc.WorkParms.Cost.BoltCost, 4.0f);
    EXPECT_EQ(app->Doc.MaxOutPage, 1);
    EXPECT_EQ(app->Doc.InputKind, InputKindCost);

    Child<QPushButton>(&cost, "Command1")->click();
    // Cancel after Results restores ProjectParms, keeps the saved flag, and logs that the
    // parameters were not modified.
    EXPECT_EQ(app->Doc.ProjectParms, before);
    EXPECT_EQ(app->Doc.ProjSaved, FlagTrue);
    EXPECT_EQ(app->Doc.InputFormOpen, 0);
    EXPECT_NE(shell.history.Text().find("Project Parameters Not Modified"), std::string::npos);
}

TEST_F(MainWindowTest, CostDialogDisablesTheMainWindowUntilOKCommits) {
    Start();
    app->Doc.ProjSaved = FlagTrue;
    // The cost dialog opens without a modal loop, so the test can go on at once. It disables the
    // main window until it closes.
    window->mnuEditItem_Click(2);
    auto* cost = window->findChild<frmVORNCost*>();
    ASSERT_NE(cost, nullptr);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(cost->isEnabled());
    EXPECT_TRUE(cost->isVisible());
    cost->Box(Cost::txtnOperShift)->setText(QStringLiteral("3"));
    Child<QPushButton>(cost, "Command2")->click();
    EXPECT_TRUE(window->isEnabled());
    // OK commits the typed value to ProjectParms and marks the project unsaved and as having data.
    EXPECT_EQ(app->Doc.ProjectParms.Cost.nOperShift, 3.0f);
    EXPECT_EQ(app->Doc.ProjSaved, FlagFalse);
    EXPECT_EQ(app->Doc.ProjHasData, FlagTrue);
}

TEST_F(MainWindowTest, CostResultsShowTheCostPageOverTheDialog) {
    Start();
    window->mnuEditItem_Click(2);
    auto* cost = window->findChild<frmVORNCost*>();
    ASSERT_NE(cost, nullptr);
    // A second request while the dialog is open creates no second dialog.
    window->mnuEditItem_Click(2);  // one input dialog at a time
    EXPECT_EQ(window->findChildren<frmVORNCost*>().size(), 1);

    const std::string shown = ShownCostPage(cost);
    // The shown page has LF line ends, while the stored buffer in
    // ResultsThenCancelLeavesTheProjectUnchanged has CRLF.
    EXPECT_EQ(shown.rfind("[VORN COST CALCULATIONS]\n", 0), 0u);
    EXPECT_NE(shown.find("TOTAL COST:                  9.22      9.22   2766.17      2.31"), std::string::npos);
    Child<QPushButton>(cost, "Command1")->click();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(app->Doc.InputFormOpen, 0);
}

namespace {

// The names of the controls the Tab key walks through from the focused one, once round.
std::vector<std::string> TabWalk(QWidget& window, int steps) {
    // Records the focused widget's name before each Tab. With no focused widget the Tab goes to
    // the window, and "(none)" is recorded.
    std::vector<std::string> names;
    for (int i = 0; i < steps; ++i) {
        QWidget* focus = QApplication::focusWidget();
        names.push_back(focus ? focus->objectName().toStdString() : std::string("(none)"));
        QTest::keyClick(focus ? focus : &window, Qt::Key_Tab);
    }
    return names;
}

}  // namespace

TEST(CostWindow, TheTabKeyWalksTheFramesInTheirOrderThenTheButtons) {
    auto app = NewProjectState(0);
    ScriptedShell shell;
    frmVORNCost cost(*app, shell.services, nullptr);
    cost.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cost));
    // The last name repeats the first, proving that Tab wraps round once every stop has been
    // visited.
    const std::vector<std::string> expected{
        "txtBoltCost", "txtPlateCost", "txtResinCost", "txtBitCost", "txtHeaderCost", "txtStrapCost",
        "txtMaintainHrs", "txtMaintainCost", "txtTranspCost", "txtCapitalCost", "txtYearsDepr",
        "txtnOperShift", "txtTotalLabor", "txtHoursShift", "txtnboltsShift", "txtnBoltsRow", "txtRowSpacing",
        "txtAdvanceRate", "txtAdvanceShiftCalc", "txtAdvanceShift", "chkAdvance", "txtCleanProductionCalc",
        "txtCleanProduction", "chkProduction", "txtShiftsWeek", "txtWeeksYear", "cmdresults", "Command5",
        "Command3", "Command1", "Command2", "txtBoltCost"};
    EXPECT_EQ(TabWalk(cost, static_cast<int>(expected.size())), expected);
    cost.reject();
}

TEST(UnitCalculatorWindow, TheTabKeyWalksTheShownTabThenHelpAndOK) {
    ScriptedShell shell;
    frmUnits units(shell.services);
    units.show();
    // Only the chosen button of each option group is a Tab stop. The tab bar comes after OK, and
    // then the walk wraps to txtLength.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&units));
    // Of a group of option buttons only the chosen one is a stop; the arrow keys reach the others.
    const std::vector<std::string> expected{"txtLength", "Option2_0", "Text7", "Text8", "Text9", "Text10",
                                            "Command3", "Command1", "qt_tabwidget_tabbar", "txtLength"};
    EXPECT_EQ(TabWalk(units, static_cast<int>(expected.size())), expected);
    // Index 3 is the stress tab. This walk stops at Command3 and does not check the wrap.
    Child<QTabWidget>(&units, "SSTab1")->setCurrentIndex(3);
    const std::vector<std::string> stress{"txtStress", "Option1_0", "Text2", "Text3", "Text4", "Text5", "Text6",
                                          "Command3"};
    EXPECT_EQ(TabWalk(units, static_cast<int>(stress.size())), stress);

    // The arrow keys choose another unit of the group, and the outputs follow.
    Child(&units, "txtStress")->setText(QStringLiteral("1"));
    Child<QRadioButton>(&units, "Option1_0")->setFocus();
    // Down moves the choice from Option1_0 to Option1_1, and the outputs are converted again, so
    // Text2 shows 1000 for the 1 typed in.
    QTest::keyClick(Child<QRadioButton>(&units, "Option1_0"), Qt::Key_Down);
    EXPECT_TRUE(Child<QRadioButton>(&units, "Option1_1")->isChecked());
    EXPECT_EQ(Text(&units, "Text2"), "1000");
}
