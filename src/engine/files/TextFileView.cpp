#include "files/TextFileView.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace TextFileView {

namespace {

std::string SizeText(std::uintmax_t bytes) {
    // Whole kilobytes below 1000 KB, megabytes with one decimal from there.
    if (bytes < 1000 * 1024) return std::to_string((bytes + 1023) / 1024) + " KB";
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
    return control * 10 <= firstBytes.size();
}

ViewContent ReadForViewing(const std::string& path, std::uintmax_t limit) {
    ViewContent view;
    std::error_code ec;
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
    if (view.fileSize > view.bytes.size()) {
        view.truncated = true;
        // End on a whole line where there is one, and never inside a UTF-8 character.
        const auto lastLineEnd = view.bytes.rfind('\n');
        if (lastLineEnd != std::string::npos) {
            view.bytes.resize(lastLineEnd + 1);
        } else {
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

CopyStatus CopyTextFile(const std::string& source, const std::string& dest) {
    std::error_code ec;
    if (!std::filesystem::exists(source, ec)) return CopyStatus::SourceMissing;
    std::ifstream in(source, std::ios::binary);
    std::ofstream out(dest, std::ios::binary | std::ios::trunc);
    if (!in || !out) return CopyStatus::CopyFailed;
    std::vector<char> buffer(1 << 16);
    std::string line;
    bool lastWasCr = false;
    bool pending = false;  // a line has begun that is not yet written
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        const std::streamsize n = in.gcount();
        for (std::streamsize i = 0; i < n; ++i) {
            const char c = buffer[static_cast<std::size_t>(i)];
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
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        line.clear();
        if (!out) return CopyStatus::CopyFailed;
        if (in.eof()) break;
    }
    if (in.bad()) return CopyStatus::CopyFailed;
    if (pending) out << "\r\n";  // the last line, without a line end of its own, gets one
    out.close();
    return out ? CopyStatus::Copied : CopyStatus::CopyFailed;
}

std::string SourceMissingMessage(const std::string& source) { return "Requested File not found: " + source; }
std::string CopyFailedMessage(const std::string& dest) { return "File I/O problem with TMP file: " + dest; }

}  // namespace TextFileView
