// Printing both report pages to a PDF file, the empty-project question and the print preview.
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QTest>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "MainWindowTestSupport.h"
#include "messages/MessageTitles.h"
#include "results/frmPreview.h"
#include "services/PrintParts.h"
#include "TestPrinters.h"
#include "ToolOutput.h"

namespace {

// Opens the print preview from the File menu and hands it to Use while it is shown (it is
// modal), then closes it; false when no preview showed.
bool WithPreview(frmMain& window, const std::function<void(frmPreview&)>& use) {
    bool seen = false;
    // The callback runs only once an event loop turns, which is the modal preview's own loop
    // started by the trigger below. It must be queued before the trigger, or the trigger would
    // block with nothing to close the preview.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<frmPreview*>(QApplication::activeModalWidget());
        // When no preview is the active modal widget, Use is never called and seen stays false, so
        // the caller can assert on the result instead of hanging or crashing.
        if (!preview) return;
        seen = true;
        use(*preview);
        // Accepting ends the preview's modal loop; only then does the trigger below return.
        preview->accept();
    });
    window.MenuItem("mnuFileItem", 7)->trigger();
    return seen;
}

}  // namespace

TEST_F(MainWindowTest, PrintOfAnEmptyProjectAsksFirstAndNoStops) {
    Start();
    // The queued answer is taken by the next message box, so the question is answered without
    // blocking.
    messages.Answer(MsgBox::ResultNo);
    // A freshly started project is empty, which is what makes File, Print ask first.
    Trigger("mnuFileItem", 6);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Current file is empty. Continue?");
    EXPECT_EQ(messages.Shown()[0].style, 292);
    // No ends the command before any printer dialog is requested.
    EXPECT_TRUE(dialogs.printerRequests.empty());
}

TEST_F(MainWindowTest, PrintWritesBothPagesThroughThePrinterDialog) {
    Start();
    // Clearing the empty flag skips the question, so the print goes straight to the printer
    // dialog.
    app->Doc.ProjEmpty = FlagFalse;
    app->Doc.ProjTitle = "Printed project";
    // The stale page 1 is checked below to be absent from the PDF: the print rebuilds page 1 from
    // the project instead of printing the buffer as it stands.
    app->Doc.OutBuf[1] = "A PAGE OF AN EARLIER RUN\r\n";
    const std::string pdf = Path("print.pdf");
    // The fake printer dialog's chosen printer writes to this PDF file; a true answer accepts the
    // dialog.
    dialogs.printerPdfFile = QString::fromStdString(pdf);
    dialogs.printerAnswers.push_back(true);
    Trigger("mnuFileItem", 6);
    // One entry per printer dialog request. The flag is true for the setup dialog, as the Printer
    // Setup test shows, so {false} means exactly one print dialog.
    ASSERT_EQ(dialogs.printerRequests, std::vector<bool>{false});
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    // Page 0 and page 1 made from the project, under the running header.
    EXPECT_NE(app->Doc.OutBuf[0].find("[GEOLOGY PARAMETERS]"), std::string::npos);
    // Text is checked only when it can be extracted from the PDF; otherwise only the file's
    // existence and size are tested.
    if (const auto text = PdfText(pdf)) {
        EXPECT_NE(text->find("DELK Version: 1.0.34"), std::string::npos);
        EXPECT_NE(text->find("Printed project"), std::string::npos);
        EXPECT_NE(text->find("[GEOLOGY PARAMETERS]"), std::string::npos);
        EXPECT_EQ(text->find("A PAGE OF AN EARLIER RUN"), std::string::npos);
        const auto echo = text->find("[GEOLOGY PARAMETERS]");
        const auto design = text->find("[DELK CALCULATIONS]");
        ASSERT_NE(design, std::string::npos);
        // The parameters echo comes before the calculations, so page 0 is printed ahead of page 1.
        EXPECT_LT(echo, design);
    }
}

TEST_F(MainWindowTest, CancelledPrinterDialogPrintsNothing) {
    Start();
    app->Doc.ProjEmpty = FlagFalse;
    const std::string pdf = Path("never.pdf");
    dialogs.printerPdfFile = QString::fromStdString(pdf);
    dialogs.printerAnswers.push_back(false);
    Trigger("mnuFileItem", 6);
    // A cancelled printer dialog marks the command cancelled and creates no file.
    EXPECT_TRUE(window->Cancelled());
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(MainWindowTest, ToolbarPrintUsesThePrinterOfPrinterSetupWithoutADialog) {
    Start();
    app->Doc.ProjEmpty = FlagFalse;
    const std::string pdf = Path("toolbar.pdf");
    dialogs.printerPdfFile = QString::fromStdString(pdf);
    dialogs.printerAnswers.push_back(true);
    // Printer Setup consumes the one queued true answer and records {true}.
    Trigger("mnuFileItem", 5);
    EXPECT_EQ(dialogs.printerRequests, std::vector<bool>{true});
    window->findChild<QAction*>(QStringLiteral("Toolbar1_3"))->trigger();
    // The toolbar print adds no request: it reuses the printer chosen in Printer Setup.
    EXPECT_EQ(dialogs.printerRequests.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(MainWindowTest, PrintFailureIsReportedNotSwallowed) {
    Start();
    app->Doc.ProjEmpty = FlagFalse;
    // The folder does not exist, so writing the PDF fails after the dialog is accepted.
    dialogs.printerPdfFile = QString::fromStdString(Path("no folder/x.pdf"));
    dialogs.printerAnswers.push_back(true);
    messages.Answer(MsgBox::ResultCancel);
    Trigger("mnuFileItem", 6);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].text.find("Error occurred: "), std::string::npos);
    // The failure is shown in a box and the window stays open.
    EXPECT_TRUE(window->isVisible());
}

// A print failure carries the titles the last dialog set, which stay in force after it closes;
// before any dialog set them, the program's title.
TEST_F(MainWindowTest, PrintFailuresCarryTheTitlesTheLastDialogLeft) {
    struct Case {
        const char* command;
        // Titles are reset before each case so that no earlier case's titles carry over.
        int16_t dialogTitles;  // the form number whose titles are in force; 0 none yet
        const char* title;
    };
    const Case cases[] = {
        {"File, Print", 2, "Project Parameters: Error"},
        {"toolbar", 2, "Project Parameters: Error"},
        {"Print in the preview", 2, "Project Parameters: Error"},
        {"Print in the preview", 7, "Program Options: Error"},
        {"File, Print", 0, "Brindlecap"},
    };
    Start();
    app->Doc.ProjEmpty = FlagFalse;
    dialogs.printerPdfFile = QString::fromStdString(Path("no folder/x.pdf"));
    // This answer is consumed once by Printer Setup on the next line.
    dialogs.printerAnswers = {true};
    Trigger("mnuFileItem", 5);  // the printer the toolbar and the preview print on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + ", titles of form " + std::to_string(c.dialogTitles));
        window->Shell().titles = Utilities::MessageTitles{};  // as at start
        // Form 2 and form 7 give the titles expected in the table; form 0 leaves the start titles.
        if (c.dialogTitles != 0) Utilities::SetMessageTitles(window->Shell().titles, c.dialogTitles);
        // Refilled each case, since File, Print consumes an answer while the toolbar and the
        // preview do not ask.
        dialogs.printerAnswers = {true};
        // Counting from here makes each case expect exactly one new box.
        const std::size_t before = messages.Shown().size();
        messages.Answer(MsgBox::ResultCancel);
        const std::string command = c.command;
        if (command == "File, Print") {
            Trigger("mnuFileItem", 6);
        } else if (command == "toolbar") {
            window->findChild<QAction*>(QStringLiteral("Toolbar1_3"))->trigger();
        } else {
            ASSERT_TRUE(WithPreview(*window, [](frmPreview& preview) {
                preview.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
            }));
        }
        ASSERT_EQ(messages.Shown().size(), before + 1);
        EXPECT_NE(messages.Shown().back().text.find("Error occurred: "), std::string::npos);
        EXPECT_EQ(messages.Shown().back().title, c.title);
    }
}

TEST_F(MainWindowTest, PreviewShowsPageZeroCopiesAndPrintsIt) {
    Start();
    LogHistory();
    app->Doc.ProjEmpty = FlagFalse;
    app->Doc.ProjTitle = "Previewed";
    const std::string pdf = Path("preview.pdf");
    dialogs.printerPdfFile = QString::fromStdString(pdf);
    dialogs.printerAnswers.push_back(true);
    // Printer Setup chooses the PDF printer, so the preview's Print needs no dialog.
    Trigger("mnuFileItem", 5);  // the printer the preview prints on

    std::string shown;
    bool seen = false;
    // The callback drives the modal preview: it reads the box, copies, prints, then closes with
    // Command1, which must end the modal loop so the trigger returns.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<frmPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        seen = true;
        EXPECT_EQ(preview->windowTitle().toStdString(), "Print Preview");
        auto* box = preview->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
        EXPECT_TRUE(box->isReadOnly());
        // Either the requested font or the font actually matched may report fixed pitch, since the
        // system can substitute one.
        EXPECT_TRUE(box->font().fixedPitch() || QFontInfo(box->font()).fixedPitch());
        shown = box->toPlainText().toStdString();
        preview->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        preview->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        preview->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    Trigger("mnuFileItem", 7);
    ASSERT_TRUE(seen);
    EXPECT_NE(shown.find("Previewed"), std::string::npos);
    // The clipboard holds page 0 exactly, the page the preview shows.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), app->Doc.OutBuf[0]);
    EXPECT_NE(app->HistoryText.Text().find("Preview displayed"), std::string::npos);
    EXPECT_NE(app->HistoryText.Text().find("Output copied to clipboard"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(MainWindowTest, PreviewShowsWholeReportLinesAndFitsTheScreen) {
    Start();
    app->Doc.ProjEmpty = FlagFalse;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<frmPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        seen = true;
        auto* box = preview->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
        const QFontMetrics metrics(box->font());
        int widest = 0;
        // The widest line in pixels, measured with the box's own font.
        for (const QString& line : box->toPlainText().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        EXPECT_GT(widest, 0);
        // Report lines need no sideways scrolling.
        const int margins = 2 * static_cast<int>(box->document()->documentMargin());
        EXPECT_LE(widest + margins, box->viewport()->width());
        // Pending layout must run before the horizontal scroll bar's range is up to date.
        QApplication::processEvents();
        EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
        // The available geometry leaves out the areas the desktop reserves, so the preview must
        // fit inside it.
        const QRect screen = preview->screen()->availableGeometry();
        EXPECT_LE(preview->width(), screen.width());
        EXPECT_LE(preview->height(), screen.height());
        // A screenshot is saved only when the environment variable names a folder.
        if (const char* folder = std::getenv("DELK_SCREENSHOT_DIR"))
            preview->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/preview.png"));
        preview->accept();
    });
    Trigger("mnuFileItem", 7);
    EXPECT_TRUE(seen);
}

// A print without the printer dialog (the toolbar's, the preview's) goes to the default printer.
// With no printer at all it fails as any printer failure does: the error box with Retry and
// Cancel. Retry prints on a printer set up meanwhile; Cancel ends the command, printing nothing.
TEST_F(MainWindowTest, PrintWithoutAPrinterShowsTheErrorBoxWithRetryAndCancel) {
    const struct {
        const char* command;
        bool fromPreview;
        int32_t answer;
    } cases[] = {
        {"toolbar Print, Retry", false, MsgBox::ResultRetry},
        {"toolbar Print, Cancel", false, MsgBox::ResultCancel},
        {"Print in the preview, Retry", true, MsgBox::ResultRetry},
        {"Print in the preview, Cancel", true, MsgBox::ResultCancel},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The previous case's window is marked saved so closing it asks nothing; it is then reset
        // so that Start builds a window that has not printed yet.
        if (window) {  // each case starts with printing not yet used
            app->Doc.ProjSaved = FlagTrue;
            window->close();
            window.reset();
        }
        // Clearing the recorded boxes lets the size check below count this case alone.
        messages.Reset();
        Start();
        LogHistory();
        app->Doc.ProjEmpty = FlagFalse;
        // A numbered file per case keeps an earlier case's PDF from satisfying a later check.
        const std::string pdf = Path("set-up-meanwhile-" + std::to_string(++run) + ".pdf");
        // While the box is shown, the user sets up a printer. A second box is cancelled, so that
        // a Retry that never finds the printer ends (and fails below) instead of asking forever.
        std::unique_ptr<TestPrinters::DefaultPrinterPrintsTo> setUp;
        // The first box sets up a default printer and keeps the queued answer. Any later box is
        // cancelled, so a Retry that never finds the printer still ends.
        messages.OnShow = [&](const MessageBoxRequest&) {
            if (setUp) {
                messages.Answer(MsgBox::ResultCancel);
                return;
            }
            setUp = std::make_unique<TestPrinters::DefaultPrinterPrintsTo>(QString::fromStdString(pdf));
        };
        messages.Answer(c.answer);
        if (c.fromPreview) {
            ASSERT_TRUE(WithPreview(*window, [](frmPreview& preview) {
                preview.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
            }));
        } else {
            window->findChild<QAction*>(QStringLiteral("Toolbar1_3"))->trigger();
        }
        // The hook and the printer are removed before the checks, so the next case starts with no
        // printer.
        messages.OnShow = nullptr;
        setUp.reset();

        // One box only: after Retry, the second attempt printed without failing again.
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text,
                  "Error occurred: Problem getting printer information. Make sure the printer is set up correctly. "
                  "(484)");
        EXPECT_EQ(messages.Shown()[0].style, MsgBox::RetryCancel);
        EXPECT_NE(app->HistoryText.Text().find(
                      "Error  484:Problem getting printer information. Make sure the printer is set up correctly."),
                  std::string::npos)
            << app->HistoryText.Text();
        EXPECT_TRUE(dialogs.printerRequests.empty()) << "no printer dialog";
        // Cancelling the error box is not a cancelled command; only the printer dialog's Cancel
        // sets that flag.
        EXPECT_FALSE(window->Cancelled());
        EXPECT_TRUE(window->isVisible());
        const bool printed = std::filesystem::exists(pdf) && std::filesystem::file_size(pdf) > 0;
        // The PDF is written only when Retry found the printer set up meanwhile.
        EXPECT_EQ(printed, c.answer == MsgBox::ResultRetry);
    }
}

// With a default printer, the toolbar prints on it at once: no dialog, no box.
TEST_F(MainWindowTest, ToolbarPrintGoesToTheDefaultPrinter) {
    const std::string pdf = Path("default-printer.pdf");
    // The printer is set up before Start and lasts the whole test.
    const TestPrinters::DefaultPrinterPrintsTo printer(QString::fromStdString(pdf));
    Start();
    app->Doc.ProjEmpty = FlagFalse;
    window->findChild<QAction*>(QStringLiteral("Toolbar1_3"))->trigger();
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_TRUE(dialogs.printerRequests.empty());
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

// A print that failed (no printer, Cancel) leaves printing working: the next print, to a PDF
// file chosen in the printer dialog, writes it.
TEST_F(MainWindowTest, AFailedPrintIsFollowedByAGoodOne) {
    Start();
    app->Doc.ProjEmpty = FlagFalse;
    messages.Answer(MsgBox::ResultCancel);
    // With no default printer the toolbar print fails, and the Cancel answer ends it.
    window->findChild<QAction*>(QStringLiteral("Toolbar1_3"))->trigger();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.printerRequests.empty());

    const std::string pdf = Path("after-failure.pdf");
    dialogs.printerPdfFile = QString::fromStdString(pdf);
    dialogs.printerAnswers.push_back(true);
    Trigger("mnuFileItem", 6);
    // Still one box: the failure left nothing behind that breaks the next print.
    EXPECT_EQ(messages.Shown().size(), 1u) << "no further error";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

TEST_F(MainWindowTest, PreviewMovesToTheEndAndStartWithCtrlEndAndCtrlHome) {
    Start();
    app->Doc.ProjEmpty = FlagFalse;
    EXPECT_TRUE(WithPreview(*window, [](frmPreview& preview) {
        auto* box = preview.findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
        // Focus sends the key clicks to the box, and the pending events lay it out so the scroll
        // bar range is known.
        box->setFocus();
        QApplication::processEvents();
        QScrollBar* bar = box->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the page is longer than the box";
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        EXPECT_TRUE(box->textCursor().atEnd());
        // One step short of the maximum is allowed for the scroll position.
        EXPECT_GE(bar->value(), bar->maximum() - 1) << "scrolled to the last lines";
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_TRUE(box->textCursor().atStart());
        EXPECT_EQ(bar->value(), 0);
        EXPECT_TRUE(box->isReadOnly());
    }));
}

// The real printer setup dialog confirms a choice; its button does not say "Print".
TEST_F(MainWindowTest, PrinterSetupConfirmButtonReadsOk) {
    // The real dialog service shows the actual printer dialogs instead of the test's fake ones.
    QtFileDialogService real;
    // The printing parts are owned here and freed when the test ends.
    const std::unique_ptr<PrintParts> printing(delk_printing_create());
    QString confirm;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        seen = true;
        for (auto* box : dialog->findChildren<QDialogButtonBox*>())
            if (QPushButton* ok = box->button(QDialogButtonBox::Ok); ok && ok->isVisible()) confirm = ok->text();
        if (const char* folder = std::getenv("DELK_SCREENSHOT_DIR"))
            dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/printer-setup.png"));
        // Rejecting ends the dialog, so ChoosePrinter returns false.
        qobject_cast<QDialog*>(dialog)->reject();
    });
    // The true argument asks for the setup dialog.
    EXPECT_FALSE(real.ChoosePrinter(nullptr, *printing, true));
    ASSERT_TRUE(seen);
    EXPECT_EQ(confirm.toStdString(), "OK");
}

// The printer dialog of a print offers no page range: the report and chart printers print
// everything they were asked for and would ignore one.
TEST_F(MainWindowTest, PrinterDialogOffersNoPageRange) {
    QtFileDialogService real;
    const std::unique_ptr<PrintParts> printing(delk_printing_create());
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        // Neither a page range nor a selection may be offered in the print dialog.
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
        dialog->reject();
    });
    // False asks for the print dialog, which is rejected above, so nothing is chosen.
    EXPECT_FALSE(real.ChoosePrinter(nullptr, *printing, false));
    EXPECT_TRUE(seen);
}
