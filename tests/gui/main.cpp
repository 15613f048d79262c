// Entry point of the window tests: a headless QApplication around GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <utility>

#include "services/AccessibleButtons.h"
#include "services/AccessibleComboBoxes.h"
#include "services/AccessibleGroupBoxes.h"
#include "TestPrinters.h"

namespace {

// Test discovery runs the binary outside CTest's environment, so the headless settings are
// made here too when the caller has not made them.
void PrepareHeadlessEnvironment(const char* argv0) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) {
        std::string dir = std::string(argv0 ? argv0 : "gui_tests") + "-xdg-runtime";
        QDir().mkpath(QString::fromStdString(dir));
        QFile::setPermissions(QString::fromStdString(dir),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
}

// The home folder and its XDG folders are a folder of this run's own, so that nothing a test
// does (a file association, a settings file, a kept copy) reaches the user's own; the desktop's
// session bus is one nobody serves, so no helper a test starts talks to the user's desktop.
void UsePrivateHome(const QTemporaryDir& home) {
    const QString path = home.path();
    setenv("HOME", path.toLocal8Bit().constData(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path + "/no-session-bus").toLocal8Bit().constData(), 1);
    for (const auto& [name, folder] : {std::pair{"XDG_CONFIG_HOME", "/.config"}, std::pair{"XDG_DATA_HOME", "/.local/share"},
                                       std::pair{"XDG_CACHE_HOME", "/.cache"}, std::pair{"XDG_STATE_HOME", "/.local/state"}})
        setenv(name, (path + QLatin1String(folder)).toLocal8Bit().constData(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    PrepareHeadlessEnvironment(argc > 0 ? argv[0] : nullptr);
    const QTemporaryDir home(QDir::tempPath() + QStringLiteral("/delk-tests-home-XXXXXX"));
    if (!home.isValid()) return 1;
    UsePrivateHome(home);
    // Settings and folders that tests create go to a private place, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brindlecap"));
    // Buttons, list boxes and frames read and act for a screen reader as in the program.
    Utilities::InstallAccessibleButtons();
    Utilities::InstallAccessibleComboBoxes();
    Utilities::InstallAccessibleGroupBoxes();
    // No test prints on a printer of this machine.
    TestPrinters::UseNone();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
