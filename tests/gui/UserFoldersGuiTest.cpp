/*
 * Tests where the program puts its user folders, given a private home and chosen XDG variables,
 * and that delk-report's own look-ups land on the same files. ScopedHome sets HOME,
 * XDG_CONFIG_HOME and XDG_CACHE_HOME for one test body and puts back the earlier values when it
 * goes out of scope, so one test's environment never reaches the next. The last test checks that
 * forcing a period decimal keeps number text unchanged under a locale that writes a comma.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "services/DecimalSeparator.h"
#include "services/UserFolderLocations.h"
#include "settings/ReadOnlySettings.h"
#include "settings/SettingsFileMove.h"
#include "text/NumberText.h"

namespace {

// Points the user's home at a private folder for the test, with the XDG homes given (empty:
// not set, so their defaults below the home count).
class ScopedHome {
public:
    // Each variable is saved before any is changed; the had flag tells an unset variable from a
    // set one, so the destructor can unset it again rather than leave it set to an empty string.
    ScopedHome(const QString& home, const QString& config = {}, const QString& cache = {}) {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old != nullptr, old ? old : ""});
        }
        setenv("HOME", home.toLocal8Bit().constData(), 1);
        Set("XDG_CONFIG_HOME", config);
        Set("XDG_CACHE_HOME", cache);
    }
    ~ScopedHome() {
        for (const Saved& s : saved_) {
            if (s.had) setenv(s.name, s.value.c_str(), 1);
            else unsetenv(s.name);
        }
    }

private:
    // An empty value unsets the variable, so the XDG default below HOME applies, such as HOME plus
    // "/.config".
    static void Set(const char* name, const QString& value) {
        if (value.isEmpty()) unsetenv(name);
        else setenv(name, value.toLocal8Bit().constData(), 1);
    }
    // Name points at one of the constructor's string literals, which live as long as the program.
    struct Saved {
        const char* name;
        bool had;
        std::string value;
    };
    std::vector<Saved> saved_;
};

// Relative must begin with '/': a temporary folder at /tmp/x with "/.config/brindlecap/" gives
// "/tmp/x/.config/brindlecap/".
std::string Folder(const QTemporaryDir& dir, const char* relative) { return dir.path().toStdString() + relative; }

}  // namespace

// No XDG variables and no user-dirs file: config and cache fall back to the home's .config and
// .cache, and the data folder sits straight below the home.
TEST(FindUserFolders, AFreshUserGetsNothingOnTheDesktopAndTheSettingsInTheConfigHome) {
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("Desktop"));
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents"));  // a folder the user-dirs file does not name
    ScopedHome scoped(home.path());
    const Utilities::UserFolders f = Utilities::FindUserFolders("DELK");
    EXPECT_EQ(f.AppFolder, QCoreApplication::applicationDirPath().toStdString() + "/");
    EXPECT_EQ(f.DataFolder, Folder(home, "/MyHarrowmere/DELK/"));
    EXPECT_EQ(f.ConfigFolder, Folder(home, "/.config/brindlecap/"));
    EXPECT_EQ(f.ExportFolder, Folder(home, "/.cache/brindlecap/Exports/"));
    // Finding the folders creates nothing on the desktop or in Documents.
    EXPECT_TRUE(QDir(home.path() + "/Desktop").isEmpty());
    EXPECT_TRUE(QDir(home.path() + "/Documents").isEmpty());
}

TEST(FindUserFolders, TheNamedDocumentsFolderAndTheXdgHomes) {
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("conf"));
    QFile userDirs(home.path() + "/conf/user-dirs.dirs");
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
    // The user-dirs file names both folders; only the documents folder is used, for the data
    // folder, and the desktop one is never created.
    userDirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    userDirs.close();
    // The config home is conf, so the user-dirs file written there is the one read; the cache home
    // gives the Temp, Help and Downloads folders.
    ScopedHome scoped(home.path(), home.path() + "/conf", home.path() + "/tmpcache");
    const Utilities::UserFolders f = Utilities::FindUserFolders("DELK");
    EXPECT_EQ(f.DataFolder, Folder(home, "/Dokumente/MyHarrowmere/DELK/"));
    EXPECT_EQ(f.ConfigFolder, Folder(home, "/conf/brindlecap/"));
    EXPECT_EQ(f.UserTempFolder, Folder(home, "/tmpcache/brindlecap/Temp/"));
    EXPECT_EQ(f.HelpCacheFolder, Folder(home, "/tmpcache/brindlecap/Help/"));
    EXPECT_EQ(f.DownloadFolder, Folder(home, "/tmpcache/brindlecap/Downloads/"));
    EXPECT_TRUE(QDir(QString::fromStdString(f.DataFolder)).exists());
    EXPECT_FALSE(QDir(home.path() + "/Schreibtisch").exists());
}

// delk-report, which has no Qt, looks for an earlier version's settings file where the window
// moves it from: below the documents folder and the desktop the user-dirs file names.
TEST(FindUserFolders, EarlierSettingsFilesAreWhereDelkReportLooksForThem) {
    // An empty user-dirs file, one naming only the documents folder, and one naming both; each
    // case must give two earlier settings files.
    for (const char* named : {"", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
                              "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"}) {
        QTemporaryDir home;
        ASSERT_TRUE(QDir(home.path()).mkpath("conf"));
        QFile userDirs(home.path() + "/conf/user-dirs.dirs");
        ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
        userDirs.write(named);
        userDirs.close();
        ScopedHome scoped(home.path(), home.path() + "/conf");
        // As the program runs: Qt's test mode reads the user-dirs file from a folder of its own.
        QStandardPaths::setTestModeEnabled(false);
        const std::vector<std::string> window = Utilities::OldSettingsFiles("DELK");
        QStandardPaths::setTestModeEnabled(true);
        EXPECT_EQ(window, DELK::OldSettingsFilesNamed(named, home.path().toStdString(), "DELK")) << named;
        ASSERT_EQ(window.size(), 2u);
        EXPECT_TRUE(window[0].ends_with("/MyHarrowmere/DELK/DELK.INI")) << window[0];
    }
}

// ...and finds the settings file in the configuration folder the window's start makes.
TEST(FindUserFolders, TheSettingsFileIsWhereDelkReportLooksForIt) {
    for (const QString& config : {QString(), QStringLiteral("relative"), QStringLiteral("/conf")}) {
        QTemporaryDir home;
        ScopedHome scoped(home.path(), config.startsWith('/') ? home.path() + config : config);
        const Utilities::UserFolders f = Utilities::FindUserFolders("DELK");
        // std::getenv is handed over so that delk-report's look-up reads the same environment
        // ScopedHome set.
        EXPECT_EQ(DELK::WindowSettingsFile(std::getenv, "DELK"), f.ConfigFolder + "DELK.INI") << config.toStdString();
    }
}

TEST(DecimalSeparator, NumbersKeepThePointUnderAUserLocaleWithAComma) {
    // The current numeric locale is kept so it can be put back whatever the checks find.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // Comma is true only if one of these locales could be set; the checks still run without one.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    Utilities::DecimalSeparatorState state;
    Utilities::ForcePeriodDecimal(state);
    EXPECT_EQ(state.SavedDecimalSeparator, ".");
    EXPECT_EQ(NumberText::DoubleText(1.25), "1.25");
    EXPECT_EQ(NumberText::Format(0.5, "0.00"), "0.50");
    Utilities::RestoreDecimalSeparator(state);
    std::setlocale(LC_NUMERIC, before.c_str());
    // The skip comes after the locale is restored, so a skipped run leaves no comma locale behind.
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
}
