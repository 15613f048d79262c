#pragma once
// The project file: a plain-text file, one value per line, CR LF line ends, UTF-8 texts.
//   "DELK_105"              format tag
//   " 0 "                   unit system, strength basis, Australian-table flag (printed integers)
//   title
//   ##StartDesc## ... ##EndDesc##   the description, re-flowed to 60 columns
//   the 122 record values (ProjectFileValues.h)
// Older files with the tags "DELK_102" to "DELK_104" are read too; only "DELK_105" is written.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "messages/History.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "project/Document.h"

namespace Utilities {

// Numbers as the project file writes them, "." as the decimal point whatever the locale:
// a float in its shortest text of at most 7 significant digits (1.2, 1000000), an int16 in
// plain digits (45). A text comes back with its first comma replaced by ".".
std::string CommaToPoint(float value);
std::string CommaToPoint(int16_t value);
std::string CommaToPoint(std::string_view text);

}  // namespace Utilities

namespace DELK {

// The outcome of a save or an open. A failure carries the run-time error number the error
// reporter classifies (53 file not found, 76 path not found, 70 permission denied, 61 disk
// full, 75 path/file access error, 57 device I/O error, 62 input past end of file, 13 type
// mismatch, 6 overflow) and a message naming the file, and the line where one is at fault.
// A file whose tag is none of the four is refused instead: formatRefused is set, errorNumber
// is 0 and message is the program's refusal text, shown as it stands.
struct ProjectFileResult {
    bool ok = false;
    bool formatRefused = false;
    // For an open: the open project was replaced (by the file's, or after a failure past the
    // tag check by a new, empty one). A missing, unreadable or refused file replaces nothing.
    bool projectReplaced = false;
    int errorNumber = 0;
    std::string message;
    // For an open that succeeded: the bytes of the longest line of the description read, as
    // Utilities::ReadDescription gives them, for Utilities::ReformatReadDescription.
    std::size_t descriptionLongestLine = 0;
    // For a save that succeeded: what the user should know, else empty (the other names of a
    // hard-linked file keep the previous content). Also written to the history.
    std::string note;
};

inline constexpr const char* InvalidFormatMessage =
    "Invalid DELK file format. File can not be opened.";

// The format version a tag stands for: "DELK_105" 104, "DELK_104" 103, "DELK_103" 102,
// "DELK_102" 101; nothing for any other text ("DELK_101" included). Compared exactly.
std::optional<int16_t> FormatVersionOfTag(const Document& doc, std::string_view tag);

// The whole file as FileSave writes it, the description re-flowed (doc is not changed).
std::string ProjectFileText(const Document& doc);

// Writes the open project to path: history line "Saving: " and the path, then the file is
// written beside its old self and renamed over it, so a failure leaves any old file as it
// was. On success doc.ProjDescription holds the re-flowed text that was written,
// doc.ProjFileName is path, doc.ProjFileStamp that of the new file and doc.ProjSaved is 255;
// on failure doc is unchanged. A file that would not open again is not written: a record
// holding an infinity or not-a-number, which has no number text (error 6), or a text larger
// than the largest project file the program reads (error 75). A file that a rename would
// change (hard links, another user's file, ...) is written where it stands (FileIO::
// WriteFileAtomically): the result's note and a history line say so and why.
ProjectFileResult FileSave(Document& doc, const std::string& path, History& history);

// True when path is the open project's file and what is on disk there is no longer what this
// program last read or wrote (another program changed or replaced it): the content is compared,
// so a touch or the same bytes written again is no change, and a change is one whatever its time. A file that is gone,
// or a project with no file read or written, has nothing to lose and gives false.
bool ChangedSinceOpened(const Document& doc, const std::string& path);

// The question asked before such a file is overwritten.
std::string ChangedSinceOpenedQuestion(const std::string& path);

// Reads the first field of the file (leading blanks skipped, up to a comma or the line end)
// and sets doc.FileVersion when it is one of the four tags. A missing or unreadable file is
// an error; an unknown tag is refused with InvalidFormatMessage and FileVersion unchanged.
ProjectFileResult CheckProjectFileFormat(Document& doc, const std::string& path);

// Files of this size and more may take long enough to open that the window shows its wait
// cursor meanwhile (about 2 ns a byte here, so a few milliseconds at this size and tens on a
// slow machine); a real project holds a few kilobytes and opens in well under a millisecond.
inline constexpr std::uint64_t SlowOpenBytes = 1024u * 1024u;

// True when the file at path (links followed) holds SlowOpenBytes or more. A missing file, or
// one that is not a regular file, is refused at once: false.
bool OpenMayTakeLong(const std::string& path);

// What a project is opened for. The window's open is followed by saves that first ask whether
// another program changed the file (ChangedSinceOpened), so it stamps the bytes it read; a
// report that only shows the project, and never saves over its file, reads without a stamp.
enum class OpenedFor { Editing, Reporting };

// Opens the project file at path. A file that cannot be read, is empty or carries an unknown
// tag leaves the open project as it is (history line "Opening: " and the path, nothing else).
// Otherwise the project becomes a new one: each file value first takes a new record's value,
// then FileNew runs with the arguments of an open (the settings' unit system and strength
// basis), history line "Opening: " and the path; the header, the description and the record
// values are read, values an older format lacks keeping their new-project values whatever
// project was open before. On success ProjFileName is path, the flags are 255/0/255,
// FileVersion the version read and ProjFileStamp that of the bytes read (not known when
// opened for Reporting). A failure past the tag check leaves the new, empty project
// named "Untitled": never a half-read record under the name of the file that failed. The
// window layer asks about unsaved changes before calling this.
ProjectFileResult FileOpen(Document& doc, std::string path, const DesignDefaults& defaults,
                           const Catalogues& catalogues, int16_t defaultUnits,
                           int16_t defaultSteelStrength, History& history,
                           OpenedFor purpose = OpenedFor::Editing);

}  // namespace DELK
