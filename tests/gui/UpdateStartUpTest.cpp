// The update check at start: in the background after the first paint, silent on failure,
// skipped when switched off, and its offer; and Help, Program Updates.
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <filesystem>

#include "UpdateTestSupport.h"
#include "desktop/UpdateTexts.h"

class UpdateStartUpTest : public UpdateTest {
protected:
    // The check starts after the first paint, so these tests show the window. They install a
    // package opener that records paths instead of launching them, and wait until the window is
    // exposed.
    void StartShown() {
        options.show = true;
        Start();
        window->SetPackageOpener([this](const QString& path) { opened << path; });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The check is over: its request was answered and nothing runs any more.
    bool CheckOver() {
        // Ten seconds bound the wait; both the request and the end of the check must be seen.
        return QTest::qWaitFor([this] { return !server.Requests().isEmpty() && !window->UpdateCheckRunning(); },
                               10000);
    }
};

TEST_F(UpdateStartUpTest, SameVersionOnlyLogs) {
    // Settings are prepared before StartShown, so the start-up reads them.
    PrepareSettings([](Settings& s) { s.DisplayHistoryWin = 1; });
    OfferVersion("1034");
    StartShown();
    ASSERT_TRUE(CheckOver());
    EXPECT_TRUE(Contains(app->HistoryText.Text(), "Server/Current: 1034/1034"));
    EXPECT_TRUE(messages.Shown().empty());
    // The start-up check writes its version file to the temporary folder and removes it
    // afterwards.
    EXPECT_FALSE(std::filesystem::exists(VersionFilePath())) << "the temporary folder keeps nothing";
}

// A version of thousands of digits is no version of this program: nothing is offered.
TEST_F(UpdateStartUpTest, AbsurdVersionIsNotOffered) {
    OfferVersion(std::string(5000, '9'));
    StartShown();
    ASSERT_TRUE(CheckOver());
    EXPECT_TRUE(messages.Shown().empty());
    // With nothing offered, no start-up dialog is created.
    EXPECT_EQ(window->StartUpUpdateDialog(), nullptr);
}

// The offer accepted, a package that does not arrive whole and verified is never looked for to
// install: the box says why it failed.
TEST_F(UpdateStartUpTest, FailedDownloadTellsItsReason) {
    const struct {
        std::string name;
        std::string lastBox;  // a part of it
    } cases[] = {
        {"cut off", "DELK1035.deb not downloaded: network error: "},
        {"redirected elsewhere", "not downloaded: the address is not an https address of the update location"},
        {"another checksum", "does not match the checksum published"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the "cut off" case sends the package partially; the others send it whole or replace
        // its route below.
        OfferVersion("1035", c.name == "cut off" ? LocalHttpServer::Delivery::CutOff : LocalHttpServer::Delivery::Whole);
        if (c.name == "redirected elsewhere")
            server.Redirect(QStringLiteral("DELK1035.deb"), "http://127.0.0.1:1/updates/DELK1035.deb");
        if (c.name == "another checksum")
            server.Serve(QStringLiteral("DELK1035.deb"), {200, QByteArray("!<arch>\nsomething else")});
        messages.Answer(MsgBox::ResultYes);  // the offer
        messages.Answer(MsgBox::ResultOK);   // why it failed
        StartShown();
        // Dereferences the start-up dialog, which must exist once the offer is accepted; waits for
        // both boxes and for the dialog to be idle.
        ASSERT_TRUE(QTest::qWaitFor([this] { return messages.Shown().size() >= 2u && !window->StartUpUpdateDialog()->Busy(); }, 10000));
        // Lets any further box appear before the count of exactly two is taken.
        QApplication::processEvents();
        ASSERT_EQ(messages.Shown().size(), 2u) << messages.Shown().back().text;
        EXPECT_NE(messages.Shown()[1].text.find(c.lastBox), std::string::npos) << messages.Shown()[1].text;
        EXPECT_TRUE(opened.isEmpty());
        // A fresh window and an empty answer queue for the next case; OfferVersion then replaces
        // the routes.
        window.reset();
        messages.Reset();
    }
}

TEST_F(UpdateStartUpTest, NumbersNotTextsAtStartUp) {
    PrepareSettings([](Settings& s) { s.DisplayHistoryWin = 1; });
    // As text "999" would sort after "1034" and look newer; as numbers it is older, so only a log
    // line follows.
    OfferVersion("999");
    StartShown();
    ASSERT_TRUE(CheckOver());
    EXPECT_TRUE(Contains(app->HistoryText.Text(), "Server/Current: 999/1034"));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(UpdateStartUpTest, FailureIsSilent) {
    PrepareSettings([](Settings& s) { s.DisplayHistoryWin = 1; });
    server.Serve(QString::fromLatin1(UpdateCheck::VersionFileName), {200, VersionFile("1035"), LocalHttpServer::Delivery::CutOff});
    StartShown();
    ASSERT_TRUE(CheckOver());
    // A failed check writes no "Server/Current" line to the history.
    EXPECT_FALSE(Contains(app->HistoryText.Text(), "Server/Current"));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_FALSE(std::filesystem::exists(VersionFilePath()));
}

// A version file without end is cut off at the version file's limit and deleted, quietly.
TEST_F(UpdateStartUpTest, EndlessVersionFileStopsAtItsLimit) {
    server.Serve(QString::fromLatin1(UpdateCheck::VersionFileName),
                 {200, QByteArray(65536, '1'), LocalHttpServer::Delivery::Endless});
    StartShown();
    ASSERT_TRUE(CheckOver());
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_FALSE(std::filesystem::exists(VersionFilePath()));
}

TEST_F(UpdateStartUpTest, SwitchedOffChecksNothing) {
    // Reminders off: neither the start-up nor a direct call to CheckForUpdates may start a check.
    PrepareSettings([](Settings& s) { s.RemindAnnualUpdates = 0; });
    OfferVersion("1035");
    StartShown();
    // Gives any queued start-up work a chance to run before checking that nothing started.
    QApplication::processEvents();
    EXPECT_FALSE(window->UpdateCheckRunning());
    window->CheckForUpdates();
    EXPECT_FALSE(window->UpdateCheckRunning());
    QApplication::processEvents();
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(UpdateStartUpTest, TheWindowNeverWaitsForTheNetwork) {
    // A server that sends the first bytes and then nothing: the window is up and painted while
    // the check still waits.
    server.Serve(QString::fromLatin1(UpdateCheck::VersionFileName), {200, VersionFile("1035"), LocalHttpServer::Delivery::Stalled});
    StartShown();
    // The request has arrived while the window is already visible and usable.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.Requests().isEmpty(); }, 10000));
    EXPECT_TRUE(window->UpdateCheckRunning());
    EXPECT_TRUE(window->isVisible());
    // The stalled check ends by itself, still without a box.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->UpdateCheckRunning(); }, 10000));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(UpdateStartUpTest, OfferCancelledDoesNothingMore) {
    OfferVersion("1035");
    messages.Answer(MsgBox::ResultCancel);
    StartShown();
    ASSERT_TRUE(CheckOver());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, UpdateTexts::StartUpOffer());
    EXPECT_EQ(messages.Shown()[0].style, MsgBox::YesNoCancel + MsgBox::Question);
    EXPECT_EQ(messages.Shown()[0].title, "Brindlecap");
    EXPECT_EQ(window->StartUpUpdateDialog(), nullptr);
    // Only the version file was requested; no package download began.
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(UpdateStartUpTest, OfferAcceptedDownloadsAnnouncesAndInstalls) {
    PrepareSettings([](Settings& s) { s.DisplayHistoryWin = 1; });
    OfferVersion("1035");
    messages.Answer(MsgBox::ResultYes);  // the offer
    messages.Answer(MsgBox::ResultOK);   // download completed
    // The third box announces that the program closes to install.
    messages.Answer(MsgBox::ResultOK);   // closing to install
    StartShown();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !opened.isEmpty(); }, 10000));
    ASSERT_EQ(messages.Shown().size(), 3u);
    EXPECT_EQ(messages.Shown()[1].text, "Download completed. Program at: " + InstallerPath("1035"));
    EXPECT_EQ(messages.Shown()[2].text, UpdateTexts::ClosingToInstall());
    EXPECT_EQ(opened[0].toStdString(), InstallerPath("1035"));
    // Installing ran the main window's shut-down, so it is hidden afterwards.
    EXPECT_FALSE(window->isVisible()) << "the main window went through its shut-down";
    EXPECT_EQ(TestFiles::ReadBytes(InstallerPath("1035")), package.toStdString());
    window.reset();
}

TEST_F(UpdateStartUpTest, HelpProgramUpdatesOpensTheDialogModal) {
    Start();
    QAction* item = window->MenuItem("mnuHelpItem", 8);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    std::string caption;
    bool modal = false;
    // The dialog opens modal inside trigger(), so this timer runs within its event loop. It reads
    // the title and modality and clicks OK; without the click, trigger() would not return.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<frmUpdate*>(QApplication::activeModalWidget());
        if (!shown) return;
        caption = shown->windowTitle().toStdString();
        modal = shown->isModal();
        shown->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    item->trigger();
    EXPECT_EQ(caption, "Program Updates for DELK");
    EXPECT_TRUE(modal);
}

TEST_F(UpdateStartUpTest, HelpProgramUpdatesBringsTheOpenDialogForward) {
    // The offer accepted, but the package arrives cut off: the dialog stays open, modeless.
    OfferVersion("1035", LocalHttpServer::Delivery::CutOff);
    messages.Answer(MsgBox::ResultYes);  // the offer
    messages.Answer(MsgBox::ResultOK);   // why the package did not arrive
    StartShown();
    ASSERT_TRUE(QTest::qWaitFor([this] { return messages.Shown().size() == 2u; }, 10000));
    QPointer<frmUpdate> open = window->StartUpUpdateDialog();
    ASSERT_NE(open, nullptr);
    bool secondDialog = false;
    // Any modal update dialog opened by the menu is recorded and closed, so a wrong outcome fails
    // instead of hanging.
    QTimer::singleShot(0, [&] {
        if (auto* shown = qobject_cast<frmUpdate*>(QApplication::activeModalWidget())) {
            secondDialog = true;
            shown->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        }
    });
    // With the start-up dialog still open, the menu item must bring that one forward rather than
    // open a second.
    window->MenuItem("mnuHelpItem", 8)->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(secondDialog);
    // The same dialog object is still the start-up dialog, and it is still shown.
    EXPECT_EQ(window->StartUpUpdateDialog(), open.data());
    EXPECT_TRUE(open->isVisible());
}
