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

// True for an extension the MIME type's glob can name as it stands: 1 to 16 ASCII letters,
// digits, "-" or "_". Anything else ("*", "?", "[", a dot, a blank, a line break) would make
// the glob match other files, or break the file.
bool IsPlainExtension(std::string_view extension);
// Why an extension is refused, for the message.
std::string ExtensionRefusal(std::string_view extension);

// The MIME package: project files are *.<ext> in any letter case, plain text underneath.
// Extension must be a plain one (IsPlainExtension).
std::string MimePackageXml(std::string_view programName, std::string_view extension);

// A program path as one argument of a desktop entry's Exec key: quoted when it holds a
// character the key reserves, with the key's escapes applied, and then the escapes of a
// string value (backslash, line feed, carriage return, tab), so that no character of the
// path can end the line or start another key or group.
std::string ExecArgument(std::string_view path);

// The desktop entry; Program is the executable as the Exec key names it (a bare name for the
// package, an absolute path for the per-user association).
std::string DesktopEntry(std::string_view programName, std::string_view program);

}  // namespace DesktopFiles
