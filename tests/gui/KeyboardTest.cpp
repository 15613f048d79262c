// The keyboard reaches what the layout shows, in its order, and never quits or jumps where a
// user would not expect: the disclaimer's default, the description dialog's buttons, the File
// menu's mnemonics and F1 in the graph window.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include "help/HelpMenu.h"
#include "ResultsTestSupport.h"
#include "ScriptedShell.h"
#include "help/frmDisclaimer.h"
#include "graph/frmGraph.h"
#include "input/frmVORNDesc.h"
#include "project/Defaults.h"

TEST(Keyboard, DisclaimerAcceptsByDefaultAndTabSpaceNeverQuits) {
    frmDisclaimer disclaimer(QStringLiteral("delk"));
    auto* accept = disclaimer.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* refuse = disclaimer.findChild<QPushButton*>(QStringLiteral("cmdNoAccept"));
    disclaimer.show();
    QApplication::setActiveWindow(&disclaimer);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&disclaimer));
    EXPECT_TRUE(accept->isDefault());
    EXPECT_FALSE(refuse->isDefault());
    EXPECT_EQ(disclaimer.focusWidget(), accept);
    EXPECT_NE(accept->nextInFocusChain(), refuse) << "Tab from Accept reaches the refusal first";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(disclaimer.isVisible()) << "Tab, Space quit the program";
    QTest::keyClick(&disclaimer, Qt::Key_Return);
    EXPECT_EQ(disclaimer.result(), QDialog::Accepted);
}

TEST(Keyboard, DescriptionButtonsTabInTheirRowOrder) {
    AppState app;
    NullHistory none;
    DELK::InitCatalogues(app.Cat);
    DELK::FileNew(app.Doc, app.Defaults, app.Cat, 0, 0, DELK::FileNewAtStartUp, none);
    ScriptedShell shell;
    frmVORNDesc dialog(app, shell.services);
    const auto button = [&](const char* name) { return dialog.findChild<QPushButton*>(QString::fromLatin1(name)); };
    EXPECT_EQ(button("Command2")->nextInFocusChain(), button("Command4"));  // OK, then Next Form
    EXPECT_EQ(button("Command4")->nextInFocusChain(), button("Command1"));  // then Cancel
    EXPECT_EQ(button("Command1")->nextInFocusChain(), button("Command3"));  // then Help
}

// Each File item has a mnemonic of its own, but for "V", which Print Preview and View Source
// Files share (the key then moves between the two).
TEST_F(ResultsWindowTest, FileMenuMnemonicsAreEachOnOneItemButVAndF1InTheGraphOpensTheGraphsPage) {
    Start();
    QSet<QChar> mnemonics;
    QStringList onV;
    for (int i = 0; i <= 11; ++i) {
        const QAction* item = window->MenuItem("mnuFileItem", i);
        if (!item || item->isSeparator()) continue;
        const QString text = item->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= text.size()) continue;
        const QChar key = text.at(amp + 1).toUpper();
        if (key == QLatin1Char('V')) {
            onV << text;
            continue;
        }
        EXPECT_FALSE(mnemonics.contains(key)) << text.toStdString() << ": \"" << QString(key).toStdString()
                                              << "\" is already another item's mnemonic";
        mnemonics.insert(key);
    }
    EXPECT_EQ(onV, (QStringList{QStringLiteral("Print Pre&view..."), QStringLiteral("&View Source Files...")}));
    RunResults();
    frmGraph* graph = Host().ShowGraph(3);
    EXPECT_EQ(HelpContextOf(graph), 3510);
}
