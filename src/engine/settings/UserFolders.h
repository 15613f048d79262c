#pragma once
// The program's per-user folders, as a user of a freedesktop desktop expects them:
// - the project folder in the documents folder: <documents>/MyHarrowmere/<ProgramName>/,
//   where projects are opened and saved and the reference documents are placed;
// - the settings file in the program's folder of the configuration home;
// - temporary files, exported workbooks, the help collection's cache and downloads in the
//   program's folder of the cache home.
// Every path ends with "/".
#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

// The program's own folder below the configuration and cache homes.
inline constexpr std::string_view OwnFolderName = "brindlecap";

struct UserFolders {
    std::string AppFolder;       // the folder of the running program
    std::string DocFolder;       // the shipped help, manuals and documents (see ShippedDocumentsFolder)
    std::string UserFolder;      // <documents>/MyHarrowmere/
    std::string DataFolder;      // <documents>/MyHarrowmere/<ProgramName>/ (projects, reference documents)
    std::string ConfigFolder;    // <config home>/brindlecap/ (the settings file)
    std::string CacheFolder;     // <cache home>/brindlecap/
    std::string UserTempFolder;  // <cache>/Temp/ (temporary files)
    std::string HelpCacheFolder; // <cache>/Help/ (the help collection and its search index)
    std::string ExportFolder;    // <cache>/Exports/ (exported workbooks, removed after a week)
    std::string DownloadFolder;  // <cache>/Downloads/ (downloaded packages)
};

// The three places the folders hang from: the documents folder (the user's home when the
// desktop names none), the configuration home and the cache home ($XDG_CONFIG_HOME and
// $XDG_CACHE_HOME, or their defaults below the home).
struct FolderBases {
    std::string documents;
    std::string config;
    std::string cache;
};

// Where the shipped help, manuals and documents are: beside the program when the help file
// HelpFile is there (a build tree), else the package's documentation folder reached from the
// program's folder (<prefix>/lib/brindlecap/ gives <prefix>/share/doc/brindlecap/) when it
// exists, else the program's folder.
std::string ShippedDocumentsFolder(std::string_view appFolder, std::string_view helpFile);

// Path with a "/" at its end (unchanged when it has one; the empty text stays empty).
std::string WithFinalSlash(std::string_view path);

// A base directory of the environment ($XDG_CONFIG_HOME, $XDG_CACHE_HOME): Value when it is an
// absolute path, else Home & "/" & DefaultBelowHome (a relative or empty value is ignored).
std::string XdgBaseFolder(const char* value, std::string_view home, std::string_view defaultBelowHome);

// Sets every folder but AppFolder from Bases and creates them when missing. A folder that
// cannot be made falls back, silently, to the cache folder (the project folders) or the cache
// home itself (the cache's own folders), so that nothing is ever put in the program's folder
// or on the desktop; folders are never removed.
void SetUserFolders(UserFolders& folders, const FolderBases& bases, std::string_view programName);

// The documents folder that a user-dirs file ("user-dirs.dirs" of the configuration home)
// names: its XDG_DOCUMENTS_DIR line, "$HOME" replaced by Home. Empty when the file names none.
std::string DocumentsFolderNamed(std::string_view userDirsText, std::string_view home);

// The same for another of its folders: Name "DESKTOP" reads the XDG_DESKTOP_DIR line.
std::string UserFolderNamed(std::string_view userDirsText, std::string_view name, std::string_view home);

// The folder SetUserFolders gives ConfigFolder, found without making any folder: the program's
// folder of the configuration home when it is there, else the cache folder it falls back to.
std::string ExistingConfigFolder(const FolderBases& bases);

// The user's home from the value of $HOME: the root folder when it is unset or empty.
std::string HomeFolder(const char* home);

}  // namespace Utilities
