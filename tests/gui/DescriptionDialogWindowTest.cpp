// The project description dialog, opened from the main window's Input menu and toolbar and
// driven by keystrokes and clicks: what OK, Next Form, Cancel and the close box store, the
// locked unit choices, the length limit and the re-flow of what was typed.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>

#include "input/frmQUILParm.h"
#include "input/frmVORNDesc.h"
#include "MainWindowTestSupport.h"

namespace {

// The fixture builds on MainWindowTest, which supplies window, app, messages, Start, Trigger and
// Caption. The dialog is always reached through the main window, never built directly.
class DescriptionDialogTest : public MainWindowTest {
protected:
    // Opens the dialog through Input, Project Description, lets Drive act on it while it is
    // modal, and returns once it has closed.
    void RunDialog(const std::function<void(frmVORNDesc&)>& drive, const char* via = "menu") {
        // The single shot is queued before the trigger because the dialog runs modally inside it,
        // and the shot then finds the dialog as the active modal widget. A failed ASSERT only
        // returns from the lambda, so driven stays false and the check after the trigger reports
        // it.
        bool driven = false;
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog = qobject_cast<frmVORNDesc*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            driven = true;
            drive(*dialog);
            // If the driving code left the dialog open, it is rejected here so the trigger returns
            // and the test cannot hang.
            if (dialog->isVisible()) dialog->reject();
        });
        // "toolbar" triggers the Toolbar1_4 action. Any other value uses item 0 of mnuEditItem.
        if (std::string(via) == "toolbar")
            window->findChild<QAction*>(QStringLiteral("Toolbar1_4"))->trigger();
        else
            Trigger("mnuEditItem", 0);
        EXPECT_TRUE(driven);
    }

    template <typename T>
    static T* Child(QWidget& w, const char* name) {
        T* child = w.findChild<T*>(QString::fromLatin1(name));
        // A missing child is reported under its name, so a renamed control shows up directly in
        // the failure.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Clicks near the left end, on a check box's or option button's indicator, which every
    // style counts as the button (a short caption may end before the middle of the button).
    static void Click(QWidget& w, const char* name) {
        QAbstractButton* button = Child<QAbstractButton>(w, name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
    }
};

}  // namespace

TEST_F(DescriptionDialogTest, TypedTitleDescriptionAndMetricUnitsStartANewMetricProject) {
    Start();
    LogHistory();
    RunDialog([](frmVORNDesc& d) {
        EXPECT_EQ(d.windowTitle(), "Project Description");
        QTest::keyClicks(Child<QLineEdit>(d, "Text1"), "Mains panel 4");
        auto* text2 = Child<QPlainTextEdit>(d, "Text2");
        text2->setFocus();
        QTest::keyClicks(text2, "First line");
        QTest::keyClick(text2, Qt::Key_Return);
        QTest::keyClicks(text2, "Second line");
        Click(d, "Option1_1");
        EXPECT_TRUE(Child<QCheckBox>(d, "Check1")->isEnabled());
        // Choosing metric enables Check1 but does not tick it. The click that follows is what sets
        // UseAUSTable.
        EXPECT_FALSE(Child<QCheckBox>(d, "Check1")->isChecked());
        Click(d, "Check1");
        Click(d, "Command2");
    });
    const Document& doc = app->Doc;
    // OK on a metric choice starts a new project: the file name becomes Untitled and the depth of
    // cover takes the metric default.
    EXPECT_EQ(doc.UnitSystem, 1);
    EXPECT_EQ(doc.UseAUSTable, 1);
    EXPECT_EQ(doc.ProjFileName, "Untitled");
    EXPECT_FLOAT_EQ(doc.ProjectParms.General.DepthofCover, app->Defaults.DefaultMETDepthofCover);
    EXPECT_EQ(doc.ProjTitle, "Mains panel 4");
    EXPECT_EQ(doc.ProjDescription, "First line\r\nSecond line");
    EXPECT_EQ(doc.ProjSaved, FlagFalse);
    EXPECT_EQ(doc.ProjHasData, FlagTrue);
    const std::string& log = app->HistoryText.Text();
    // The new-project line sits between the two dialog lines: "Editing" is logged before it and
    // "Modified" after it.
    const std::size_t newProject = log.find("File initialized. Use Edit-Project Parameters to enter data");
    EXPECT_NE(newProject, std::string::npos);
    EXPECT_LT(log.find("Editing Project Description"), newProject);
    EXPECT_GT(log.find("Project Description Modified"), newProject);
    EXPECT_EQ(Caption(), "DELK: Untitled*");
}

TEST_F(DescriptionDialogTest, ALongTypedLineIsReflowedIntoTheInputEcho) {
    Start();
    // A 76-character line of 45 a's, a space and 30 b's is expected to be split at the space by
    // the re-flow.
    const std::string first(45, 'a'), second(30, 'b');
    RunDialog([&](frmVORNDesc& d) {
        auto* text2 = Child<QPlainTextEdit>(d, "Text2");
        text2->setFocus();
        QTest::keyClicks(text2, QString::fromStdString(first + " " + second));
        QTest::keyClick(text2, Qt::Key_Return);
        QTest::keyClick(text2, Qt::Key_Return);  // a blank line, dropped by the re-flow
        QTest::keyClicks(text2, "end");
        Click(d, "Command2");
    });
    // Until the output is built, the description is stored exactly as typed, blank line included,
    // with \r\n line ends.
    EXPECT_EQ(app->Doc.ProjDescription, first + " " + second + "\r\n\r\nend");
    // Building output buffer 0 re-flows the description. It drops the blank line, breaks after the
    // space, and writes the re-flowed text back into ProjDescription, as the last check shows.
    window->LoadOutBuf0(0);
    EXPECT_TRUE(Contains(app->Doc.OutBuf[0], "[PROJECT DESCRIPTION]\r\n" + first + " \r\n" + second + "\r\nend\r\n"));
    EXPECT_EQ(app->Doc.ProjDescription, first + " \r\n" + second + "\r\nend");
}

TEST_F(DescriptionDialogTest, CancelEscapeAndTheCloseBoxStoreNothing) {
    const std::pair<const char*, std::function<void(frmVORNDesc&)>> closings[] = {
        {"Cancel", [](frmVORNDesc& d) { Click(d, "Command1"); }},
        {"Escape", [](frmVORNDesc& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](frmVORNDesc& d) { d.close(); }},
    };
    Start();
    LogHistory();
    // The stored title and description give each closing something to leave unchanged.
    app->Doc.ProjTitle = "Kept";
    app->Doc.ProjDescription = "Kept\r\ntoo";
    // All three closings run on the one started project, so each one is also checked against what
    // the one before it left.
    for (const auto& [name, closeIt] : closings) {
        SCOPED_TRACE(name);
        RunDialog([&](frmVORNDesc& d) {
            // The stored \r\n is shown as \n in the edit box.
            EXPECT_EQ(Child<QPlainTextEdit>(d, "Text2")->toPlainText(), "Kept\ntoo");
            QTest::keyClicks(Child<QLineEdit>(d, "Text1"), " changed");
            Click(d, "Option1_1");
            closeIt(d);
        });
        EXPECT_EQ(app->Doc.ProjTitle, "Kept");
        EXPECT_EQ(app->Doc.ProjDescription, "Kept\r\ntoo");
        // Option1_1 was clicked before closing, but the unit system stays 0 and the project stays
        // saved and without data.
        EXPECT_EQ(app->Doc.UnitSystem, 0);
        EXPECT_EQ(app->Doc.ProjSaved, FlagTrue);
        EXPECT_EQ(app->Doc.ProjHasData, FlagFalse);
        EXPECT_TRUE(Contains(app->HistoryText.Text(), "Project Description Not Modified\r\n"));
    }
}

TEST_F(DescriptionDialogTest, AfterOKTheUnitChoicesAreLockedEvenWithoutEdits) {
    Start();
    RunDialog([](frmVORNDesc& d) {
        // Before any OK, all four unit options are enabled. Check1 is disabled while the English
        // choice is in force.
        for (const char* name : {"Option1_0", "Option1_1", "Option2_0", "Option2_1"})
            EXPECT_TRUE(Child<QRadioButton>(d, name)->isEnabled()) << name;
        EXPECT_FALSE(Child<QCheckBox>(d, "Check1")->isEnabled());  // English
        QTest::keyClick(&d, Qt::Key_Return);  // OK is the default button
    }, "toolbar");
    EXPECT_EQ(app->Doc.ProjSaved, FlagFalse);
    EXPECT_EQ(app->Doc.ProjHasData, FlagTrue);
    // On reopening after an OK that changed nothing, only the chosen option in each pair stays
    // enabled.
    RunDialog([](frmVORNDesc& d) {
        EXPECT_TRUE(Child<QRadioButton>(d, "Option1_0")->isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(d, "Option1_0")->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(d, "Option1_1")->isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(d, "Option2_0")->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(d, "Option2_1")->isEnabled());
        Click(d, "Command1");
    });
}

TEST_F(DescriptionDialogTest, FeetUnticksAndDisablesTheAustralianTable) {
    Start();
    // The project starts as metric with the Australian table on, so a switch to feet has something
    // to undo.
    app->Doc.UnitSystem = 1;
    app->Doc.UseAUSTable = 1;
    RunDialog([](frmVORNDesc& d) {
        auto* check1 = Child<QCheckBox>(d, "Check1");
        EXPECT_TRUE(check1->isEnabled());
        EXPECT_TRUE(check1->isChecked());
        Click(d, "Option1_0");
        EXPECT_FALSE(check1->isEnabled());
        EXPECT_FALSE(check1->isChecked());
        Click(d, "Option1_1");
        EXPECT_TRUE(check1->isEnabled());
        // Going back to metric enables Check1 again but does not re-tick it, so UseAUSTable is
        // stored as 0.
        EXPECT_FALSE(check1->isChecked());
        Click(d, "Command4");  // Next Form stores as OK does
    });
    EXPECT_EQ(app->Doc.UnitSystem, 1);
    EXPECT_EQ(app->Doc.UseAUSTable, 0);
    EXPECT_EQ(app->Doc.ProjHasData, FlagTrue);
}

TEST_F(DescriptionDialogTest, ThePasteStopsAtTheLengthLimitAndAShortOneGoesInWhole) {
    Start();
    RunDialog([](frmVORNDesc& d) {
        auto* text2 = Child<QPlainTextEdit>(d, "Text2");
        text2->setFocus();
        QTest::keyClicks(text2, "ab");
        QApplication::clipboard()->setText(QString(300000, QLatin1Char('p')));
        text2->paste();
        // After "ab", the 300000 pasted characters are cut to 998, for a total of 1000 characters,
        // the limit.
        EXPECT_EQ(text2->toPlainText(), "ab" + QString(998, QLatin1Char('p')));
        QTest::keyClicks(text2, "zz");  // nothing more fits
        EXPECT_EQ(text2->toPlainText().size(), 1000);
        // Everything is selected so that the next paste replaces the text instead of being refused
        // at the limit.
        text2->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("short\nand sweet"));
        text2->paste();
        EXPECT_EQ(text2->toPlainText(), "short\nand sweet");
        Click(d, "Command2");
    });
    // The pasted \n is stored as \r\n.
    EXPECT_EQ(app->Doc.ProjDescription, "short\r\nand sweet");
}

TEST_F(DescriptionDialogTest, FitsTheScreen) {
    Start();
    // A realistic title and two-line description give the layout text to fit.
    app->Doc.ProjTitle = "Longwall mains, panel 4 to 6";
    app->Doc.ProjDescription = "Two-entry gateroad under 400 ft of cover.\r\nRoof: shale over coal.";
    RunDialog([](frmVORNDesc& d) {
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 700);
        for (const char* name : {"Option2_1", "Check1", "Command4"}) {
            auto* b = Child<QAbstractButton>(d, name);
            // Each of these buttons must be at least as wide as its size hint, so its caption is
            // not cut off.
            EXPECT_GE(b->width(), b->sizeHint().width()) << name;
        }
        // A screenshot is saved only when DELK_SCREENSHOT_DIR is set.
        if (const char* folder = std::getenv("DELK_SCREENSHOT_DIR"))
            d.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/description.png"));
        Click(d, "Command1");
    });
}

TEST_F(DescriptionDialogTest, APastedTitleStaysOneLine) {
    Start();
    RunDialog([](frmVORNDesc& d) {
        auto* text1 = Child<QLineEdit>(d, "Text1");
        text1->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("Mains\r\npanel 4\nend"));
        text1->paste();
        // Each pasted line break, whether \r\n or \n, becomes a single space.
        EXPECT_EQ(text1->text(), "Mains panel 4 end");
        Click(d, "Command2");
    });
    EXPECT_EQ(app->Doc.ProjTitle, "Mains panel 4 end");
}

TEST_F(DescriptionDialogTest, HelpShowsTheHintAndLeavesTheDialogOpen) {
    Start();
    // The scripted answer closes the hint box, so the dialog can be checked while it is still
    // open.
    messages.Answer(MsgBox::ResultOK);
    RunDialog([](frmVORNDesc& d) {
        Click(d, "Command3");
        EXPECT_TRUE(d.isVisible());
        Click(d, "Command1");
    });
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_TRUE(Contains(messages.Shown()[0].text, "F1"));
}

TEST_F(DescriptionDialogTest, NextFormOpensTheParametersDialogOnTheNewMetricProject) {
    Start();
    RunDialog([](frmVORNDesc& d) {
        Click(d, "Option1_1");
        Click(d, "Command4");
    });
    frmQUILParm* parameters = nullptr;
    // The parameters dialog is found among the visible top-level widgets, not as a child of the
    // main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmQUILParm*>(w); p && p->isVisible()) parameters = p;
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(app->Doc.UnitSystem, 1);
    // The field shows the depth of cover of the new metric project that Next Form just stored.
    EXPECT_EQ(parameters->findChild<QLineEdit*>(QStringLiteral("txtDepthofCover"))->text(), "150");
    parameters->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Once Command1 closes the parameters dialog, the main window must accept input again.
    EXPECT_TRUE(window->isEnabled());
}
