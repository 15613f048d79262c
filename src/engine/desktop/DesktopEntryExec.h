#pragma once
// Which program an installed desktop entry starts, so that the file association can tell
// whether the entry the package installed already opens this very program.
#include <string>
#include <string_view>

namespace DesktopFiles {

// The program of the first Exec key of the entry's [Desktop Entry] group: its first argument,
// with the key's string escapes and, when quoted, the argument quoting undone. Empty when the
// group has no Exec key.
std::string ExecProgram(std::string_view entryText);

}  // namespace DesktopFiles
