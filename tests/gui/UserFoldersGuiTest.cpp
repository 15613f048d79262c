#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <string>

#include "services/DecimalSeparator.h"
#include "services/UserFolderLocations.h"
#include "text/NumberText.h"

namespace {

// Points the user's home at a private folder for the test.
class ScopedHome {
public:
    explicit ScopedHome(const QString& home) {
        const char* old = std::getenv("HOME");
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("HOME", home.toLocal8Bit().constData(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    ~ScopedHome() {
        if (had_) setenv("HOME", old_.c_str(), 1);
        else unsetenv("HOME");
    }

private:
    bool had_ = false;
    std::string old_;
};

}  // namespace

TEST(FindUserFolders, DocumentsFolderOfTheUserAndTheProgramFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents"));
    ScopedHome scoped(home.path());
    const Utilities::UserFolders f = Utilities::FindUserFolders("DELK");
    EXPECT_EQ(f.AppFolder, QCoreApplication::applicationDirPath().toStdString() + "/");
    EXPECT_EQ(f.DataFolder, home.path().toStdString() + "/Documents/MyHarrowmere/DELK/");
    EXPECT_TRUE(QDir(QString::fromStdString(f.DataTempFolder)).exists());
}

TEST(FindUserFolders, WithoutDocumentsOrDesktopNeverTheProgramFolder) {
    QTemporaryDir home;
    ScopedHome scoped(home.path());
    const Utilities::UserFolders f = Utilities::FindUserFolders("DELK");
    EXPECT_NE(f.DataFolder, f.AppFolder);
    EXPECT_EQ(f.DataFolder, f.UserTempFolder);
    EXPECT_TRUE(f.DataFolder.ends_with("/"));
    EXPECT_TRUE(QDir(QString::fromStdString(f.DataFolder)).exists());
}

TEST(DecimalSeparator, NumbersKeepThePointUnderAUserLocaleWithAComma) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    Utilities::DecimalSeparatorState state;
    Utilities::ForcePeriodDecimal(state);
    EXPECT_EQ(state.SavedDecimalSeparator, ".");
    EXPECT_EQ(NumberText::DoubleText(1.25), "1.25");
    EXPECT_EQ(NumberText::Format(0.5, "0.00"), "0.50");
    Utilities::RestoreDecimalSeparator(state);
    std::setlocale(LC_NUMERIC, before.c_str());
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
}
