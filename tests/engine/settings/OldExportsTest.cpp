/*
 * Checks that RemoveOldExports deletes only ordinary files whose last write lies more than a week
 * before the time it is given, leaves folders alone, returns how many files it removed, and
 * returns 0 for a missing folder or an empty path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "settings/OldExports.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(OldExports, OnlyFilesOlderThanAWeekGo) {
    TestFiles::ScratchFolder folder{"old-exports"};
    const auto now = fs::file_time_type::clock::now();
    const struct {
        const char* name;
        std::chrono::hours age;
        bool kept;
    } files[] = {
        {"Graph 0 new.xlsx", 0h, true},
        {"Graph 1 six days.xlsx", 24h * 6, true},
        {"Graph 2 eight days.xlsx", 24h * 8, false},
        {"Graph 3 a year.xlsx", 24h * 365, false},
    };
    for (const auto& f : files) {
        TestFiles::WriteBytes(folder.File(f.name), "x");
        // Each age is set against the same now that RemoveOldExports receives, so six days is kept
        // and eight days goes however long the test runs.
        fs::last_write_time(folder.File(f.name), now - f.age);
    }
    fs::create_directory(folder.File("old folder"));
    fs::last_write_time(folder.File("old folder"), now - 24h * 30);

    // Only the eight-day and one-year files count; the folder is thirty days old but is neither
    // removed nor counted.
    EXPECT_EQ(DELK::RemoveOldExports(folder.path.string(), now), 2);
    for (const auto& f : files) EXPECT_EQ(fs::exists(folder.File(f.name)), f.kept) << f.name;
    EXPECT_TRUE(fs::is_directory(folder.File("old folder")));
    EXPECT_EQ(DELK::RemoveOldExports(folder.File("missing"), now), 0);
    EXPECT_EQ(DELK::RemoveOldExports("", now), 0);
}
