// Libraries loaded ahead of need are loaded when the loading ends; what cannot be loaded is
// passed over without stopping the rest; what is to follow runs afterwards, in a turn of the
// asking thread's event loop.
#include <gtest/gtest.h>

#include <QFile>
#include <QObject>
#include <QTest>
#include <QThread>

#include <dlfcn.h>

#include "Eventually.h"
#include "services/HelpParts.h"
#include "services/LibrariesAhead.h"

namespace {
bool Loaded(const QByteArray& file) { return dlopen(file.constData(), RTLD_NOW | RTLD_NOLOAD) != nullptr; }
}  // namespace

TEST(LibrariesAhead, LoadsItsFilesPassingOverThoseThatCannotLoad) {
    const QByteArray driver = QFile::encodeName(HelpDatabaseDriverFile());
    if (driver.isEmpty()) GTEST_SKIP() << "no database driver plugin installed";
    if (Loaded(driver)) GTEST_SKIP() << "the driver was loaded before the test";
    LibrariesAhead ahead;
    ahead.Start({QByteArray(), QByteArrayLiteral("/no/such/folder/libnothing.so"), QByteArrayLiteral("/etc/hostname"), driver});
    ahead.Wait();
    EXPECT_TRUE(Loaded(driver));
}

TEST(LibrariesAhead, WaitsForNothingWhenNotStarted) {
    LibrariesAhead ahead;
    ahead.Wait();
    ahead.Start({});
    ahead.Wait();
    ahead.Wait();
}

TEST(LibrariesAhead, ThenRunsOnTheToldsThreadInATurnOfItsEventLoop) {
    QObject told;
    QThread* ranOn = nullptr;
    LibrariesAhead ahead;
    ahead.Start({QByteArrayLiteral("/no/such/folder/libnothing.so")}, &told, [&] { ranOn = QThread::currentThread(); });
    ahead.Wait();
    EXPECT_EQ(ranOn, nullptr);  // not before the event loop's turn
    ASSERT_EVENTUALLY(ranOn != nullptr);
    EXPECT_EQ(ranOn, told.thread());
}
