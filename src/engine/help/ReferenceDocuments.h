#pragma once
// The eight reference documents of the Resource Files window: a PDF file each and the caption
// of its button. Entry 0 is the design method of this program, entries 1 to 6 are research
// reports that the user places in the program's data folder, entry 7 is this program's manual.
#include <array>
#include <string>
#include <string_view>

namespace HelpModule {

inline constexpr const char* ManualFileName = "DELK.PDF";
inline constexpr const char* MethodFileName = "DELK-Method.pdf";

struct ReferenceDocument {
    const char* file;   // file name
    const char* title;  // caption of its button
    bool shipped;       // built with the program and installed beside it; else in the data folder
};

inline constexpr int RefDocCount = 8;
const std::array<ReferenceDocument, RefDocCount>& ReferenceDocuments();

// Where document Index lies: the program's folder for the shipped ones, the data folder for
// the others (both ending with "/"). Empty for an index outside 0 to 7.
std::string ReferenceDocumentPath(int index, const std::string& appFolder, const std::string& dataFolder);

// The message for a document that is not there: "Resource file (<path>) not available".
std::string ResourceNotAvailableMessage(const std::string& path);

// The message when no application opened a document that is there.
inline constexpr std::string_view OpenFailedMessage = "Operation Failed";
// The history's line naming the document, or the viewer's copy, that was not opened.
std::string NotOpenedNote(std::string_view path);

// The message of Help in PDF format when the manual is not there.
std::string ManualNotAvailableMessage();

}  // namespace HelpModule
