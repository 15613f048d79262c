/*
 * Turns the source viewer's settings into what the viewer needs: the starting file pattern, a
 * joined file path and the way to start the external viewer. It also converts the external viewer
 * setting between the text the dialog shows and the text that is stored. ViewerShownText and
 * ShellFailedMessage both go through ExternalViewerLaunch, so the rule for what counts as the
 * desktop default is kept in one place.
 */
#include "settings/TextBrowse.h"

#include <algorithm>
#include <cctype>

#include "text/Utilities.h"

namespace TextBrowse {

std::string BrowsePattern(std::string_view filter, std::string_view fileExtension) {
    const std::string_view trimmed = Utilities::TrimBlanks(filter);
    // Only the emptiness test uses the trimmed text; a non-blank filter is returned with its
    // blanks. For example, a filter of "  " with extension "QIL" gives "*.QIL".
    if (trimmed.empty()) return "*." + std::string(fileExtension);
    return std::string(filter);
}

std::string FileInFolder(std::string_view folder, std::string_view fileName) {
    std::string path(folder);
    if (path.empty() || path.back() != '/') path += '/';
    return path + std::string(fileName);
}

ViewerLaunch ExternalViewerLaunch(std::string_view externalEditor) {
    const std::string program(Utilities::TrimBlanks(externalEditor));
    std::string lower = program;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The setting is lowercased before the comparison, so any letter case of the stored default
    // matches. The returned default ViewerLaunch has desktopDefault set to true and an empty
    // program.
    if (lower.empty() || lower == "notepad.exe") return {};  // StoredDefaultViewer
    return {false, program};
}

std::string ViewerShownText(std::string_view externalEditor) {
    if (ExternalViewerLaunch(externalEditor).desktopDefault) return std::string(DesktopViewerText);
    return std::string(externalEditor);
}

std::string ViewerStoredText(std::string_view shown) {
    if (Utilities::TrimBlanks(shown) == DesktopViewerText) return std::string(StoredDefaultViewer);
    return std::string(shown);
}

std::string ShellFailedMessage(std::string_view externalEditor) {
    return "Shell operation failed. Check status of External Viewer: " + ViewerShownText(externalEditor);
}

}  // namespace TextBrowse
