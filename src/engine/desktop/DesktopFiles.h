#pragma once
// The desktop's view of the program: the MIME type of project files (shared-mime-info XML),
// the desktop entry that opens them, and the names under which both are installed. The
// package and the per-user file association write the same texts.
#include <string>
#include <string_view>

namespace DesktopFiles {

// "application/x-delk-project" for the program name DELK.
std::string MimeType(std::string_view programName);
// "delk.desktop": the desktop entry's file name and its id for the default-application lists.
std::string DesktopFileName(std::string_view programName);
// "delk.xml": the MIME package's file name below mime/packages.
std::string MimePackageFileName(std::string_view programName);
// "delk": the icon's name in the icon theme.
std::string IconName(std::string_view programName);

// The MIME package: project files are *.<ext> in any letter case, plain text underneath.
std::string MimePackageXml(std::string_view programName, std::string_view extension);

// A program path as one argument of a desktop entry's Exec key: quoted when it holds a
// character the key reserves, with the key's escapes applied.
std::string ExecArgument(std::string_view path);

// The desktop entry; Program is the executable as the Exec key names it (a bare name for the
// package, an absolute path for the per-user association).
std::string DesktopEntry(std::string_view programName, std::string_view program);

}  // namespace DesktopFiles
