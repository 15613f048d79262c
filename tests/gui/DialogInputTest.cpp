/*
 * Tests the input helpers that forms share: an option-button array that keeps one button on across
 * separate frames and reports each choice to a click handler, a key filter and select-on-focus for
 * numeric line edits, range checking with its message box, centring a window on the screen, and
 * copying the active window to the clipboard. Message boxes and history lines go through a
 * ScriptedShell, whose box service records each box shown, so tests can check its text, title and
 * style. Each test builds its own widgets and fixture, so nothing carries over from one test to
 * the next.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>
#include <vector>

#include "controls/NumericInput.h"
#include "controls/OptionButtonArray.h"
#include "Eventually.h"
#include "messages/HistoryModel.h"
#include "ScriptedShell.h"
#include "services/WindowServices.h"

namespace {

// Each test or case makes its own Fixture, so the list of boxes shown and the history start empty.
struct Fixture : ScriptedShell {
    Fixture() : ScriptedShell(2) {}
};

// Three option buttons, the last one in a frame of its own.
struct OptionForm {
    QWidget form;
    QRadioButton* a = new QRadioButton("a", &form);
    QRadioButton* b = new QRadioButton("b", &form);
    QGroupBox* frame = new QGroupBox(&form);
    QRadioButton* c = new QRadioButton("c", frame);
    // The buttons are given in index order, with 0 as the array's lower bound. Button c sits in
    // its own group box, and Qt's auto-exclusion only works among buttons that share a parent, so
    // it is the array that must switch a or b off when c is chosen.
    OptionButtonArray array{{a, b, c}, 0, &form};
    std::vector<int> clicks;
    OptionForm() {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(a);
        layout->addWidget(b);
        layout->addWidget(frame);
        (new QVBoxLayout(frame))->addWidget(c);
        // The handler records every index it is called with, repeats included, so tests can
        // compare the exact sequence of calls.
        array.SetClickHandler([this](int index) { clicks.push_back(index); });
    }
};

}  // namespace

TEST(OptionButtonArray, IndexSetFromCodeRunsTheClickHandler) {
    OptionForm f;
    // A new array has no button chosen until something sets one.
    EXPECT_EQ(f.array.Index(), OptionButtonArray::NoChoice);
    f.array.SetIndex(1);
    EXPECT_EQ(f.array.Index(), 1);
    EXPECT_TRUE(f.b->isChecked());
    f.array.SetIndex(1);  // already chosen: the handler runs again, as after a clear and a set
    f.array.SetIndex(2);
    EXPECT_EQ(f.clicks, (std::vector<int>{1, 1, 2}));
    EXPECT_FALSE(f.b->isChecked());
    EXPECT_TRUE(f.c->isChecked());
}

TEST(OptionButtonArray, UserClickRunsTheHandlerAndKeepsOneButtonOnAcrossFrames) {
    OptionForm f;
    f.array.SetIndex(0);
    // Button c is in another frame, so a goes off only because the array clears it.
    f.c->click();
    EXPECT_EQ(f.array.Index(), 2);
    EXPECT_FALSE(f.a->isChecked());
    f.b->click();
    EXPECT_EQ(f.array.Index(), 1);
    EXPECT_FALSE(f.c->isChecked());
    EXPECT_EQ(f.clicks, (std::vector<int>{0, 2, 1}));
}

// A screen reader chooses a button through its accessible actions: each of them acts as a
// click, once, and leaves one button on across frames.
TEST(OptionButtonArray, AnAccessibleActionActsAsAClick) {
    // This form is only a probe for which of the press and toggle actions the platform offers.
    // Each action found is then tried on a fresh form, so one action's clicks cannot mix with
    // another's.
    OptionForm probe;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(probe.c);
    ASSERT_TRUE(face && face->actionInterface());
    QStringList actions = face->actionInterface()->actionNames();
    actions.removeIf([](const QString& name) {
        return name != QAccessibleActionInterface::pressAction() && name != QAccessibleActionInterface::toggleAction();
    });
    ASSERT_FALSE(actions.isEmpty());
    for (const QString& action : actions) {
        SCOPED_TRACE(action.toStdString());
        OptionForm f;
        f.form.show();
        f.array.SetIndex(0);
        QAccessible::queryAccessibleInterface(f.c)->actionInterface()->doAction(action);
        // The action may arrive through the event loop, so the test waits for the second recorded
        // click. The pause that follows gives any duplicate click time to show up.
        ASSERT_EVENTUALLY(f.clicks.size() >= 2u);
        QTest::qWait(20);  // nothing more follows
        EXPECT_EQ(f.clicks, (std::vector<int>{0, 2}));
        EXPECT_EQ(f.array.Index(), 2);
        EXPECT_FALSE(f.a->isChecked());
        // A click that follows still runs once.
        f.b->click();
        EXPECT_EQ(f.clicks, (std::vector<int>{0, 2, 1}));
        EXPECT_FALSE(f.c->isChecked());
    }
}

TEST(OptionButtonArray, NoChoiceClearsEveryButtonAndReadsAsTheLowerBound) {
    OptionForm f;
    f.array.SetIndex(2);
    f.array.SetIndex(OptionButtonArray::NoChoice);
    EXPECT_FALSE(f.a->isChecked() || f.b->isChecked() || f.c->isChecked());
    EXPECT_EQ(f.array.Index(), OptionButtonArray::NoChoice);
    // GetArrayIndex reads NoChoice as the array's lower bound. That gives 0 here and 1 for fromOne
    // below.
    EXPECT_EQ(Utilities::GetArrayIndex(f.array), 0);
    // Clearing the choice does not call the handler, so only the earlier SetIndex(2) is recorded.
    EXPECT_EQ(f.clicks, (std::vector<int>{2}));

    QRadioButton x, y;
    OptionButtonArray fromOne({&x, &y}, 1);
    EXPECT_EQ(Utilities::GetArrayIndex(fromOne), 1);
    // With a lower bound of 1, index 2 is the second button, and reading it back gives 2.
    fromOne.SetIndex(2);
    EXPECT_EQ(Utilities::GetArrayIndex(fromOne), 2);
}

TEST(OptionButtonArray, SetArrayIndexReportsAnIndexOutsideTheArray) {
    struct Case {
        double index;
        int chosen;  // NoChoice after the message
        bool message;
    };
    // The buttons take indexes 0 to 2. The stored number must lie within 0..2 before it is
    // rounded, and halves round to the even neighbour: 1.5 gives 2 and 0.5 gives 0. So 2.4 is
    // refused even though it would round to 2, while 1.4 rounds to 1.
    const Case cases[] = {
        {1, 1, false}, {2, 2, false}, {0, 0, false}, {1.5, 2, false}, {0.5, 0, false},
        {5, OptionButtonArray::NoChoice, true}, {-1, OptionButtonArray::NoChoice, true},
        {3, OptionButtonArray::NoChoice, true}, {1e12, OptionButtonArray::NoChoice, true},
        // The bounds hold the stored number before it is rounded to a button.
        {2.5, OptionButtonArray::NoChoice, true}, {-0.4, OptionButtonArray::NoChoice, true},
        {2.4, OptionButtonArray::NoChoice, true}, {1.4, 1, false},
    };
    for (const Case& c : cases) {
        Fixture fx;
        OptionForm f;
        // Index 1 is chosen first, so in a failing case a NoChoice result shows that the array was
        // cleared and not merely left unset.
        f.array.SetIndex(1);
        Utilities::SetArrayIndex(fx.services, f.array, c.index);
        EXPECT_EQ(f.array.Index(), c.chosen) << c.index;
        ASSERT_EQ(fx.boxes.Shown().size(), c.message ? 1u : 0u) << c.index;
        if (c.message) {
            EXPECT_EQ(fx.boxes.Shown()[0].text, "Internal Error: SetArrayIndex. Check input/form data.");
            EXPECT_EQ(fx.boxes.Shown()[0].title, "Project Parameters: Range Error");
            EXPECT_EQ(fx.boxes.Shown()[0].style, 0);
        }
    }
}

TEST(NumericInput, TypedKeysThatBreakTheNumberAreDiscarded) {
    struct Case {
        const char* start;
        const char* typed;
        const char* result;
    };
    // A minus is dropped at the start ("-5" gives "5") but kept after an exponent ("2.5e-3"). A
    // leading "e-" is dropped and only the 5 stays. A leading point is allowed, and letters and
    // commas are discarded wherever they are typed.
    const Case cases[] = {
        {"", "12a.3", "12.3"},
        {"", "-5", "5"},
        {"", ".5", ".5"},
        {"7", "x,1", "71"},
        {"", "1e5", "1e5"},
        {"", "2.5e-3x", "2.5e-3"},
        {"", "e-5", "5"},
    };
    for (const Case& c : cases) {
        QLineEdit edit;
        Utilities::InstallNumericInput(&edit);
        edit.setText(c.start);
        // The cursor goes to the end so that typed keys append to the starting text.
        edit.setCursorPosition(edit.text().size());
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(edit.text(), QString(c.result)) << c.typed;
    }
}

TEST(NumericInput, EditingKeysStillWork) {
    QLineEdit edit;
    Utilities::InstallNumericInput(&edit);
    edit.setText("123");
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("2"));
    edit.selectAll();
    // Ctrl+C must get through the filter, so copying still works.
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2"));
}

TEST(NumericInput, WholeTextIsSelectedWhenTheBoxTakesTheFocus) {
    QWidget form;
    auto* first = new QLineEdit("4096", &form);
    auto* second = new QLineEdit("16384", &form);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    // Only the second box gets numeric input; the first is a plain line edit, used to move focus
    // away and back.
    Utilities::InstallNumericInput(second);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    first->setFocus();
    second->setFocus(Qt::TabFocusReason);
    // The selection may only appear after the focus event has been handled, so the test polls for
    // it.
    ASSERT_EVENTUALLY(second->selectedText() == QStringLiteral("16384"));
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(2, 2));  // a click keeps focus: no change
    first->setFocus();
    // Clicking into the box from another box selects the whole text, as Tab does.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EVENTUALLY(second->selectedText() == QStringLiteral("16384"));

    first->setFocus();
    first->deselect();
    // SelectAllText acts on whichever box has the focus. Here that is the first box, which has no
    // numeric input installed.
    Utilities::SelectAllText();
    EXPECT_EQ(first->selectedText(), QStringLiteral("4096"));
}

TEST(CheckRangeBox, OutOfRangeShowsTheCriticalBoxUnderTheRangeTitle) {
    Fixture f;
    // Both bounds are inclusive, so 4096 passes without a box.
    EXPECT_TRUE(Utilities::CheckRange(f.services, "4096", 4096, 16384, "Size of Command History Window"));
    EXPECT_TRUE(f.boxes.Shown().empty());
    EXPECT_FALSE(Utilities::CheckRange(f.services, "4095", 4096, 16384, "Size of Command History Window"));
    // A field of spaces counts as blank and gets its own message, not the range message.
    EXPECT_FALSE(Utilities::CheckRange(f.services, "  ", 4096, 16384, "Size of Command History Window"));
    ASSERT_EQ(f.boxes.Shown().size(), 2u);
    EXPECT_EQ(f.boxes.Shown()[0].style, 16);
    EXPECT_EQ(f.boxes.Shown()[0].title, "Project Parameters: Range Error");
    EXPECT_EQ(f.boxes.Shown()[0].text,
              "Size of Command History Window: Value '4095' is outside input range\r\nValid range is: 4096-16384");
    EXPECT_EQ(f.boxes.Shown()[1].text, "Size of Command History Window: Blank field not allowed");
}

TEST(CenterForm, PlacesTheWindowInTheMiddleOfTheScreen) {
    QWidget window;
    window.resize(400, 300);
    Utilities::CenterForm(&window);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize frame = window.frameGeometry().size();
    // The position comes from integer halves of the available area and of the frame. For a 400 by
    // 300 window, the left edge is area.x() plus half the area width, minus half the frame width.
    EXPECT_EQ(window.frameGeometry().topLeft(),
              QPoint(area.x() + area.width() / 2 - frame.width() / 2, area.y() + area.height() / 2 - frame.height() / 2));
    QWidget wide;
    wide.resize(area.width() + 200, 300);
    Utilities::CenterForm(&wide);
    // A window wider than the available area is placed at its left edge, not at a negative offset.
    EXPECT_EQ(wide.frameGeometry().left(), area.x());
}

// A window centred before its first show is centred with the frame it is about to have (that of
// the windows on the screen), and one too tall for the screen fits on it, frame and all.
TEST(CenterForm, CentresTheFrameTheWindowWillHave) {
    QWidget shown;
    shown.resize(200, 100);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    // Without window frames the frame and the client area are the same size, so the test has
    // nothing to check.
    if (shown.frameGeometry().size() == shown.size()) GTEST_SKIP() << "windows have no frame on this platform";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // 300 fits on the screen. The second height is taller than the available area, so the window
    // must be made to fit, frame included.
    for (const int height : {300, area.height() + 100}) {
        QWidget window;
        window.resize(400, height);
        Utilities::CenterForm(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect frame = window.frameGeometry();
        EXPECT_NE(frame, window.geometry());
        // A tolerance of one pixel allows for the integer halving.
        EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << height;
        EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << height;
        EXPECT_TRUE(area.contains(frame)) << height;
    }
}

TEST(CaptureWindowToClipboard, PutsTheActiveWindowOnTheClipboardAndSaysSo) {
    Fixture f;
    QWidget window;
    window.resize(320, 200);
    // A solid background colour lets one pixel at (5,5) prove that the window content was
    // captured.
    window.setStyleSheet("background: rgb(10, 200, 30);");
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::clipboard()->clear();
    Utilities::CaptureWindowToClipboard(f.services);
    const QImage image = QApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    // Dividing by the device pixel ratio compares logical sizes, so the check holds on high-DPI
    // screens.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(320, 200));
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(10, 200, 30));
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.boxes.Shown()[0].text, "Screenshot of dialog copied to clipboard");
    EXPECT_EQ(f.boxes.Shown()[0].title, "Message");
    // The same message is also written to the history as its first numbered line.
    EXPECT_EQ(f.history.Text(), "1. Message: Screenshot of dialog copied to clipboard\r\n");
}
