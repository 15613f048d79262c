#pragma once
// The recent-file list at the end of the File menu: up to four projects, entry 1 the most
// recently used. The list lives in the [FileMenu] section of the INI file; the menu items
// keep their own captions (file name or full path, as ShortRecentFiles said when each
// caption was set), and a project is looked up by its caption.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace RecentFiles {

inline constexpr int16_t MaxEntries = 4;

// Entry i (1 to MaxLastFiles) sits at element i - 1 of each array.
struct RecentFileList {
    int16_t MaxLastFiles = 0;
    std::array<std::string, MaxEntries> LastFile;      // the file-name part of the path
    std::array<std::string, MaxEntries> LastFileLong;  // the full path
    std::array<int16_t, MaxEntries> LastFileMode{};    // carried along, written to the INI file
};

// The recent-file items of the File menu: item i shows captions[i - 1]; an empty caption
// means the item does not exist.
struct RecentMenu {
    std::array<std::string, MaxEntries> captions;
    bool RecentMenuLoaded = false;  // built at start with at least one item
    bool separatorVisible = false;  // the separator above the items
};

// The text after the last "/" of a path (all of it when it holds none).
std::string FileNamePart(std::string_view path);

// Builds the menu once at start. Entries without a path are dropped and a missing file name
// is taken from the path, so that items 1 to MaxLastFiles always exist while the list is kept.
RecentMenu BuildRecentFileMenu(RecentFileList& list, bool keepFileNames, bool shortRecentFiles);

enum class UpdateOutcome {
    Unchanged,  // the list is not kept
    Moved,      // the file was listed and is now entry 1
    Added,      // a new entry 1; the [FileMenu] section is to be written at once
};

// Puts the project at the top of the list and of the menu (after an open or a save).
UpdateOutcome UpdateRecentFiles(RecentFileList& list, RecentMenu& menu, std::string_view projFileName,
                                int16_t projFileMode, bool keepFileNames, bool shortRecentFiles);

// What the user is told when the list with Path on top could not be written to the settings
// file because the file refused it (it would pass the settings file's limit, or it is not a
// regular file; Reason names which): the entry is not kept for the next start. Empty for any
// other failure (a settings file that is read-only keeps the list quietly as it was).
std::string EntryNotKeptNotice(std::string_view path, int errorNumber, std::string_view reason);

// The path of entry Index (1 to MaxLastFiles); empty for any other index.
std::string GetRecentFile(const RecentFileList& list, int16_t index);

}  // namespace RecentFiles
