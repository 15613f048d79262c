/*
 * Goes through one folder without descending into subfolders and deletes each regular file last
 * written more than keepTime before the caller's Now, counting only the deletions that succeed.
 */
#include "settings/OldExports.h"

#include <system_error>

namespace DELK {

namespace fs = std::filesystem;

int RemoveOldExports(const std::string& folder, fs::file_time_type now, std::chrono::hours keepTime) {
    if (folder.empty()) return 0;
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : it) {
        std::error_code entryEc;
        // is_regular_file follows a link, so a link to a regular file passes it; the is_symlink
        // test keeps such links from being removed.
        if (!entry.is_regular_file(entryEc) || entry.is_symlink(entryEc)) continue;
        const fs::file_time_type written = entry.last_write_time(entryEc);
        if (entryEc || now - written <= keepTime) continue;
        if (fs::remove(entry.path(), entryEc)) ++removed;
    }
    return removed;
}

}  // namespace DELK
