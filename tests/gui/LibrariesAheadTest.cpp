// Libraries loaded ahead of need are loaded when the loading ends; what cannot be loaded is
// passed over without stopping the rest.
#include <gtest/gtest.h>

#include <QFile>

#include <dlfcn.h>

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
