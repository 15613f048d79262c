// Every numeric box of the parameters, options and cost dialogs holds only a number: typing and
// pasting cannot leave anything else in it, and a box whose text is not a whole number (put there
// by the program) is refused on OK with its own message, on its page, with the focus in it.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Eventually.h"
#include "ParmsDialogTestSupport.h"
#include "services/FileDialogs.h"
#include "ScriptedShell.h"
#include "controls/TextLengthLimit.h"
#include "TestFiles.h"
#include "options/frmSet.h"
#include "tools/frmVORNCost.h"
#include "OptionsTestSupport.h"
#include "options/frmVORNOpts.h"
#include "options/DefaultParmsBoxes.h"
#include "parms/ParmsFields.h"
#include "project/Defaults.h"
#include "settings/IniStartup.h"
#include "tools/CostDialog.h"

namespace {

void Paste(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void TypeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The typing and pasting rules of one numeric box, whose typed length may be limited.
void ExpectHeldToNumbers(QLineEdit* edit, int maxLength = 0) {
    ASSERT_NE(edit, nullptr);
    const std::string name = edit->objectName().toStdString();
    const auto fit = [maxLength](const char* text) {
        const QString s = QString::fromLatin1(text);
        return maxLength > 0 ? s.left(maxLength) : s;
    };
    Paste(edit, QStringLiteral("1,250"));  // grouped digits lose their commas
    EXPECT_EQ(edit->text(), fit("1250")) << name;
    Paste(edit, QStringLiteral("abc1234"));  // refused whole, never taken in part
    EXPECT_EQ(edit->text(), fit("1250")) << name;
    Paste(edit, QStringLiteral("1,5"));
    EXPECT_EQ(edit->text(), fit("1250")) << name;
    TypeOver(edit, QStringLiteral("40(0"));  // "(" is a character here, not an arrow key
    EXPECT_EQ(edit->text(), fit("400")) << name;
    TypeOver(edit, QStringLiteral("1%&'2.5."));
    EXPECT_EQ(edit->text(), fit("12.5")) << name;
    // Text that is no number, once there, is typed over like any other.
    Utilities::SetTextFromCode(edit, QStringLiteral("abc1234"));
    TypeOver(edit, QStringLiteral("7"));
    EXPECT_EQ(edit->text(), QStringLiteral("7")) << name;
}

// Whether every tab page above the widget is the one shown.
bool OnShownPage(QWidget* widget) {
    for (QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget());
        if (tabs && tabs->indexOf(w) >= 0 && tabs->currentWidget() != w) return false;
    }
    return true;
}

std::unique_ptr<AppState> NewProjectState() {
    auto app = std::make_unique<AppState>();
    NullHistory none;
    DELK::InitCatalogues(app->Cat);
    DELK::FileNew(app->Doc, app->Defaults, app->Cat, 0, 0, DELK::FileNewAtStartUp, none);
    return app;
}

}  // namespace

TEST(NumericBoxes, ParametersDialogReadsEveryBoxWholeOrRefusesIt) {
    for (const Parms::NumericField& field : Parms::StoredNumericFields()) {
        const std::string name(field.Name);
        if (!name.starts_with("txt")) continue;  // a combo's text is chosen, its own check speaks
        ParmsDialogFixture f;
        frmQUILParm& dialog = f.Open();
        QLineEdit* box = f.Edit(name.c_str());
        ASSERT_NE(box, nullptr);
        ParmsDialogFixture::ShowPageOf(box);
        if (!box->isEnabled() || !box->isVisible()) continue;  // another choice of its page is in force
        ExpectHeldToNumbers(box, Parms::MaxTextLength(name));
        f.Page("SSTab1", field.Page == 0 ? 1 : 0);  // another page is up when OK is pressed
        box->setText(QStringLiteral("12abc"));
        std::vector<bool> shownOverItsPage;
        f.boxes.OnShow = [&](const MessageBoxRequest&) { shownOverItsPage.push_back(OnShownPage(box)); };
        f.boxes.Answer(MsgBox::ResultOK);
        f.Click("Command2");
        ASSERT_EQ(f.boxes.Shown().size(), 1u) << name;
        const std::string& message = f.boxes.Shown()[0].text;
        EXPECT_TRUE(message.starts_with("Invalid ")) << name << ": " << message;
        ASSERT_EQ(shownOverItsPage.size(), 1u);
        EXPECT_TRUE(shownOverItsPage[0]) << name << ": the message is shown over another page";
        EXPECT_TRUE(box->hasFocus() || dialog.focusWidget()->objectName().startsWith(QStringLiteral("cmb"))) << name;
        EXPECT_TRUE(f.dialog) << name;  // still open, nothing stored
    }
}

TEST(NumericBoxes, CostDialogReadsEveryBoxWholeOrRefusesIt) {
    for (int i = 0; i < Cost::BoxCount; ++i) {
        auto app = NewProjectState();
        ScriptedShell shell;
        frmVORNCost cost(*app, shell.services, nullptr);
        cost.show();
        QApplication::setActiveWindow(&cost);
        ExpectHeldToNumbers(cost.Box(i));
        cost.Box(i)->setText(QStringLiteral("40(0"));
        shell.boxes.Answer(MsgBox::ResultOK);
        cost.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        ASSERT_EQ(shell.boxes.Shown().size(), 1u) << Cost::Boxes()[i].Name;
        EXPECT_EQ(shell.boxes.Shown()[0].text, Cost::Boxes()[i].Message);
        EXPECT_TRUE(cost.Box(i)->hasFocus()) << Cost::Boxes()[i].Name;
    }
}

TEST(NumericBoxes, OptionsDialogReadsEveryBoxWholeOrRefusesIt) {
    for (int q = 0; q < Options::QuantityCount; ++q) {
        for (int unit = 0; unit < 2; ++unit) {
            if (!Options::InfoOf(static_cast<Options::Quantity>(q)).Numeric) continue;
            OptionsFixture f;
            ScriptedShell& shell = f.shell;
            frmVORNOpts& dialog = *f.dialog;
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            const QString name = QString::fromStdString(Options::BoxName(static_cast<Options::Quantity>(q), unit));
            auto* box = dialog.findChild<QLineEdit*>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            ParmsDialogFixture::ShowPageOf(box);
            ExpectHeldToNumbers(box);
            box->setText(QStringLiteral("12abc"));
            auto* tabs = dialog.findChild<QTabWidget*>();
            tabs->setCurrentIndex(0);
            // A linked pair holds one value: the first box of the pair speaks for both.
            const QString pair = QString::fromLatin1(Options::InfoOf(static_cast<Options::Quantity>(q)).Box);
            std::vector<bool> shownOverItsPage;
            shell.boxes.OnShow = [&](const MessageBoxRequest&) {
                QWidget* focus = dialog.focusWidget();
                shownOverItsPage.push_back(focus && focus->objectName().startsWith(pair) && OnShownPage(focus));
            };
            shell.boxes.Answer(MsgBox::ResultOK);
            dialog.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
            ASSERT_GE(shell.boxes.Shown().size(), 1u) << name.toStdString();
            EXPECT_TRUE(shell.boxes.Shown()[0].text.starts_with("Invalid ")) << shell.boxes.Shown()[0].text;
            EXPECT_TRUE(shownOverItsPage[0]) << name.toStdString();
        }
    }
    for (const char* item : {"txtItem_0", "txtItem_1"}) {
        OptionsFixture f;
        frmVORNOpts& dialog = *f.dialog;
        dialog.show();
        auto* box = dialog.findChild<QLineEdit*>(QString::fromLatin1(item));
        ASSERT_NE(box, nullptr) << item;
        ParmsDialogFixture::ShowPageOf(box);
        box->setEnabled(true);
        ExpectHeldToNumbers(box);
    }
}

// The settings' history size is no numeric box: it takes whatever is typed, and OK reads the
// number its text starts with. Its whole text is still selected when it takes the focus.
TEST(NumericBoxes, SettingsHistorySizeTakesAnyTextAndReadsItsLeadingNumber) {
    ScriptedShell shell;
    TestFiles::ScratchFolder dir("numeric-settings");
    AppState app;
    app.Folders.DataFolder = dir.path.string() + "/";
    app.IniFile = dir.File("DELK.INI");
    app.Set.DataPath = dir.path.string() + "/";
    app.Set.DisplayHistoryWin = 1;
    app.Set.MaxDisplaySize = 4096;
    ScriptedFileDialogService dialogs;
    frmSet settings(app, shell.services, dialogs, frmSet::Hooks{});
    settings.show();
    QApplication::setActiveWindow(&settings);
    auto* size = settings.findChild<QLineEdit*>(QStringLiteral("Text3"));
    ASSERT_NE(size, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&settings));
    settings.findChild<QLineEdit*>(QStringLiteral("Text2"))->setFocus();
    size->setFocus(Qt::OtherFocusReason);  // a tab would select by itself
    ASSERT_EVENTUALLY(size->selectedText() == QStringLiteral("4096"));
    QTest::keyClicks(size, QStringLiteral("5000abc"));
    EXPECT_EQ(size->text(), QStringLiteral("5000abc"));
    settings.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_TRUE(shell.boxes.Shown().empty());
    EXPECT_EQ(app.Set.MaxDisplaySize, 5000);
}
