#pragma once
// Exported workbooks are handed to the desktop's spreadsheet program from the cache; the
// ones older than a week are removed at start so that the cache does not grow for ever.
#include <chrono>
#include <filesystem>
#include <string>

namespace DELK {

inline constexpr std::chrono::hours ExportKeepTime{24 * 7};

// Removes the regular files directly in Folder last written before Now minus KeepTime;
// folders, links and anything that cannot be read or removed are left. Returns how many went.
int RemoveOldExports(const std::string& folder, std::filesystem::file_time_type now,
                     std::chrono::hours keepTime = ExportKeepTime);

}  // namespace DELK
