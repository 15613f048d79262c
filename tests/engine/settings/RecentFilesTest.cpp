/*
 * Tests the recent-files list and its menu. BuildRecentFileMenu is called first on a list as read
 * from the settings: it closes hand-edited holes, brings the count back within range and fills the
 * captions, as full paths or file names only. UpdateRecentFiles then puts an opened or saved path
 * at the top, changing list and menu together, and reports whether the path was added, moved or
 * left unchanged. GetRecentFile reads one entry by its number counted from 1.
 */
#include "settings/RecentFiles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace RecentFiles;

namespace {

RecentFileList ListOf(const std::vector<std::string>& paths) {
    RecentFileList list;
    // Every test passes four paths or fewer; the count is simply the number of paths given.
    list.MaxLastFiles = static_cast<int16_t>(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        list.LastFileLong[i] = paths[i];
        list.LastFile[i] = FileNamePart(paths[i]);
        // Modes start at 10 and rise with the position (/a 10, /b 11, /c 12), so a mode later
        // shows which original entry landed in a slot.
        list.LastFileMode[i] = static_cast<int16_t>(10 + i);
    }
    return list;
}

std::vector<std::string> Paths(const RecentFileList& list) {
    // Only the first MaxLastFiles entries are compared; slots past the count are left out.
    return {list.LastFileLong.begin(), list.LastFileLong.begin() + list.MaxLastFiles};
}

std::vector<std::string> Captions(const RecentMenu& menu) {
    std::vector<std::string> out;
    for (const auto& c : menu.captions) {
        // Captions of unused menu slots are empty and are dropped, so the result lists only
        // entries that have a caption.
        if (!c.empty()) out.push_back(c);
    }
    return out;
}

}  // namespace

TEST(RecentFiles, FileNamePartIsTheTextAfterTheLastSlash) {
    EXPECT_EQ(FileNamePart("/home/ann/Mine 1.QIL"), "Mine 1.QIL");
    EXPECT_EQ(FileNamePart("Mine.QIL"), "Mine.QIL");
    EXPECT_EQ(FileNamePart(""), "");
    EXPECT_EQ(FileNamePart("/data/Grube Müller.qil"), "Grube Müller.qil");
}

TEST(RecentFiles, FirstSaveAddsEntryOneAndShowsTheSeparator) {
    RecentFileList list;
    RecentMenu menu = BuildRecentFileMenu(list, true, false);
    EXPECT_FALSE(menu.RecentMenuLoaded);
    EXPECT_FALSE(menu.separatorVisible);
    // The arguments after the path are the mode stored with the entry, whether recent files are
    // kept and whether captions are short; the first entry on an empty list also makes the
    // separator visible.
    EXPECT_EQ(UpdateRecentFiles(list, menu, "/p/new.QIL", 1, true, false), UpdateOutcome::Added);
    EXPECT_EQ(list.MaxLastFiles, 1);
    EXPECT_EQ(list.LastFile[0], "new.QIL");
    EXPECT_EQ(list.LastFileLong[0], "/p/new.QIL");
    EXPECT_EQ(list.LastFileMode[0], 1);
    EXPECT_EQ(Captions(menu), std::vector<std::string>{"/p/new.QIL"});
    EXPECT_TRUE(menu.separatorVisible);
}

TEST(RecentFiles, ShortCaptionsShowTheFileNameOnly) {
    RecentFileList list;
    RecentMenu menu = BuildRecentFileMenu(list, true, true);
    UpdateRecentFiles(list, menu, "/p/new.QIL", 1, true, true);
    EXPECT_EQ(Captions(menu), std::vector<std::string>{"new.QIL"});
    EXPECT_EQ(list.LastFileLong[0], "/p/new.QIL");
}

// The sequences of opens and saves a user makes, and the order they leave.
struct ReorderCase {
    const char* name;
    std::vector<std::string> start;
    std::string opened;
    std::vector<std::string> expected;
    UpdateOutcome outcome;
};

// PrintTo lets gtest name a failing case instead of printing its bytes.
void PrintTo(const ReorderCase& c, std::ostream* os) { *os << c.name; }

class RecentFilesReorder : public ::testing::TestWithParam<ReorderCase> {};

TEST_P(RecentFilesReorder, LeavesTheListInOrder) {
    const auto& c = GetParam();
    RecentFileList list = ListOf(c.start);
    RecentMenu menu = BuildRecentFileMenu(list, true, false);
    // Every case opens with mode 1, keeps recent files and shows full paths, so the captions must
    // equal the paths.
    EXPECT_EQ(UpdateRecentFiles(list, menu, c.opened, 1, true, false), c.outcome);
    EXPECT_EQ(Paths(list), c.expected);
    EXPECT_EQ(Captions(menu), c.expected);
    // After any reorder each short name must still be the name part of the long path in its own
    // slot.
    for (int i = 0; i < list.MaxLastFiles; ++i) EXPECT_EQ(list.LastFile[i], FileNamePart(list.LastFileLong[i]));
}

// An entry already in the list is exchanged with the top one rather than shifting those between,
// so /d from a, b, c, d gives d, b, c, a; a new path pushes all down and, once four are held, the
// last drops off.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RecentFilesReorder,
    ::testing::Values(
        // Opening the third exchanges it with the first; the second stays.
        ReorderCase{"OpenThird", {"/a", "/b", "/c", "/d"}, "/c", {"/c", "/b", "/a", "/d"}, UpdateOutcome::Moved},
        ReorderCase{"NewDropsOldest", {"/a", "/b", "/c", "/d"}, "/e", {"/e", "/a", "/b", "/c"}, UpdateOutcome::Added},
        ReorderCase{"NewGrowsList", {"/a", "/b"}, "/e", {"/e", "/a", "/b"}, UpdateOutcome::Added},
        ReorderCase{"FirstAgain", {"/a", "/b", "/c"}, "/a", {"/a", "/b", "/c"}, UpdateOutcome::Moved},
        ReorderCase{"LastOfFour", {"/a", "/b", "/c", "/d"}, "/d", {"/d", "/b", "/c", "/a"}, UpdateOutcome::Moved},
        // Letter case makes a different file.
        ReorderCase{"CaseDiffers", {"/a/X.QIL", "/b"}, "/a/x.QIL", {"/a/x.QIL", "/a/X.QIL", "/b"}, UpdateOutcome::Added}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecentFiles, ModesTravelWithTheirEntries) {
    RecentFileList list = ListOf({"/a", "/b", "/c", "/d"});
    RecentMenu menu = BuildRecentFileMenu(list, true, false);
    // /c (mode 12) is exchanged with /a (mode 10); then /e enters with mode 1, the others move
    // down one and /d (mode 13) drops off.
    UpdateRecentFiles(list, menu, "/c", 1, true, false);
    EXPECT_EQ(list.LastFileMode[0], 12);
    EXPECT_EQ(list.LastFileMode[2], 10);
    UpdateRecentFiles(list, menu, "/e", 1, true, false);
    EXPECT_EQ(list.LastFileMode[0], 1);
    EXPECT_EQ(list.LastFileMode[1], 12);
    EXPECT_EQ(list.LastFileMode[2], 11);
    EXPECT_EQ(list.LastFileMode[3], 10);
}

TEST(RecentFiles, SameNameInAnotherFolderTakesOverTheShortEntry) {
    // With short captions an entry matches by file name, so /two/mine.QIL takes the slot
    // /one/mine.QIL held and is exchanged to the top instead of being added.
    RecentFileList list = ListOf({"/a", "/one/mine.QIL", "/c"});
    RecentMenu menu = BuildRecentFileMenu(list, true, true);
    EXPECT_EQ(UpdateRecentFiles(list, menu, "/two/mine.QIL", 1, true, true), UpdateOutcome::Moved);
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"/two/mine.QIL", "/a", "/c"}));
    EXPECT_EQ(Captions(menu), (std::vector<std::string>{"mine.QIL", "a", "c"}));
}

TEST(RecentFiles, NotKeptLeavesListAndMenuAlone) {
    RecentFileList list = ListOf({"/a", "/b"});
    // With recent files not kept, the menu gets no captions even though the list holds two
    // entries.
    RecentMenu menu = BuildRecentFileMenu(list, false, false);
    EXPECT_FALSE(menu.RecentMenuLoaded);
    EXPECT_TRUE(Captions(menu).empty());
    EXPECT_EQ(UpdateRecentFiles(list, menu, "/e", 1, false, false), UpdateOutcome::Unchanged);
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"/a", "/b"}));
    EXPECT_TRUE(Captions(menu).empty());
}

TEST(RecentFiles, SwitchedOnDuringTheRunTheStoredEntriesComeBack) {
    RecentFileList list = ListOf({"/a", "/b"});
    RecentMenu menu = BuildRecentFileMenu(list, false, false);
    // Passing true here fills the menu from the stored list as well as reordering it, and the
    // separator appears.
    EXPECT_EQ(UpdateRecentFiles(list, menu, "/b", 1, true, false), UpdateOutcome::Moved);
    EXPECT_EQ(Captions(menu), (std::vector<std::string>{"/b", "/a"}));
    EXPECT_TRUE(menu.separatorVisible);
}

TEST(RecentFiles, HandEditedHolesAreClosedAtStart) {
    RecentFileList list;
    // Only the missing long path in slot 2 is a hole: that entry goes and the rest close up to
    // three; slot 3's blank short name is taken from its path, as its caption c shows.
    list.MaxLastFiles = 4;
    list.LastFileLong = {"/a", "", "/c", "/d"};
    list.LastFile = {"a", "b", "", "d"};
    RecentMenu menu = BuildRecentFileMenu(list, true, true);
    EXPECT_EQ(list.MaxLastFiles, 3);
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"/a", "/c", "/d"}));
    EXPECT_EQ(Captions(menu), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_TRUE(menu.RecentMenuLoaded);
}

TEST(RecentFiles, OutOfRangeCountReadsNoEntries) {
    RecentFileList list = ListOf({"/a"});
    // Seven is more than MaxEntries; after the build the count is back within it, and entry 1
    // still reads /a.
    list.MaxLastFiles = 7;
    BuildRecentFileMenu(list, true, false);
    EXPECT_LE(list.MaxLastFiles, MaxEntries);
    EXPECT_EQ(GetRecentFile(list, 1), "/a");
}

TEST(RecentFiles, GetRecentFileOutsideTheListIsEmpty) {
    const RecentFileList list = ListOf({"/a", "/b"});
    EXPECT_EQ(GetRecentFile(list, 2), "/b");
    // Numbers count from 1, so 0 and any number past MaxLastFiles give an empty string.
    EXPECT_EQ(GetRecentFile(list, 0), "");
    EXPECT_EQ(GetRecentFile(list, 3), "");
}
