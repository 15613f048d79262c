/*
 * Checks how messages reach the user. Utilities::MsgBoxLog and ShowHelpHint show a box through the
 * services of a ScriptedShell fixture, log it to the fixture's history and return the scripted
 * answer. ScriptedMessageService picks an answer for boxes that have no scripted one.
 * QtMessageService puts up a real QMessageBox; since Show blocks inside the box's own event loop,
 * each check runs from a zero-delay timer that fires while the box is open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "messages/HistoryModel.h"
#include "ScriptedShell.h"
#include "services/MsgBoxLog.h"
#include "services/QtMessageService.h"

namespace {

using Fixture = ScriptedShell;

}  // namespace

TEST(MsgBoxLog, LogsTitleAndTextBeforeTheBoxAndReturnsTheAnswer) {
    Fixture f;
    f.boxes.Answer(MsgBox::ResultNo);
    // The title is a named string, not a literal, because MsgBoxLog can write into it: the
    // empty-title test below shows it filled in.
    std::string title = "Project Parameters: Range Error";
    const int32_t answer = Utilities::MsgBoxLog(f.services, "Invalid CMRR", 292, title);
    EXPECT_EQ(answer, MsgBox::ResultNo);
    // Each history entry reads "number. title: text" and ends in CR LF; the first entry takes
    // number 1.
    EXPECT_EQ(f.history.Text(), "1. Project Parameters: Range Error: Invalid CMRR\r\n");
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.boxes.Shown()[0].title, "Project Parameters: Range Error");
    EXPECT_EQ(f.boxes.Shown()[0].text, "Invalid CMRR");
    EXPECT_EQ(f.boxes.Shown()[0].style, 292);
    EXPECT_EQ(f.boxes.UnexpectedCount(), 0);
}

// A message of two lines (a range message and its valid range) is one history entry: one
// number, its text as it stands, one CR LF; the next message takes the next number.
TEST(MsgBoxLog, AMessageOfTwoLinesIsOneNumberedEntry) {
    Fixture f;
    f.boxes.Answer(MsgBox::ResultOK);
    f.boxes.Answer(MsgBox::ResultOK);
    const std::string range =
        "Size of Command History Window: Value '4095' is outside input range\r\nValid range is: 4096-16384";
    Utilities::MsgBoxLog(f.services, range, MsgBox::Critical, "Range Error");
    Utilities::MsgBoxLog(f.services, "Operation Failed\r\n/data/DELK.PDF", 0);
    // The second call passes no title, so its entry is labelled "Message". Both texts keep their
    // inner CR LF as they are, and the count only advances per call.
    EXPECT_EQ(f.history.Text(), "1. Range Error: " + range + "\r\n2. Message: Operation Failed\r\n/data/DELK.PDF\r\n");
    EXPECT_EQ(f.history.HistoryLineNo(), 2);
}

TEST(MsgBoxLog, EmptyTitleLogsMessageAndFillsTheCallersTitle) {
    Fixture f;
    f.boxes.Answer(MsgBox::ResultOK);
    // The error title before any dialog has set the titles is empty.
    Utilities::MsgBoxLog(f.services, "Invalid DELK file format. File can not be opened.", 0, f.titles.ErrorTitle);
    // With an empty title, the history entry falls back to "Message". The box itself gets the
    // program title, and that title is copied back into the caller's string.
    EXPECT_EQ(f.history.Text(), "1. Message: Invalid DELK file format. File can not be opened.\r\n");
    EXPECT_EQ(f.boxes.Shown().at(0).title, "Brindlecap");
    EXPECT_EQ(f.titles.ErrorTitle, "Brindlecap");
}

TEST(MsgBoxLog, FallsBackToTheApplicationNameWithoutAProgramTitle) {
    Fixture f;
    // The application name belongs to the whole process, so it is restored straight after the
    // call, before anything is asserted. Later tests then see the usual name.
    f.services.programTitle.clear();
    const QString name = QApplication::applicationName();
    QApplication::setApplicationName(QStringLiteral("Application Title"));
    Utilities::MsgBoxLog(f.services, "text", 0);
    QApplication::setApplicationName(name);
    EXPECT_EQ(f.boxes.Shown().at(0).title, "Application Title");
}

TEST(MsgBoxLog, ShowsTheBoxAlsoWhenTheHistoryIsOff) {
    Fixture f;
    f.history.SetDisplayHistoryWin(0);
    f.boxes.Answer(MsgBox::ResultYes);
    // With the history window off, nothing is logged, but the box still shows and its answer is
    // still returned.
    EXPECT_EQ(Utilities::MsgBoxLog(f.services, "Proceed?", 4, "Question"), MsgBox::ResultYes);
    EXPECT_EQ(f.history.Text(), "");
    EXPECT_EQ(f.boxes.Shown().size(), 1u);
}

TEST(MsgBoxLog, HelpHintIsAnExclamationBoxTitledHelp) {
    Fixture f;
    Utilities::ShowHelpHint(f.services);
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.boxes.Shown()[0].title, "Help");
    EXPECT_EQ(f.boxes.Shown()[0].style, 48);
    EXPECT_EQ(f.boxes.Shown()[0].text,
              "Position the cursor on any item on the form and press F1 for context-sensitive Help");
    EXPECT_EQ(f.history.Text(),
              "1. Help: Position the cursor on any item on the form and press F1 for context-sensitive Help\r\n");
}

TEST(ScriptedMessageService, BoxWithoutAnAnswerTakesTheDefaultButtonAndIsCounted) {
    ScriptedMessageService boxes;
    // No answer was scripted, so each box takes its style's default button: No for 292 and Yes for
    // 35, matching the defaults in the Qt table below. Each such box adds one to UnexpectedCount.
    EXPECT_EQ(boxes.Show({"Save?", 292, "t", "", 0}), MsgBox::ResultNo);
    EXPECT_EQ(boxes.Show({"Save?", 35, "t", "", 0}), MsgBox::ResultYes);
    EXPECT_EQ(boxes.UnexpectedCount(), 2);
}

// The box on screen: buttons, default button and the answer of the button pressed.
TEST(QtMessageService, ShowsTheStyleButtonsAndReturnsTheAnswerOfTheButtonPressed) {
    struct Case {
        int32_t style;
        QMessageBox::StandardButton press;
        int32_t expected;
        QMessageBox::StandardButton expectedDefault;
        QMessageBox::Icon icon;
    };
    // Each case gives a style, the button to press, the answer expected, the default button and
    // the icon. Style 5 appears twice so that both the default and the other button are pressed.
    const Case cases[] = {
        {0, QMessageBox::Ok, MsgBox::ResultOK, QMessageBox::Ok, QMessageBox::NoIcon},
        {5, QMessageBox::Retry, MsgBox::ResultRetry, QMessageBox::Retry, QMessageBox::NoIcon},
        {5, QMessageBox::Cancel, MsgBox::ResultCancel, QMessageBox::Retry, QMessageBox::NoIcon},
        {35, QMessageBox::No, MsgBox::ResultNo, QMessageBox::Yes, QMessageBox::Question},
        {292, QMessageBox::Yes, MsgBox::ResultYes, QMessageBox::No, QMessageBox::Question},
        {16, QMessageBox::Ok, MsgBox::ResultOK, QMessageBox::Ok, QMessageBox::Critical},
    };
    QtMessageService service;
    for (const Case& c : cases) {
        bool seen = false;
        // The timer fires inside the modal loop of Show. ASSERT_NE only leaves this lambda, so
        // seen shows that the box was actually found and checked.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Title"));
            EXPECT_EQ(box->text(), QStringLiteral("Text"));
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->standardButton(box->defaultButton()), c.expectedDefault);
            box->button(c.press)->click();
        });
        EXPECT_EQ(service.Show({"Text", c.style, "Title", "", 0}), c.expected) << c.style;
        EXPECT_TRUE(seen);
    }
}

TEST(QtMessageService, EscapeGivesCancelOrTheOnlyButton) {
    struct Case {
        int32_t style;
        int32_t expected;
    };
    QtMessageService service;
    // Rejecting the box works like Escape. Style 0 has only OK, which comes back; styles 5 and 35
    // have a Cancel button, so Cancel comes back.
    for (const Case c : {Case{0, MsgBox::ResultOK}, Case{5, MsgBox::ResultCancel}, Case{35, MsgBox::ResultCancel}}) {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) QMetaObject::invokeMethod(box, "reject");
        });
        EXPECT_EQ(service.Show({"Text", c.style, "Title", "", 0}), c.expected) << c.style;
    }
}

// A short text leaves the box as wide as its title needs: the title bar never cuts it.
TEST(QtMessageService, BoxIsWideEnoughForItsTitle) {
    QtMessageService service;
    const std::string title = "Project Parameters: Range Error";
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        // The width needed is the title's text advance plus 100 pixels, to leave room for the
        // frame's own controls.
        needed = box->fontMetrics().horizontalAdvance(box->windowTitle()) + 100;
        box->button(QMessageBox::Ok)->click();
    });
    service.Show({"Invalid CMRR", 16, title, "", 0});
    EXPECT_GE(width, needed);
}
