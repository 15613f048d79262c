// Printing lives in a module loaded on the first print. When it cannot be loaded, every print
// command says so in one box and then does nothing: no printer dialog, no file, no change.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "results/frmPreview.h"
#include "ResultsTestSupport.h"
#include "services/PrintParts.h"

namespace {

// Opens the print preview and presses its Print button; false when no preview showed.
bool PrintFromPreview(frmMain& window) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<frmPreview*>(QApplication::activeModalWidget());
        if (!preview) return;
        seen = true;
        preview->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        EXPECT_TRUE(preview->isVisible()) << "the preview stays open";
        preview->accept();
    });
    window.MenuItem("mnuFileItem", 7)->trigger();
    return seen;
}

}  // namespace

TEST_F(MainWindowTest, PrintCommandsWithoutThePrintingModuleSayWhyAndChangeNothing) {
    const struct {
        const char* command;
        std::function<void()> run;
        bool rebuildsPage0;  // the preview shows page 0 rebuilt before anything prints
    } cases[] = {
        {"Printer Setup", [this] { Trigger("mnuFileItem", 5); }, false},
        {"Print", [this] { Trigger("mnuFileItem", 6); }, false},
        {"toolbar Print", [this] { window->findChild<QAction*>(QStringLiteral("Toolbar1_3"))->trigger(); }, false},
        {"Print in the preview", [this] { EXPECT_TRUE(PrintFromPreview(*window)); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        if (window) {  // the last case's program ends before the next one starts
            app->Doc.ProjSaved = FlagTrue;
            window->close();
            window.reset();
        }
        messages.Reset();
        dialogs.printerRequests.clear();
        Start();
        // Only the module beside the program, and the test program has none beside it.
        window->SetPrintPartsLoader([this] { return LoadPrintParts(window->Shell(), app->ProgramTitle, false); });
        app->Doc.ProjEmpty = FlagFalse;
        const std::string pdf = Path("never.pdf");
        dialogs.printerPdfFile = QString::fromStdString(pdf);
        dialogs.printerAnswers = {true};
        app->Doc.OutBuf[0] = "PAGE 0 AS IT WAS\r\n";
        const auto saved = app->Doc.ProjSaved;
        messages.Answer(MsgBox::ResultOK);
        c.run();

        ASSERT_EQ(messages.Shown().size(), 1u);
        const MessageBoxRequest& box = messages.Shown()[0];
        EXPECT_EQ(box.text.rfind("Printing cannot be used: a part of the program could not be loaded (", 0), 0u)
            << box.text;
        EXPECT_EQ(box.style, MsgBox::OKOnly + MsgBox::Critical);
        EXPECT_EQ(box.title, app->ProgramTitle);
        EXPECT_TRUE(dialogs.printerRequests.empty());
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_FALSE(window->Cancelled());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(app->Doc.ProjSaved, saved);
        if (!c.rebuildsPage0) {
            EXPECT_EQ(app->Doc.OutBuf[0], "PAGE 0 AS IT WAS\r\n");
        }
    }
}

TEST_F(ResultsWindowTest, ResultsAndGraphPrintsWithoutThePrintingModuleSayWhyAndPrintNothing) {
    Start();
    LogHistory();
    window->SetPrintPartsLoader([this] { return LoadPrintParts(window->Shell(), app->ProgramTitle, false); });
    const std::string pdf = Path("never.pdf");
    dialogs.printerPdfFile = QString::fromStdString(pdf);
    frmResTxtPlt* results = OpenResults();
    const struct {
        const char* command;
        std::function<void()> run;
        const char* lastHistory;  // the command's own line, written before it prints; null: none
    } cases[] = {
        {"results Print", [&] { QTest::mouseClick(Control(results, "Command3"), Qt::LeftButton); },
         "Current page printed"},
        {"results Print All", [&] { QTest::mouseClick(Control(results, "Command6"), Qt::LeftButton); },
         "All pages printed"},
        {"graph Print", [&] { Host().ShowGraph(4)->MenuItem("GraphFileItem", 0)->trigger(); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        messages.Reset();
        dialogs.printerAnswers = {true};
        messages.Answer(MsgBox::ResultOK);
        c.run();
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text.rfind("Printing cannot be used: ", 0), 0u) << messages.Shown()[0].text;
        EXPECT_TRUE(dialogs.printerRequests.empty());
        // The box is logged as every other message is, after the command's own line.
        EXPECT_EQ(HistoryLines().back().rfind(app->ProgramTitle + ": Printing cannot be used: ", 0), 0u)
            << app->HistoryText.Text();
        if (c.lastHistory) {
            const std::vector<std::string> lines = HistoryLines();
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[lines.size() - 2], c.lastHistory) << app->HistoryText.Text();
        }
        EXPECT_EQ(results->CurPage(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_FALSE(Contains(app->HistoryText.Text(), "Printing Graph"));
    EXPECT_FALSE(Contains(app->HistoryText.Text(), "Printing aborted"));
}
