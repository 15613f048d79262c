#pragma once
// The source-file viewer's rules around its settings: the file pattern it starts with, the
// file a selection names, and how the external viewer is started.
#include <string>
#include <string_view>

namespace TextBrowse {

// The pattern of the file list: Filter, or "*." and the project extension when Filter is blank.
std::string BrowsePattern(std::string_view filter, std::string_view fileExtension);

// Folder and file name joined with one "/" ("/" + "a.QIL" is "/a.QIL").
std::string FileInFolder(std::string_view folder, std::string_view fileName);

// How the external viewer is started: the desktop's own program for text files when the
// setting is blank or the stored default "Notepad.exe" (in any letter case); otherwise the
// setting names the program, which gets the copied file as its one argument.
struct ViewerLaunch {
    bool desktopDefault = true;
    std::string program;
};
ViewerLaunch ExternalViewerLaunch(std::string_view externalEditor);

// The settings dialog shows the desktop's default viewer as such, not as the setting stored
// for it: ViewerShownText gives DesktopViewerText for a setting that starts the desktop's
// program, and ViewerStoredText turns that text back into the stored default "Notepad.exe",
// which settings files keep. Any other text is the program's path, shown and stored as is.
inline constexpr std::string_view StoredDefaultViewer = "Notepad.exe";
inline constexpr std::string_view DesktopViewerText = "Desktop default viewer";
std::string ViewerShownText(std::string_view externalEditor);
std::string ViewerStoredText(std::string_view shown);

// The message when the external viewer cannot be started or open its file: it names the
// viewer as the settings dialog shows it.
std::string ShellFailedMessage(std::string_view externalEditor);

// The name of the copy handed to the external viewer, in the user's temporary folder.
inline constexpr std::string_view ViewerCopyName = "~tmpbr.tmp";

}  // namespace TextBrowse
