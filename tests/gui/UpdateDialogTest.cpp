// Program Updates: the dialog's check, download, verification and installation against a
// local server.
#include <QCheckBox>
#include <QFile>
#include <QProgressBar>

#include <filesystem>

#include "desktop/UpdateTexts.h"
#include "help/HelpMenu.h"
#include "UpdateTestSupport.h"

using Delivery = LocalHttpServer::Delivery;

// Opening the dialog must show the installed version and the update location's address without any
// request. Only Check may start a transfer, so Download and Install begin disabled.
TEST_F(UpdateTest, DialogLoads) {
    Start();
    frmUpdate& d = OpenDialog();
    EXPECT_EQ(d.windowTitle().toStdString(), "Program Updates for DELK");
    EXPECT_EQ(HelpContextOf(d.findChild<QPushButton*>(QStringLiteral("cmdCheck"))), 5030) << "F1 opens its page";
    EXPECT_EQ(Text("lblInfo"), "Current Program Version: 1.0.34\nCurrent Revision Date: 07-May-2023");
    EXPECT_EQ(Text("lblLastVer"), "Version Available: ");
    EXPECT_EQ(Text("lblURL"), "http://127.0.0.1/brindlecap/");
    EXPECT_TRUE(Contains(Text("lblUpdate"), "days ago. Although major updates"));
    EXPECT_TRUE(Enabled("cmdCheck"));
    EXPECT_FALSE(Enabled("cmdDownUpdate"));
    EXPECT_FALSE(Enabled("cmdInstall"));
    EXPECT_TRUE(server.Requests().isEmpty()) << "nothing is fetched before the user asks";
}

// One row per server answer to the check. It holds the HTTP status, the body, how fast it is sent,
// the text the version label must end with, the box expected (if any) with its style, and the
// outcome flags below.
struct UpdateCheckCase {
    const char* name;
    int status;
    QByteArray content;  // "<sum>" stands for the package's checksum
    Delivery delivery;
    std::string lastVersion;
    std::string box;  // empty: none
    int32_t boxStyle;
    // Whether the box's text must also appear in the history text; the invalid-version rows expect
    // it there, the up-to-date and download-question rows do not.
    bool logged;
    // Whether the download question was asked; after the queued No the Download button must still
    // be enabled so the user can download later.
    bool downloadOffered;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const UpdateCheckCase& c, std::ostream* os) { *os << c.name; }

class UpdateCheckTest : public UpdateTest, public ::testing::WithParamInterface<UpdateCheckCase> {};

TEST_P(UpdateCheckTest, Check) {
    const UpdateCheckCase& c = GetParam();
    Start();
    LogHistory();
    QByteArray content = c.content;
    // Swaps the placeholder for the real SHA-256 of the package, so the "Newer" rows announce a
    // checksum that matches; rows without "<sum>" are left as written.
    content.replace("<sum>", QByteArray::fromStdString(Sha256(package)));
    server.Serve(QString::fromLatin1(UpdateCheck::VersionFileName), {c.status, content, c.delivery});
    // Answers are queued before the dialog opens because the box appears during the check; No
    // keeps the offered download from starting, and rows without a box queue nothing.
    if (c.downloadOffered) messages.Answer(MsgBox::ResultNo);
    else if (!c.box.empty()) messages.Answer(MsgBox::ResultOK);
    frmUpdate& d = OpenDialog();
    d.cmdCheck_Click();
    // ASSERT, so the expectations below never run against a check still in flight.
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Text("lblLastVer"), c.lastVersion);
    // The version label is red whatever the outcome, including failures and invalid files.
    EXPECT_EQ(Find<QLabel>("lblLastVer")->palette().color(QPalette::WindowText), QColor(Qt::red));
    if (c.box.empty()) {
        EXPECT_TRUE(messages.Shown().empty());
    } else {
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, c.box);
        EXPECT_EQ(messages.Shown()[0].style, c.boxStyle);
        // Only rows with a box get here, so the history check is tied to the box's exact text.
        EXPECT_EQ(Contains(app->HistoryText.Text(), c.box), c.logged);
    }
    EXPECT_EQ(Enabled("cmdDownUpdate"), c.downloadOffered);
    EXPECT_FALSE(Enabled("cmdInstall"));
    EXPECT_TRUE(Enabled("cmdCheck"));
    EXPECT_FALSE(std::filesystem::exists(InstallerPath("1035"))) << "nothing downloaded without a Yes";
    // Only on transfer failures must the partly received version file be gone; the other rows may
    // leave it.
    if (c.lastVersion == UpdateTexts::ConnectionFailed) {
        EXPECT_FALSE(std::filesystem::exists(VersionFilePath())) << "a failed transfer leaves no file";
    }
}

const std::string UpToDateText = UpdateTexts::UpToDate;
const std::string InvalidText = UpdateTexts::InvalidVersion;

// The "OlderWithFewerDigits" row compares as numbers: 999 < 1034, although "999" sorts after
// "1034" as text. A 200 page of HTML with digits in it, a body without a checksum and an empty
// body all count as invalid. Statuses 404 and 500, a cut-off body and a stalled body all end in
// ConnectionFailed with no box.
INSTANTIATE_TEST_SUITE_P(
    Server, UpdateCheckTest,
    ::testing::Values(
        UpdateCheckCase{"Equal", 200, "1034\r\n", Delivery::Whole, "Server Version: 1034 / Current Version: 1034",
                  UpToDateText, MsgBox::OKCancel, false, false},
        UpdateCheckCase{"OlderWithFewerDigits", 200, "999\n", Delivery::Whole,
                  "Server Version: 999 / Current Version: 1034", UpToDateText, MsgBox::OKCancel, false, false},
        UpdateCheckCase{"Newer", 200, "1035,<sum>\r\n", Delivery::Whole, "Server Version: 1035 / Current Version: 1034",
                  UpdateTexts::DownloadQuestion, MsgBox::YesNoCancel + MsgBox::Question, false, true},
        UpdateCheckCase{"NewerSentSlowly", 200, "1035,<sum>\n", Delivery::Slowly,
                  "Server Version: 1035 / Current Version: 1034", UpdateTexts::DownloadQuestion,
                  MsgBox::YesNoCancel + MsgBox::Question, false, true},
        UpdateCheckCase{"NewerWithoutChecksum", 200, "1035\r\n", Delivery::Whole, "Version Available: ", InvalidText,
                  MsgBox::OKCancel, true, false},
        UpdateCheckCase{"Empty", 200, "", Delivery::Whole, "Version Available: ", InvalidText, MsgBox::OKCancel, true,
                  false},
        UpdateCheckCase{"ErrorPageWithStatus200", 200, "<!DOCTYPE html><html>9999</html>", Delivery::Whole,
                  "Version Available: ", InvalidText, MsgBox::OKCancel, true, false},
        UpdateCheckCase{"NotFound", 404, "1035,<sum>", Delivery::Whole, UpdateTexts::ConnectionFailed, "", 0, false,
                  false},
        UpdateCheckCase{"ServerError", 500, "1035,<sum>", Delivery::Whole, UpdateTexts::ConnectionFailed, "", 0, false,
                  false},
        UpdateCheckCase{"CutOff", 200, "1035,<sum>\r\n", Delivery::CutOff, UpdateTexts::ConnectionFailed, "", 0, false,
                  false},
        UpdateCheckCase{"Stalled", 200, "1035,<sum>\r\n", Delivery::Stalled, UpdateTexts::ConnectionFailed, "", 0, false,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// With an empty location the label is already set when the click returns: no wait is needed, and
// no request or box follows.
TEST_F(UpdateTest, CheckWithoutUpdateLocationSaysSo) {
    options.update = UpdateCheck::UpdateLocation{};
    Start();
    OpenDialog().cmdCheck_Click();
    EXPECT_EQ(Text("lblLastVer"), UpdateTexts::NoUpdateLocation);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(UpdateTest, CheckWithUnreachableServerFails) {
    UpdateCheck::UpdateLocation location = *options.update;
    {
        QTcpServer closed;  // a port that was free a moment ago and has no listener now
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        // The listener is destroyed at the end of this block, so the port is closed and the
        // connection is refused rather than left waiting.
        location.UpdateBaseURL = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/updates/";
    }
    options.update = location;
    Start();
    OpenDialog().cmdCheck_Click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Text("lblLastVer"), UpdateTexts::ConnectionFailed);
    EXPECT_TRUE(messages.Shown().empty());
}

// Two answers queued in order: Yes to the download question, then OK to the completion box.
TEST_F(UpdateTest, YesDownloadsVerifiesAndEnablesInstall) {
    Start();
    LogHistory();
    OfferVersion("1035");
    messages.Answer(MsgBox::ResultYes);  // Download?
    messages.Answer(MsgBox::ResultOK);   // Download completed
    OpenDialog().cmdCheck_Click();
    // Waits up to ten seconds for both boxes and for the dialog to finish, since the download
    // follows the check without another click.
    ASSERT_TRUE(QTest::qWaitFor([this] { return messages.Shown().size() == 2 && !dialog->Busy(); }, 10000));
    const std::string path = InstallerPath("1035");
    EXPECT_EQ(messages.Shown()[1].text, "Download completed. Program at: " + path);
    EXPECT_TRUE(Contains(app->HistoryText.Text(), "Download completed. Program at: " + path));
    EXPECT_EQ(TestFiles::ReadBytes(path), package.toStdString());
    // After a complete download the byte label holds the total size in bytes.
    EXPECT_EQ(Text("lblbytes"), std::to_string(package.size()));
    EXPECT_TRUE(Enabled("cmdInstall"));
    EXPECT_TRUE(Enabled("cmdDownUpdate"));
    // The setup name is "DELK", then the version digits, then ".deb", the same name the server
    // route and InstallerPath use.
    EXPECT_EQ(dialog->SetupFileName(), "DELK1035.deb");
}

struct DownloadFailureCase {
    const char* name;
    int status;
    Delivery delivery;
    // When set, one byte of the served package is changed, so it no longer matches the checksum
    // the version file announces.
    bool wrongChecksum;
};

void PrintTo(const DownloadFailureCase& c, std::ostream* os) { *os << c.name; }

class UpdateDownloadFailureTest : public UpdateTest, public ::testing::WithParamInterface<DownloadFailureCase> {};

// Every failure leaves no file behind and Install off; only a checksum that differs is
// reported (a transfer failure stays silent, as the dialog's downloads always were).
TEST_P(UpdateDownloadFailureTest, LeavesNothing) {
    const DownloadFailureCase& c = GetParam();
    Start();
    // The version file announces the checksum of the unchanged package, which the changed bytes
    // below then fail.
    server.Serve(QString::fromLatin1(UpdateCheck::VersionFileName), {200, VersionFile("1035")});
    QByteArray served = package;
    // Index 10 requires the test package to be at least 11 bytes long.
    if (c.wrongChecksum) served[10] = 'x';
    server.Serve(QStringLiteral("DELK1035.deb"), {c.status, served, c.delivery});
    messages.Answer(MsgBox::ResultNo);  // Download? (then the Download button)
    // The checksum refusal is the only failure that shows a box, so only it needs an OK queued.
    if (c.wrongChecksum) messages.Answer(MsgBox::ResultOK);
    OpenDialog().cmdCheck_Click();
    ASSERT_TRUE(WaitIdle());
    // The check's No must leave Download enabled, or the click below would test nothing.
    ASSERT_TRUE(Enabled("cmdDownUpdate"));
    // A download left over from an earlier run is replaced, never kept.
    std::filesystem::create_directories(Path("Downloads"));
    // A stale "old" file must vanish along with the failed download, not survive it.
    TestFiles::WriteBytes(InstallerPath("1035"), "old");
    dialog->cmdDownUpdate_Click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(std::filesystem::exists(InstallerPath("1035")));
    EXPECT_FALSE(Enabled("cmdInstall"));
    EXPECT_TRUE(Enabled("cmdDownUpdate"));
    // The first box is the check's download question; a checksum refusal adds a second, a transfer
    // failure adds none.
    ASSERT_EQ(messages.Shown().size(), c.wrongChecksum ? 2u : 1u);
    if (c.wrongChecksum) {
        EXPECT_EQ(messages.Shown()[1].text, UpdateTexts::ChecksumRefused(InstallerPath("1035")));
        EXPECT_EQ(messages.Shown()[1].style, MsgBox::OKOnly + MsgBox::Critical);
    } else {
        // Transfer failures are reported only through the byte label.
        EXPECT_EQ(Text("lblbytes"), UpdateTexts::DownloadFailed);
    }
}

// A missing file, a connection cut mid-body, a stalled body and a complete body with other bytes.
INSTANTIATE_TEST_SUITE_P(Server, UpdateDownloadFailureTest,
                         ::testing::Values(DownloadFailureCase{"NotFound", 404, Delivery::Whole, false},
                                           DownloadFailureCase{"CutOff", 200, Delivery::CutOff, false},
                                           DownloadFailureCase{"Stalled", 200, Delivery::Stalled, false},
                                           DownloadFailureCase{"WrongChecksum", 200, Delivery::Whole, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Removing the folder and writing a file under the same name makes the downloads path impossible
// to write into.
TEST_F(UpdateTest, UnwritableDownloadFolderFailsQuietly) {
    Start();
    OfferVersion("1035");
    std::string downloads = app->Folders.DownloadFolder;
    downloads.pop_back();  // the final "/"
    std::filesystem::remove_all(downloads);
    TestFiles::WriteBytes(downloads, "a file where the folder should be");
    messages.Answer(MsgBox::ResultYes);
    OpenDialog().cmdCheck_Click();
    // The failure shows only in the byte label, so the wait is on that text rather than on a box.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Text("lblbytes") == UpdateTexts::DownloadFailed; }, 10000));
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(Enabled("cmdInstall"));
    EXPECT_TRUE(Enabled("cmdCheck"));
    // The one box is the download question; the failed write adds none.
    EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST_F(UpdateTest, OnlyCancelAndOkWhileADownloadRuns) {
    Start();
    // Slow delivery keeps the download running long enough to inspect the buttons while it runs.
    OfferVersion("1035", Delivery::Slowly);
    messages.Answer(MsgBox::ResultNo);
    OpenDialog().cmdCheck_Click();
    ASSERT_TRUE(WaitIdle());
    // With no transfer running, Cancel has nothing to end and is disabled.
    EXPECT_FALSE(Enabled("cmdCancel"));
    // For the completion box the finished download shows.
    messages.Answer(MsgBox::ResultOK);
    // Clicked through the button so its enabled state and its connection are both exercised.
    Find<QPushButton>("cmdDownUpdate")->click();
    ASSERT_TRUE(dialog->Busy());
    for (const char* button : {"cmdCheck", "cmdDownUpdate", "cmdInstall"}) EXPECT_FALSE(Enabled(button)) << button;
    EXPECT_TRUE(Enabled("cmdCancel"));
    // Command1, the OK button, stays usable during a download.
    EXPECT_TRUE(Enabled("Command1"));
    // A second download or check does not start.
    dialog->cmdDownUpdate_Click();
    dialog->cmdCheck_Click();
    // Proceeds once the progress bar has moved or the download has ended, whichever comes first.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Find<QProgressBar>("ProgressBar1")->value() > 0 || !dialog->Busy(); }, 10000));
    ASSERT_TRUE(WaitIdle());
    // Each file requested once proves the clicks made while busy started no second transfer.
    EXPECT_EQ(server.Requests().count(QStringLiteral("/updates/DELK1035.deb")), 1);
    EXPECT_EQ(server.Requests().count(QStringLiteral("/updates/delk_version.txt")), 1);
    for (const char* button : {"cmdCheck", "cmdDownUpdate", "cmdInstall", "Command1"})
        EXPECT_TRUE(Enabled(button)) << button;
    EXPECT_FALSE(Enabled("cmdCancel"));
    // The ignored clicks did not disturb the running download, which completed byte for byte.
    EXPECT_EQ(TestFiles::ReadBytes(InstallerPath("1035")), package.toStdString());
}

// A check or a download that a server keeps alive with a byte now and then ends at once on
// Cancel, Esc, OK or the close box; the partial file is deleted and no box is shown.
struct CancelCase {
    const char* name;
    bool download;  // else the check
    // The action that ends the transfer, run on the dialog while it is busy.
    void (*how)(frmUpdate&);
    // Whether that action also hides the dialog; when it does, no label is checked afterwards.
    bool closes;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class UpdateCancelTest : public UpdateTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(UpdateCancelTest, EndsTheTransferAtOnce) {
    const CancelCase& c = GetParam();
    Start();
    if (c.download) {
        // A stalled package keeps the download open so it can be ended mid-transfer.
        OfferVersion("1035", Delivery::Stalled);
        messages.Answer(MsgBox::ResultNo);
        OpenDialog().cmdCheck_Click();
        ASSERT_TRUE(WaitIdle());
        dialog->cmdDownUpdate_Click();
    } else {
        // 5000 bytes, stalled, so the check receives data but never finishes.
        server.Serve(QString::fromLatin1(UpdateCheck::VersionFileName),
                     {200, QByteArray(5000, '1'), Delivery::Stalled});
        OpenDialog().cmdCheck_Click();
    }
    const std::string partial = c.download ? InstallerPath("1035") : VersionFilePath();
    // A non-empty byte label shows bytes have arrived, so a partial file is on disk before
    // cancelling.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Text("lblbytes").empty(); }, 10000)) << "the transfer has begun";
    ASSERT_TRUE(std::filesystem::exists(partial));
    ASSERT_TRUE(dialog->Busy());
    c.how(*dialog);
    // Cancelling is synchronous: the transfer has stopped by the time the action returns.
    EXPECT_FALSE(dialog->Busy()) << "ended before the call returned";
    EXPECT_FALSE(std::filesystem::exists(partial));
    EXPECT_EQ(dialog->isVisible(), !c.closes);
    if (!c.closes) {
        // A cancelled download reports in the byte label, a cancelled check in the version label.
        EXPECT_EQ(Text(c.download ? "lblbytes" : "lblLastVer"), UpdateTexts::TransferCancelled);
        EXPECT_TRUE(Enabled("cmdCheck"));
    }
    // The download case's single box is the check's download question, answered No.
    EXPECT_EQ(messages.Shown().size(), c.download ? 1u : 0u) << "no box for a cancelled transfer";
}

// Cancel leaves the dialog open, while Esc, OK and the close box also close it. Each row's name
// becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Ways, UpdateCancelTest,
    ::testing::Values(
        CancelCase{"CheckCancelButton", false, [](frmUpdate& d) { d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); }, false},
        CancelCase{"CheckEsc", false, [](frmUpdate& d) { QTest::keyClick(&d, Qt::Key_Escape); }, true},
        CancelCase{"DownloadCancelButton", true, [](frmUpdate& d) { d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); }, false},
        CancelCase{"DownloadOk", true, [](frmUpdate& d) { d.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }, true},
        CancelCase{"DownloadCloseBox", true, [](frmUpdate& d) { d.close(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A version file is a few kilobytes: one far larger, or one without end, is cut off after the
// limit and deleted; a package may not be announced larger than its limit.
TEST_F(UpdateTest, TransfersStopAtTheirLimits) {
    Start();
    const struct {
        const char* name;
        LocalHttpServer::Route route;
    } cases[] = {
        {"large", {200, QByteArray(UpdateCheck::MaxVersionFileBytes + 1, '1'), Delivery::Whole}},
        {"endless", {200, QByteArray(65536, '1'), Delivery::Endless}},
    };
    // One dialog serves both cases; each new route replaces the previous one for the same file.
    OpenDialog();
    for (const auto& c : cases) {
        server.Serve(QString::fromLatin1(UpdateCheck::VersionFileName), c.route);
        dialog->cmdCheck_Click();
        ASSERT_TRUE(WaitIdle()) << c.name;
        EXPECT_EQ(Text("lblLastVer"), UpdateTexts::ConnectionFailed) << c.name;
        EXPECT_FALSE(std::filesystem::exists(VersionFilePath())) << c.name;
        EXPECT_TRUE(messages.Shown().empty()) << c.name;
    }
}

// Only https, or http to this computer; and no redirect to another host or port, for the
// version file or the package.
TEST_F(UpdateTest, AddressesAndRedirectsOutsideTheLocationAreRefused) {
    // A second server on another port stands for a different host or port to redirect to.
    LocalHttpServer elsewhere;
    ASSERT_TRUE(elsewhere.Listening());
    elsewhere.Serve(QString::fromLatin1(UpdateCheck::VersionFileName), {200, VersionFile("1035")});
    UpdateCheck::UpdateLocation location = *options.update;
    // The same server under an address that is not one of this computer's names.
    location.UpdateBaseURL = "http://[::ffff:127.0.0.1]:" + std::to_string(server.Port()) + "/updates/";
    options.update = location;
    Start();
    OfferVersion("1035");
    OpenDialog().cmdCheck_Click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Text("lblLastVer") == UpdateTexts::ConnectionFailed; }, 10000));
    // The address is refused before any connection, so the server sees no request.
    EXPECT_TRUE(server.Requests().isEmpty());

    // Set on the running application, so the next check uses the real location without restarting.
    app->Update.UpdateBaseURL = server.BaseUrl();
    const QByteArray away = QByteArray::fromStdString(elsewhere.BaseUrl()) + "delk_version.txt";
    // The version file redirects to the other port, and that counts as outside the location.
    server.Redirect(QString::fromLatin1(UpdateCheck::VersionFileName), away);
    dialog->cmdCheck_Click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Text("lblLastVer"), UpdateTexts::ConnectionFailed);
    EXPECT_TRUE(elsewhere.Requests().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(VersionFilePath()));

    // Within the same location a redirect is followed; the package's to elsewhere is not.
    server.Serve(QStringLiteral("moved.txt"), {200, VersionFile("1035")});
    // A redirect that stays on the same server is followed, so the check succeeds and offers 1035.
    server.Redirect(QString::fromLatin1(UpdateCheck::VersionFileName),
                    QByteArray::fromStdString(server.BaseUrl()) + "moved.txt");
    elsewhere.Serve(QStringLiteral("DELK1035.deb"), {200, package});
    server.Redirect(QStringLiteral("DELK1035.deb"), QByteArray::fromStdString(elsewhere.BaseUrl()) + "DELK1035.deb");
    // Yes starts the download, which then meets the cross-port redirect and fails without a box.
    messages.Answer(MsgBox::ResultYes);
    dialog->cmdCheck_Click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Text("lblbytes") == UpdateTexts::DownloadFailed; }, 10000));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Text("lblLastVer"), "Server Version: 1035 / Current Version: 1034");
    EXPECT_TRUE(elsewhere.Requests().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(InstallerPath("1035")));
    EXPECT_FALSE(Enabled("cmdInstall"));
}

// Installing: the main window's normal shut-down first; Cancel there installs nothing.
struct InstallCase {
    const char* name;
    // Whether the project is marked unsaved before Install, so the shut-down asks to save.
    bool unsaved;
    int32_t answer;  // to the save question
    // Whether the package opener must receive the installer's path.
    bool installed;
};

void PrintTo(const InstallCase& c, std::ostream* os) { *os << c.name; }

class UpdateInstallTest : public UpdateTest, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(UpdateInstallTest, ShutsDownFirst) {
    const InstallCase& c = GetParam();
    Start();
    OfferVersion("1035");
    messages.Answer(MsgBox::ResultYes);
    messages.Answer(MsgBox::ResultOK);
    OpenDialog().cmdCheck_Click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Enabled("cmdInstall"); }, 10000));
    if (c.unsaved) {
        // Marks the project unsaved so the window's shut-down asks the save question.
        app->Doc.ProjSaved = FlagFalse;
        messages.Answer(c.answer);
    }
    // The shut-down and the opener run within this click, so the results are checked right after
    // it.
    Find<QPushButton>("cmdInstall")->click();
    if (c.unsaved) {
        EXPECT_EQ(messages.Shown().back().text, "Save changes to: Untitled?");
    }
    // opened records each path handed to the package opener in place of launching it.
    EXPECT_EQ(opened.size(), c.installed ? 1 : 0);
    if (c.installed) {
        EXPECT_EQ(opened[0].toStdString(), InstallerPath("1035"));
        // The window has shut down for the install, so the fixture releases the dialog, then the
        // window.
        dialog.reset();
        window.reset();
    }
}

// Saved and "No, don't save" both install; Cancel stops the shut-down and nothing is opened.
INSTANTIATE_TEST_SUITE_P(Answers, UpdateInstallTest,
                         ::testing::Values(InstallCase{"Saved", false, 0, true},
                                           InstallCase{"UnsavedNo", true, MsgBox::ResultNo, true},
                                           InstallCase{"UnsavedCancel", true, MsgBox::ResultCancel, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateTest, InstallRefusesAPackageChangedSinceTheDownload) {
    Start();
    OfferVersion("1035");
    messages.Answer(MsgBox::ResultYes);
    messages.Answer(MsgBox::ResultOK);
    OpenDialog().cmdCheck_Click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Enabled("cmdInstall"); }, 10000));
    // Overwrites the verified file, so the checksum taken at download no longer matches.
    TestFiles::WriteBytes(InstallerPath("1035"), "tampered");
    messages.Answer(MsgBox::ResultOK);
    dialog->cmdInstall_Click();
    // Install checks the file again, refuses it, deletes it and opens nothing.
    EXPECT_EQ(messages.Shown().back().text, UpdateTexts::ChecksumRefused(InstallerPath("1035")));
    EXPECT_FALSE(std::filesystem::exists(InstallerPath("1035")));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateTest, InstallWithoutAFileSaysNotFound) {
    Start();
    LogHistory();
    messages.Answer(MsgBox::ResultOK);
    OpenDialog().cmdInstall_Click();
    ASSERT_EQ(messages.Shown().size(), 1u);
    // With nothing downloaded, the message holds only the download folder and no file name.
    EXPECT_EQ(messages.Shown()[0].text, "Update file: " + app->Folders.DownloadFolder + " not found");
    EXPECT_TRUE(Contains(app->HistoryText.Text(), "not found"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateTest, ClosingWritesTheSettingsSection) {
    for (bool ticked : {false, true}) {
        Start();
        // Removes the settings file, so its content comes only from this close.
        std::filesystem::remove(IniPath());
        OpenDialog();
        Find<QCheckBox>("chkShow")->setChecked(ticked);
        Find<QPushButton>("Command1")->click();
        EXPECT_FALSE(dialog->isVisible());
        const std::string ini = TestFiles::ReadBytes(IniPath());
        // A ticked box turns the annual reminder off, written as 0; unticked writes 1.
        EXPECT_TRUE(Contains(ini, ticked ? "RemindAnnualUpdates=0" : "RemindAnnualUpdates=1")) << ini;
        EXPECT_EQ(app->Set.RemindAnnualUpdates, ticked ? 0 : 1);
        // Torn down each round, so the next Start() builds a new window and dialog.
        dialog.reset();
        window->close();
        window.reset();
        // A file of one section, without its version, would be replaced (and that told) at the next start.
        std::filesystem::remove(IniPath());
    }
}
