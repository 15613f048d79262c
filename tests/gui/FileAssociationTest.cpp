// The project-file association for the current user, in a scratch XDG folder: the question,
// the files written, the desktop's own answers afterwards, a second run, and failing steps.
#include <QProcess>

#include <filesystem>

#include "desktop/DesktopFiles.h"
#include "MainWindowTestSupport.h"
#include "services/File_Assoc.h"

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
public:
    // Only the first Set of a name saves its value. So a variable set twice in one test, as
    // XDG_DATA_HOME and PATH are, still gets back the value it had before the test.
    void Set(const char* name, const QByteArray& value) {
        if (!saved_.contains(name)) saved_.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, value);
    }
    // Variables that were unset before the test are unset again, not left empty.
    ~ScopedEnvironment() {
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
            if (it.value()) qputenv(it.key().constData(), *it.value());
            else qunsetenv(it.key().constData());
        }
    }

private:
    // Keyed by variable name; an empty optional marks a variable that was not set at all.
    QMap<QByteArray, std::optional<QByteArray>> saved_;
};

}  // namespace

class FileAssociationTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        options.show = false;
        // Pointing the XDG data and config folders into the scratch folder before Start keeps the
        // files the association writes, and the defaults xdg-mime reads, out of the user's own
        // folders.
        env.Set("XDG_DATA_HOME", QByteArray::fromStdString(Path("data")));
        env.Set("XDG_CONFIG_HOME", QByteArray::fromStdString(Path("config")));
        // xdg-mime asks gio, which reads the MIME database, rather than file(1), which does not.
        env.Set("XDG_CURRENT_DESKTOP", "GNOME");
        Start();
        LogHistory();
    }

    // The output of xdg-mime with these arguments, without the line end.
    static std::string XdgMime(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("xdg-mime"), arguments);
        // A run that does not finish within 60000 ms gives a text that no expectation matches, so
        // the test fails instead of waiting on.
        if (!process.waitForFinished(60000)) return "(did not finish)";
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed().toStdString();
    }

    void Associate(int32_t answer) {
        // After a Yes the program shows a report box that needs its own OK. After a No the
        // question is the only box.
        messages.Answer(answer);
        if (answer == MsgBox::ResultYes) messages.Answer(MsgBox::ResultOK);
        File_Assoc::AssociateFileExtension(window->Shell(), *app, QStringLiteral("delk"));
    }

    std::string SuccessText() const { return "The QIL file extensions has been associated to " + Path("app/delk"); }

    ScopedEnvironment env;
};

TEST_F(FileAssociationTest, YesMakesTheProgramTheDefaultForProjectFiles) {
    // Run 2 starts from a stale user entry with another Exec line. It must end with the same files
    // and answers as run 1.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        messages.Reset();
        if (run == 2) TestFiles::WriteBytes(Path("data/applications/delk.desktop"), "[Desktop Entry]\nExec=other\n");
        Associate(MsgBox::ResultYes);
        ASSERT_EQ(messages.Shown().size(), 2u);
        EXPECT_EQ(messages.Shown()[0].text,
                  "This operation may break an existing association of file extension QIL with other programs on "
                  "this computer. Proceed?");
        EXPECT_EQ(messages.Shown()[0].style, MsgBox::YesNo);
        EXPECT_EQ(messages.Shown()[1].text, SuccessText());
        EXPECT_EQ(messages.Shown()[1].style, MsgBox::OKOnly);

        EXPECT_EQ(TestFiles::ReadBytes(Path("data/applications/delk.desktop")),
                  DesktopFiles::DesktopEntry("DELK", Path("app/delk")));
        EXPECT_EQ(TestFiles::ReadBytes(Path("data/mime/packages/delk.xml")), DesktopFiles::MimePackageXml("DELK", "QIL"));
        EXPECT_TRUE(std::filesystem::file_size(Path("data/icons/hicolor/48x48/apps/delk.png")) > 0);
        // The three spellings show that the project type is recognised whatever the case of the
        // extension.
        for (const char* name : {"a.qil", "b.QIL", "c.Qil"}) {
            TestFiles::WriteBytes(Path(name), "DELK_105\r\n");
            EXPECT_EQ(XdgMime({QStringLiteral("query"), QStringLiteral("filetype"), QString::fromStdString(Path(name))}),
                      "application/x-delk-project")
                << name;
        }
        EXPECT_EQ(XdgMime({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/x-delk-project")}),
                  "delk.desktop");
        // The history line names the program's folder, the program name and the extension.
        EXPECT_TRUE(Contains(app->HistoryText.Text(), Path("app/") + " delk QIL"));
    }
    // The second run replaced the one default rather than adding another.
    const std::string defaults = TestFiles::ReadBytes(Path("config/mimeapps.list"));
    // find and rfind are equal only when the key occurs at most once. The default query in each
    // run already shows the key occurs, so this means exactly once.
    EXPECT_EQ(defaults.find("application/x-delk-project="), defaults.rfind("application/x-delk-project=")) << defaults;
}

TEST_F(FileAssociationTest, NoWritesNothing) {
    // Only the question is shown, and neither XDG folder is even created.
    Associate(MsgBox::ResultNo);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Path("data")));
    EXPECT_FALSE(std::filesystem::exists(Path("config")));
    EXPECT_FALSE(Contains(app->HistoryText.Text(), "delk QIL"));
}

// An extension that is no plain one ("*" would make the glob "*.*") is refused before anything
// is written.
TEST_F(FileAssociationTest, ExtensionThatIsNotPlainIsRefused) {
    // The association reads the extension from the settings, so changing it here is what it
    // checks.
    app->Set.FileExtension = "*";
    messages.Answer(MsgBox::ResultYes);
    messages.Answer(MsgBox::ResultOK);
    File_Assoc::AssociateFileExtension(window->Shell(), *app, QStringLiteral("delk"));
    ASSERT_EQ(messages.Shown().size(), 2u);
    const MessageBoxRequest& report = messages.Shown()[1];
    EXPECT_TRUE(Contains(report.text, "Failed step: checking the extension (the extension \"*\" is not a plain one"))
        << report.text;
    // A failure is reported in one OK box with the critical icon, after the same Yes question.
    EXPECT_EQ(report.style, MsgBox::OKOnly + MsgBox::Critical);
    EXPECT_FALSE(std::filesystem::exists(Path("data")));
}

TEST_F(FileAssociationTest, UnwritableFolderNamesTheStep) {
    // A plain file at "blocked" makes every folder below "blocked/data" impossible to create. The
    // message names mime/packages, the first folder the association tries to create there.
    TestFiles::WriteBytes(Path("blocked"), "a file where a folder should be");
    env.Set("XDG_DATA_HOME", QByteArray::fromStdString(Path("blocked/data")));
    Associate(MsgBox::ResultYes);
    ASSERT_EQ(messages.Shown().size(), 2u);
    const MessageBoxRequest& report = messages.Shown()[1];
    EXPECT_TRUE(Contains(report.text, "Failed step: creating the folder " + Path("blocked/data/mime/packages")))
        << report.text;
    EXPECT_EQ(report.style, MsgBox::OKOnly + MsgBox::Critical);
    // Once a step fails, no success line is written to the history.
    EXPECT_FALSE(Contains(app->HistoryText.Text(), SuccessText()));
}

TEST_F(FileAssociationTest, FailingCommandNamesTheStep) {
    // An xdg-mime that fails: its error reaches the message, and no success is claimed.
    std::filesystem::create_directories(Path("bin"));
    // This xdg-mime comes first on PATH, prints to stderr and exits with 4. Its output appears in
    // parentheses after the failed step.
    TestFiles::WriteBytes(Path("bin/xdg-mime"), "#!/bin/sh\necho 'no default set' >&2\nexit 4\n");
    std::filesystem::permissions(Path("bin/xdg-mime"), std::filesystem::perms::owner_all);
    env.Set("PATH", QByteArray::fromStdString(Path("bin")) + ":" + qgetenv("PATH"));
    Associate(MsgBox::ResultYes);
    ASSERT_EQ(messages.Shown().size(), 2u);
    const std::string& text = messages.Shown()[1].text;
    EXPECT_TRUE(Contains(text, "Failed step: running xdg-mime default delk.desktop application/x-delk-project (no default set)"))
        << text;
    // The desktop entry was written before the default step ran, and it is left in place
    // afterwards.
    EXPECT_TRUE(std::filesystem::exists(Path("data/applications/delk.desktop")));
}

TEST_F(FileAssociationTest, AnInstalledEntryForThisProgramIsMadeTheDefaultAndNothingIsWritten) {
    // The package's files in a system data folder; the program it starts is this one, by name
    // on the PATH.
    TestFiles::WriteBytes(Path("app/delk"), "#!/bin/sh\n");
    // The program file only has to be an executable found by name on PATH, to match the system
    // entry's Exec of "delk".
    std::filesystem::permissions(Path("app/delk"), std::filesystem::perms::owner_all);
    env.Set("PATH", QByteArray::fromStdString(Path("app")) + ":" + qgetenv("PATH"));
    for (const char* folder : {"system/applications", "system/mime/packages", "data/applications", "data/mime/packages"})
        std::filesystem::create_directories(Path(folder));
    TestFiles::WriteBytes(Path("system/applications/delk.desktop"), DesktopFiles::DesktopEntry("DELK", "delk"));
    TestFiles::WriteBytes(Path("system/mime/packages/delk.xml"), DesktopFiles::MimePackageXml("DELK", "QIL"));
    // update-mime-database builds the MIME cache of the scratch system folder, so the desktop
    // tools learn the project type from there.
    QProcess::execute(QStringLiteral("update-mime-database"), {QString::fromStdString(Path("system/mime"))});
    // The scratch system folder comes first among the XDG data folders, ahead of the usual ones.
    env.Set("XDG_DATA_DIRS", QByteArray::fromStdString(Path("system")) + ":/usr/local/share:/usr/share");
    // What an earlier version wrote for the user goes; a file of the user's own stays.
    TestFiles::WriteBytes(Path("data/applications/delk.desktop"), DesktopFiles::DesktopEntry("DELK", Path("app/delk")));
    // This MIME file differs from the one the program generates, so it is the user's and stays.
    // The desktop entry equals the one the program writes itself, so it is removed.
    TestFiles::WriteBytes(Path("data/mime/packages/delk.xml"), "<mime-info>the user's own</mime-info>\n");

    Associate(MsgBox::ResultYes);
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[1].text, SuccessText());
    // With the installed entry in use, the user's desktop entry is gone, the user's MIME file
    // stays and no icons are written. The default still resolves to delk.desktop.
    EXPECT_FALSE(std::filesystem::exists(Path("data/applications/delk.desktop")));
    EXPECT_TRUE(std::filesystem::exists(Path("data/mime/packages/delk.xml")));
    EXPECT_FALSE(std::filesystem::exists(Path("data/icons")));
    EXPECT_EQ(XdgMime({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/x-delk-project")}),
              "delk.desktop");
}

TEST_F(FileAssociationTest, AnInstalledEntryOfAnotherProgramIsNotUsed) {
    std::filesystem::create_directories(Path("system/applications"));
    // This system entry runs another program, so it does not count as an installed entry of this
    // program.
    TestFiles::WriteBytes(Path("system/applications/delk.desktop"), DesktopFiles::DesktopEntry("DELK", "/usr/bin/true"));
    env.Set("XDG_DATA_DIRS", QByteArray::fromStdString(Path("system")) + ":/usr/share");
    TestFiles::WriteBytes(Path("app/delk"), "#!/bin/sh\n");
    Associate(MsgBox::ResultYes);
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[1].text, SuccessText());
    // The user entry is written just as when nothing is installed, pointing at the program's own
    // path.
    EXPECT_EQ(TestFiles::ReadBytes(Path("data/applications/delk.desktop")),
              DesktopFiles::DesktopEntry("DELK", Path("app/delk")));
}
