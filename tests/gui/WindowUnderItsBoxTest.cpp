// A window under its own message box (a real one, running its own event loop on the stack of the
// handler that showed it): a screen reader's press or toggle on the window does what a mouse
// click does, nothing, and a close asked by code is done once the box is answered, never under it.
#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "Eventually.h"
#include "ModalDriver.h"
#include "ResultsTestSupport.h"
#include "VisibleWindow.h"
#include "graph/frmGraphOpt.h"
#include "input/frmQUILParm.h"
#include "ScreenReader.h"
#include "tools/frmUnits.h"
#include "services/QtMessageService.h"

namespace {

// Presses a menu command as a screen reader does, through its menu's accessible interface; false
// when the command is in no menu.
bool PressMenuItem(QAction* command) {
    for (QObject* owner : command->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(owner);
        QAccessibleInterface* face = menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
        for (int i = 0; face && i < face->childCount(); ++i) {
            QAccessibleInterface* item = face->child(i);
            if (!item || item->object() != command || !item->actionInterface()) continue;
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return true;
        }
    }
    return false;
}

// What is done to the window while its box is open.
enum class Underneath { PressedAccessibly, ToggledAccessibly, ClosedByCode };

const char* Name(Underneath how) {
    switch (how) {
    case Underneath::PressedAccessibly: return "pressed accessibly";
    case Underneath::ToggledAccessibly: return "toggled accessibly";
    case Underneath::ClosedByCode: break;
    }
    return "closed by code";
}

// Does How to Control of Owner, or closes Owner.
void ActUnderneath(QWidget* owner, const char* control, Underneath how) {
    if (how == Underneath::ClosedByCode) {
        owner->close();
        return;
    }
    auto* button = owner->findChild<QAbstractButton*>(QString::fromLatin1(control));
    ASSERT_NE(button, nullptr) << control;
    if (how == Underneath::PressedAccessibly) PressAccessibly(button);
    else ToggleAccessibly(button);
}

class WindowUnderItsBoxTest : public ResultsWindowTest {
protected:
    void StartWithRealBoxes() {
        app = std::make_unique<AppState>();
        window = StartProgram(*app, boxes, dialogs, options);
        ASSERT_NE(window, nullptr);
    }

    // Clicks Opener of Owner, which shows a box; while the box is open, Control of Owner is pressed
    // or toggled through the accessibility interface, or Owner closed by code. Past the time a press takes
    // to click, Look runs, still inside the box's loop; then the box is answered. Returns the
    // box's text.
    QString UnderTheBox(QWidget* owner, const char* opener, const char* control, Underneath how, const std::function<void()>& look) {
        EXPECT_TRUE(QTest::qWaitFor([owner] { return QApplication::activeWindow() == owner; }))
            << "the box is to be the window's own";
        QString shown;
        WhenModalShown<QMessageBox>([&](QMessageBox& box) {
            shown = box.text();
            ActUnderneath(owner, control, how);
            QTimer::singleShot(300, &box, [&look, &box] {
                look();
                box.buttons().constFirst()->click();
            });
        });
        owner->findChild<QAbstractButton*>(QString::fromLatin1(opener))->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return shown;
    }

    QtMessageService boxes;
};

}  // namespace

// The results window's Help and View Plots boxes, with OK pressed or the window closed under them.
TEST_F(WindowUnderItsBoxTest, TheResultsWindowStaysUntilItsBoxIsAnswered) {
    for (const char* opener : {"Command8", "Command9"}) {
        for (const Underneath how : {Underneath::PressedAccessibly, Underneath::ClosedByCode}) {
            SCOPED_TRACE(std::string(opener) + ", " + Name(how));
            StartWithRealBoxes();
            QPointer<frmResTxtPlt> results = OpenResults();
            bool openUnderTheBox = false;
            const QString box =
                UnderTheBox(results, opener, "Command1", how, [&] { openUnderTheBox = results && results->isVisible(); });
            EXPECT_FALSE(box.isEmpty());
            EXPECT_TRUE(openUnderTheBox);
            if (how == Underneath::PressedAccessibly) {
                ASSERT_NE(results, nullptr);
                EXPECT_TRUE(results->isVisible()) << "a press on a window under a box does nothing";
                EXPECT_FALSE(window->isEnabled());
            } else {
                EXPECT_EQ(results, nullptr) << "closed once its box was answered";
                EXPECT_TRUE(window->isEnabled());
            }
            window->close();
            window.reset();
        }
    }
}

// The parameters dialog's range box, with Cancel pressed, a check box toggled or the dialog closed
// under it.
TEST_F(WindowUnderItsBoxTest, TheParametersDialogStaysUntilItsRangeBoxIsAnswered) {
    const std::string project = Path("projects/english_default.QIL");
    std::filesystem::copy_file(std::string(DELK_TEST_DATA) + "/params/english_default.qil", project);
    const struct {
        Underneath how;
        const char* control;
    } cases[] = {
        {Underneath::PressedAccessibly, "Command1"},  // Cancel
        {Underneath::ToggledAccessibly, "chkCMRRManual"},
        {Underneath::ClosedByCode, nullptr},
    };
    for (const auto& [how, control] : cases) {
        SCOPED_TRACE(Name(how));
        StartWithRealBoxes();
        window->LoadProjFile(project);
        QPointer<frmQUILParm> dialog = VisibleWindow<frmQUILParm>();
        ASSERT_NE(dialog, nullptr);
        auto* depth = dialog->findChild<QLineEdit*>(QStringLiteral("txtDepthofCover"));
        depth->selectAll();
        QTest::keyClick(depth, Qt::Key_Delete);
        QTest::keyClicks(depth, QStringLiteral("0"));
        auto* manual = dialog->findChild<QAbstractButton*>(QStringLiteral("chkCMRRManual"));
        ASSERT_TRUE(manual && manual->isEnabled());
        const bool manualChecked = manual->isChecked();
        bool openUnderTheBox = false;
        const QString box = UnderTheBox(dialog, "cmdresults", control, how, [&] {
            openUnderTheBox = dialog && dialog->isVisible() && app->Doc.InputFormOpen != 0;
        });
        EXPECT_EQ(box.toStdString(), "Invalid depth of cover");
        EXPECT_TRUE(openUnderTheBox);
        if (how != Underneath::ClosedByCode) {
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isVisible()) << "a press or toggle on a window under a box does nothing";
            EXPECT_EQ(manual->isChecked(), manualChecked) << "a toggle on a window under a box does nothing";
            EXPECT_NE(app->Doc.InputFormOpen, 0);
            dialog->close();
        } else {
            EXPECT_EQ(dialog, nullptr) << "closed once its box was answered";
            EXPECT_EQ(app->Doc.InputFormOpen, 0);
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->close();
        window.reset();
    }
}

// The main window closed while the results window's box is open (the end of the program): the box
// closes as after Cancel, and the results window once the box's loop has returned.
TEST_F(WindowUnderItsBoxTest, TheProgramEndsAfterTheBoxOfTheResultsWindow) {
    StartWithRealBoxes();
    app->Doc.ProjSaved = FlagTrue;
    QPointer<frmResTxtPlt> results = OpenResults();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == results; }));
    bool boxClosed = false, resultsOpenUnderTheBox = false;
    WhenModalShown<QMessageBox>([&](QMessageBox& box) {
        window->close();
        boxClosed = !box.isVisible();
        resultsOpenUnderTheBox = results && results->isVisible();
    });
    Control(results, "Command8")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boxClosed);
    EXPECT_TRUE(resultsOpenUnderTheBox);
    EXPECT_EQ(results, nullptr);
    EXPECT_FALSE(window->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    window.reset();
}

// A screen reader's press on a menu command of the main window under its own dialog does what a
// click does: nothing (here File, Open, which would ask for a file).
TEST_F(WindowUnderItsBoxTest, TheMainWindowsMenusDoNothingUnderItsDialog) {
    Start();
    QAction* open = window->MenuItem("mnuFileItem", 1);
    ASSERT_NE(open, nullptr);
    bool pressed = false;
    WhenModalShown<frmUnits>([&](frmUnits& units) {
        pressed = PressMenuItem(open);
        units.close();
    });
    Trigger("mnuUtilItem", 2);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(dialogs.fileRequests.empty()) << "no file asked for under the dialog";
    EXPECT_TRUE(window->TakesCommands());
}

// The same for the graph window's menus under its options dialog: Exit leaves it open, and the
// panel's tick stays as it was.
TEST_F(WindowUnderItsBoxTest, TheGraphWindowsMenusDoNothingUnderItsOptionsDialog) {
    Start();
    OpenResults();
    QPointer<frmGraph> graph = Host().ShowGraph(3);
    ASSERT_NE(graph, nullptr);
    QAction* exit = graph->MenuItem("GraphFileItem", 4);
    QAction* panel = graph->MenuItem("GraphOptionsItem", 0);
    const bool panelTicked = panel->isChecked();
    bool pressed = false;
    WhenModalShown<frmGraphOpt>([&](frmGraphOpt& options) {
        pressed = PressMenuItem(exit) && PressMenuItem(panel);
        options.close();
    });
    graph->MenuItem("GraphOptionsItem", 1)->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pressed);
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(static_cast<QWidget*>(graph.data())->isVisible());
    EXPECT_EQ(panel->isChecked(), panelTicked);
}
