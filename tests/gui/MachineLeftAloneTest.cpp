// The window tests leave the machine they run on alone: whatever printers it has, a test prints
// on none of them; the home folders a test may write into are the test run's own, not the user's
// (a file association made by a test would otherwise change the user's desktop), and so is the
// session bus a helper program would talk to the desktop on. A program a test starts asks no
// update server, whatever update location the build was given.
#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "MainWindowTestSupport.h"
#include "printing/SystemPrinters.h"

TEST(MachineLeftAlone, NoPrinterOfTheMachineIsUsed) {
    EXPECT_TRUE(SystemPrinters::HasNoDestination(*SystemPrinters::MakeDefaultPrinter()));
}

TEST(MachineLeftAlone, HomeFoldersAndSessionBusAreTheTestRunsOwn) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const QString home = QDir(QDir::homePath()).canonicalPath();
    ASSERT_FALSE(home.isEmpty());
    EXPECT_NE(home.toStdString(), QDir(QString::fromLocal8Bit(user->pw_dir)).canonicalPath().toStdString());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        SCOPED_TRACE(name);
        const char* folder = std::getenv(name);
        ASSERT_NE(folder, nullptr);
        EXPECT_TRUE(QDir::cleanPath(QString::fromLocal8Bit(folder)).startsWith(QDir::homePath() + QLatin1Char('/')))
            << folder;
    }
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(std::string(bus).rfind("unix:path=" + QDir::homePath().toStdString() + "/", 0), 0u) << bus;
}

class MachineLeftAloneByTheProgram : public MainWindowTest {};

TEST_F(MachineLeftAloneByTheProgram, NoUpdateServerOrWebPageIsInReach) {
    Start();
    EXPECT_EQ(app->Update.UpdateBaseURL, "");
    EXPECT_EQ(app->Update.WebPageURL, "");
}
