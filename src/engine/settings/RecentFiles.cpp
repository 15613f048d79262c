/*
 * Keeps the recent-file list and the File menu's recent items in step. BuildRecentFileMenu
 * compacts the list read at start and makes the captions. UpdateRecentFiles moves or adds a
 * project at element 0 of both, and GetRecentFile hands back an entry's path. The list's three
 * arrays and the menu's captions share one index, so every reorder has to move all four together.
 * Entries are matched by caption, not by path, and captions follow ShortRecentFiles.
 */
#include "settings/RecentFiles.h"

#include "files/FileIO.h"

#include <algorithm>
#include <utility>

#include "settings/Paths.h"

namespace RecentFiles {

namespace {

// Name, path and mode move as one entry; swapping only some of the arrays would pair a path with
// another file's name or mode.
void SwapEntries(RecentFileList& list, int a, int b) {
    std::swap(list.LastFile[a], list.LastFile[b]);
    std::swap(list.LastFileLong[a], list.LastFileLong[b]);
    std::swap(list.LastFileMode[a], list.LastFileMode[b]);
}

std::string CaptionOf(const RecentFileList& list, int element, bool shortRecentFiles) {
    return shortRecentFiles ? list.LastFile[element] : list.LastFileLong[element];
}

// Items that were never made (the list was not kept at start) get their caption now, so the
// search below sees every entry.
void FillMissingItems(const RecentFileList& list, RecentMenu& menu, bool shortRecentFiles) {
    for (int i = 0; i < list.MaxLastFiles; ++i) {
        if (menu.captions[i].empty()) menu.captions[i] = CaptionOf(list, i, shortRecentFiles);
    }
    // Any entry in the list means at least one menu item, so the separator above the items is
    // shown.
    if (list.MaxLastFiles > 0) menu.separatorVisible = true;
}

}  // namespace

std::string FileNamePart(std::string_view path) {
    return Utilities::SplitFileName(path, 0).name;
}

RecentMenu BuildRecentFileMenu(RecentFileList& list, bool keepFileNames, bool shortRecentFiles) {
    // The count comes from the settings file; holding it to 0..MaxEntries keeps every index below
    // inside the arrays.
    list.MaxLastFiles = std::clamp<int16_t>(list.MaxLastFiles, 0, MaxEntries);
    // Keep the entries dense: an entry without a path cannot be opened.
    int kept = 0;
    for (int i = 0; i < list.MaxLastFiles; ++i) {
        if (list.LastFileLong[i].empty()) continue;
        // The name is derived before the move below, so the moved entry carries it along.
        if (list.LastFile[i].empty()) list.LastFile[i] = FileNamePart(list.LastFileLong[i]);
        // Example: count 3 with a path only at elements 0 and 2: element 2 is copied to 1, and
        // kept ends at 2.
        if (kept != i) {
            list.LastFile[kept] = list.LastFile[i];
            list.LastFileLong[kept] = list.LastFileLong[i];
            list.LastFileMode[kept] = list.LastFileMode[i];
        }
        ++kept;
    }
    // Clears from kept up to MaxEntries, not just up to the old count, so no stale entry is left
    // beyond the new count.
    for (int i = kept; i < MaxEntries; ++i) {
        list.LastFile[i].clear();
        list.LastFileLong[i].clear();
        list.LastFileMode[i] = 0;
    }
    list.MaxLastFiles = static_cast<int16_t>(kept);

    RecentMenu menu;
    // Without keepFileNames the list is still compacted, but the menu stays empty and
    // RecentMenuLoaded stays false.
    if (keepFileNames) {
        for (int i = 0; i < list.MaxLastFiles; ++i) {
            menu.captions[i] = CaptionOf(list, i, shortRecentFiles);
            menu.RecentMenuLoaded = true;
        }
    }
    return menu;
}

UpdateOutcome UpdateRecentFiles(RecentFileList& list, RecentMenu& menu, std::string_view projFileName,
                                int16_t projFileMode, bool keepFileNames, bool shortRecentFiles) {
    const std::string name = FileNamePart(projFileName);
    const std::string caption = shortRecentFiles ? name : std::string(projFileName);
    // Returns before the list or the menu is touched.
    if (!keepFileNames) return UpdateOutcome::Unchanged;
    FillMissingItems(list, menu, shortRecentFiles);

    for (int i = 0; i < list.MaxLastFiles; ++i) {
        // With short captions, two paths that share a file name match the same entry.
        if (menu.captions[i] != caption) continue;
        // Already listed: it changes places with entry 1; the others stay where they are.
        std::swap(menu.captions[i], menu.captions[0]);
        SwapEntries(list, i, 0);
        // Only the full path at element 0 is replaced by the new one; the file name and mode stay
        // those of the matched entry.
        list.LastFileLong[0] = std::string(projFileName);
        return UpdateOutcome::Moved;
    }

    // When the list is full, the count stays at MaxEntries and the shift below drops the last
    // entry. With four entries, elements 3..1 take 2..0, and the old element 3 is lost.
    if (list.MaxLastFiles < MaxEntries) ++list.MaxLastFiles;
    for (int j = list.MaxLastFiles - 1; j >= 1; --j) {
        menu.captions[j] = menu.captions[j - 1];
        list.LastFile[j] = list.LastFile[j - 1];
        list.LastFileLong[j] = list.LastFileLong[j - 1];
        list.LastFileMode[j] = list.LastFileMode[j - 1];
    }
    menu.captions[0] = caption;
    list.LastFile[0] = name;
    list.LastFileLong[0] = std::string(projFileName);
    list.LastFileMode[0] = projFileMode;
    menu.separatorVisible = true;
    return UpdateOutcome::Added;
}

std::string EntryNotKeptNotice(std::string_view path, int errorNumber, std::string_view reason) {
    // Any other error number gives empty text, so the user is told nothing.
    if (errorNumber != FileIO::PathFileAccessError) return {};
    return "\"" + std::string(path) + "\" was not added to the recent files for the next start: the settings file "
           "could not be written (" + std::string(reason) + ").";
}

std::string GetRecentFile(const RecentFileList& list, int16_t index) {
    // Index is 1-based: 0, a negative index or one past the count gives empty text.
    if (index < 1 || index > list.MaxLastFiles) return {};
    return list.LastFileLong[index - 1];
}

}  // namespace RecentFiles
