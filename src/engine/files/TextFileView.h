#pragma once
// What the source-file viewer shows of a file and the copy it hands to an external viewer.
// A file that is not text, or one far larger than a person reads on screen, never freezes
// the viewer: binary content is recognised from its first bytes, and a large file is shown
// by its first part only.
#include <cstdint>
#include <string>

namespace TextFileView {

// How much of a file the viewer shows at most.
inline constexpr std::uintmax_t ViewLimitBytes = 1024 * 1024;
// How many first bytes decide whether a file is text.
inline constexpr std::size_t SniffBytes = 8192;

enum class ViewStatus { Text, Binary, Missing, Unreadable };

struct ViewContent {
    ViewStatus status = ViewStatus::Text;
    std::string bytes;           // the text shown: the whole file, or its first part
    std::uintmax_t fileSize = 0;
    bool truncated = false;      // only the first ViewLimitBytes (cut at a line end) are shown
};

// Whether these first bytes of a file look like text: no NUL byte, and at most one in ten
// bytes a control character other than tab, line feed, form feed, carriage return and escape.
bool LooksLikeText(const std::string& firstBytes);

// Reads a file for the viewer.
ViewContent ReadForViewing(const std::string& path, std::uintmax_t limit = ViewLimitBytes);

// The note shown above a file cut to its first part.
std::string TruncatedNote(std::uintmax_t shownBytes, std::uintmax_t fileSize);
// The message shown instead of binary content.
std::string BinaryMessage(const std::string& path);

// The largest file the external viewer gets a copy of.
inline constexpr std::uintmax_t ViewerCopyLimitBytes = 1024u * 1024u * 1024u;

// The copy for the external viewer: Source read line by line (CR LF, LF or a lone CR ends a
// line), each line written to Dest followed by CR LF. Source is read as every file is
// (FileIO::ReadFileInBlocks): a folder, a FIFO, a device or a file above ViewerCopyLimitBytes
// is refused without waiting on it (SourceRefused, with the reason in message), and Dest must
// be a regular file or none.
enum class CopyStatus { Copied, SourceMissing, SourceRefused, CopyFailed };
struct CopyResult {
    CopyStatus status = CopyStatus::Copied;
    std::string message;  // why the source was refused
};
CopyResult CopyTextFile(const std::string& source, const std::string& dest);

// The two messages of a failed copy.
std::string SourceMissingMessage(const std::string& source);  // "Requested File not found: <source>"
std::string CopyFailedMessage(const std::string& dest);       // "File I/O problem with TMP file: <dest>"

}  // namespace TextFileView
