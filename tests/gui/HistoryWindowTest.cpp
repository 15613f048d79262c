/*
 * Tests HistoryWindow as a live, read-only view of a HistoryModel that the window does not own.
 * The window shows the model's numbered lines as they are added, trimmed or cleared, and keeps the
 * caret after the last line. The model goes on working after the window is gone, and the window
 * sets its height from its font.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTextCursor>
#include <memory>

#include "shell/HistoryWindow.h"

TEST(HistoryWindow, ShowsTheHistoryTextReadOnlyWithTheCaretAtTheEnd) {
    HistoryModel model;
    model.AddHistory("before the window");
    HistoryWindow window(model);
    EXPECT_EQ(window.objectName(), QStringLiteral("txtMain"));
    EXPECT_TRUE(window.Editor()->isReadOnly());
    EXPECT_EQ(window.toPlainText(), QStringLiteral("1. before the window\n"));
    model.AddHistory("Editing Settings");
    EXPECT_EQ(window.toPlainText(), QStringLiteral("1. before the window\n2. Editing Settings\n"));
    // QTextDocument counts a final paragraph separator in characterCount, so characterCount() - 1
    // is the position just after the last character.
    EXPECT_EQ(window.Editor()->textCursor().position(), window.Editor()->document()->characterCount() - 1);
}

TEST(HistoryWindow, FollowsTrimAndClear) {
    HistoryModel model;
    model.SetMaxDisplaySize(4096);
    HistoryWindow window(model);
    for (int i = 0; i < 400; ++i) model.AddHistory("a status line of some length");
    const QString shown = window.toPlainText();
    QString expected = QString::fromStdString(model.Text());
    // The model's lines end in CR LF while the editor's plain text uses LF alone, so the model
    // text is converted before the comparison.
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(shown, expected);
    EXPECT_LT(shown.size(), 4200);
    model.Clear();
    EXPECT_EQ(window.toPlainText(), QString());
    model.AddHistory("after clear");
    // Clear empties the text but keeps the count, so the 400 lines before it make this line the
    // 401st.
    EXPECT_EQ(window.toPlainText(), QStringLiteral("401. after clear\n"));
}

TEST(HistoryWindow, ModelOutlivesTheWindow) {
    HistoryModel model;
    {
        HistoryWindow window(model);
        model.AddHistory("shown");
    }
    model.AddHistory("after the window closed");
    EXPECT_EQ(model.HistoryLineNo(), 2);
}

TEST(HistoryWindow, IsFiveLinesOfItsFontHighOnceShownAndFollowsFontChanges) {
    HistoryModel model;
    HistoryWindow window(model);
    QFont small = window.font();
    small.setPointSize(8);
    QFont large = small;
    large.setPointSize(20);
    const auto fiveLines = [&window](const QFont& font) {
        // Example: a line spacing of 13 and a frame of 1 give 13 * 5 + 2 + 8 = 75 pixels.
        return QFontMetrics(font).lineSpacing() * 5 + 2 * window.frameWidth() + 8;
    };
    window.SetTextFont(small);  // hidden: measured when it shows
    window.show();
    EXPECT_EQ(window.font(), small);
    EXPECT_EQ(window.height(), fiveLines(small));
    window.SetTextFont(large);  // shown: measured at once
    EXPECT_EQ(window.height(), fiveLines(large));
    EXPECT_GT(fiveLines(large), fiveLines(small));
}
