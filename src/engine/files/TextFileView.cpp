/*
 * Reads a file for the source viewer and copies one for the external viewer. ReadForViewing
 * refuses paths that are not regular files, reads at most the limit, rejects content whose first
 * SniffBytes fail LooksLikeText, and cuts a longer file back to a line end. CopyTextFile opens the
 * destination first, then streams the source block by block, turning every line end into CR LF.
 */
#include "files/TextFileView.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/FileIO.h"

namespace TextFileView {

namespace {

// Kilobytes round up: 1 byte reads "1 KB", and 1500 bytes give (1500 + 1023) / 1024 = 2, "2 KB".
std::string SizeText(std::uintmax_t bytes) {
    // Whole kilobytes below 1000 KB, megabytes with one decimal from there.
    if (bytes < 1000 * 1024) return std::to_string((bytes + 1023) / 1024) + " KB";
    // Half a megabyte is added so tenths round to the nearest: 1572864 bytes give (15728640 +
    // 524288) / 1048576 = 15, shown as "1.5 MB".
    const std::uintmax_t tenths = (bytes * 10 + 512 * 1024) / (1024 * 1024);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

}  // namespace

bool LooksLikeText(const std::string& firstBytes) {
    std::size_t control = 0;
    for (unsigned char c : firstBytes) {
        if (c == 0) return false;
        if (c < 32 && c != '\t' && c != '\n' && c != '\f' && c != '\r' && c != 27) ++control;
        else if (c == 127) ++control;
    }
    // Of 8192 bytes, 819 control bytes pass (8190 <= 8192) and 820 fail. Empty input passes. Bytes
    // 128 and up are never counted, so UTF-8 text is not held against the file.
    return control * 10 <= firstBytes.size();
}

ViewContent ReadForViewing(const std::string& path, std::uintmax_t limit) {
    ViewContent view;
    std::error_code ec;
    // A path that exists but is not a regular file, such as a folder, is Unreadable and is never
    // opened; Missing is kept for paths that are absent.
    if (!std::filesystem::is_regular_file(path, ec)) {
        view.status = std::filesystem::exists(path, ec) ? ViewStatus::Unreadable : ViewStatus::Missing;
        return view;
    }
    view.fileSize = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        view.status = ViewStatus::Unreadable;
        return view;
    }
    const std::uintmax_t wanted = std::min(view.fileSize, limit);
    view.bytes.resize(static_cast<std::size_t>(wanted));
    in.read(view.bytes.data(), static_cast<std::streamsize>(wanted));
    view.bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        view.status = ViewStatus::Unreadable;
        view.bytes.clear();
        return view;
    }
    if (!LooksLikeText(view.bytes.substr(0, SniffBytes))) {
        view.status = ViewStatus::Binary;
        view.bytes.clear();
        return view;
    }
    // Set whenever fewer bytes were read than the size said, which includes a file that shrank
    // after its size was taken.
    if (view.fileSize > view.bytes.size()) {
        view.truncated = true;
        // End on a whole line where there is one, and never inside a UTF-8 character.
        const auto lastLineEnd = view.bytes.rfind('\n');
        if (lastLineEnd != std::string::npos) {
            view.bytes.resize(lastLineEnd + 1);
        } else {
            // With no line end, trailing continuation bytes go first and then their lead byte, so
            // the last multi-byte character is dropped whole; an ASCII last byte stays.
            while (!view.bytes.empty() && (static_cast<unsigned char>(view.bytes.back()) & 0xC0) == 0x80)
                view.bytes.pop_back();
            if (!view.bytes.empty() && static_cast<unsigned char>(view.bytes.back()) >= 0xC0) view.bytes.pop_back();
        }
    }
    return view;
}

std::string TruncatedNote(std::uintmax_t shownBytes, std::uintmax_t fileSize) {
    return "This file holds " + SizeText(fileSize) + "; the view shows its first " + SizeText(shownBytes) +
           ". Use the external viewer to see all of it.";
}

std::string BinaryMessage(const std::string& path) {
    return "The file " + path + " is not a text file and cannot be shown.";
}

CopyResult CopyTextFile(const std::string& source, const std::string& dest) {
    CopyResult result;
    // Opened without waiting and never through a link: a FIFO in its place fails at once.
    const int out = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600);
    struct stat st {};
    if (out < 0 || ::fstat(out, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (out >= 0) ::close(out);
        result.status = CopyStatus::CopyFailed;
        return result;
    }
    std::string line;
    // Carried across blocks, so a CR that ends one block and an LF that starts the next still make
    // one line end.
    bool lastWasCr = false;
    bool pending = false;  // a line has begun that is not yet written
    // Once false, every later write does nothing and returns false, and the block callback passes
    // that result on.
    bool written = true;
    const auto write = [out, &written](const std::string& bytes) {
        std::size_t done = 0;
        while (written && done < bytes.size()) {
            const ssize_t n = ::write(out, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) written = false;
            else done += static_cast<std::size_t>(n);
        }
        return written;
    };
    const FileIO::Result read = FileIO::ReadFileInBlocks(source, ViewerCopyLimitBytes, [&](std::string_view block) {
        for (const char c : block) {
            // So a CR LF b CR c LF d becomes a CR LF b CR LF c CR LF d, and the trailing d later
            // gets its own CR LF.
            if (c == '\n' && lastWasCr) {
                lastWasCr = false;  // the LF of a CR LF pair
                continue;
            }
            lastWasCr = c == '\r';
            if (c == '\r' || c == '\n') {
                line += "\r\n";
                pending = false;
            } else {
                line += c;
                pending = true;
            }
        }
        // Each block is converted and written at once, which keeps memory near twice the block
        // size whatever the file's size.
        const bool ok = write(line);
        line.clear();
        return ok;
    });
    if (read.ok && pending) write("\r\n");  // the last line, without a line end of its own, gets one
    if (::close(out) != 0) written = false;
    // A failed read outranks a failed write: FileNotFound maps to SourceMissing,
    // PathFileAccessError to SourceRefused, and anything else to CopyFailed.
    if (!read.ok) {
        result.status = read.errorNumber == FileIO::FileNotFound ? CopyStatus::SourceMissing
                      : read.errorNumber == FileIO::PathFileAccessError ? CopyStatus::SourceRefused
                                                                        : CopyStatus::CopyFailed;
        result.message = read.message;
    } else if (!written) {
        result.status = CopyStatus::CopyFailed;
    }
    return result;
}

std::string SourceMissingMessage(const std::string& source) { return "Requested File not found: " + source; }
std::string CopyFailedMessage(const std::string& dest) { return "File I/O problem with TMP file: " + dest; }

}  // namespace TextFileView
