/*
 * Builds the main window's caption. The project path is shortened by counting UTF-8 characters,
 * not bytes, so a cut never splits a multi-byte character.
 */
#include "text/FormCaption.h"

#include <vector>

namespace Utilities {

namespace {

// Byte offsets where each UTF-8 character starts, so the path is cut between characters.
std::vector<std::size_t> CharStarts(std::string_view s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Continuation bytes (10xxxxxx) start no character, so they are skipped.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

}  // namespace

std::string ShortenedProjectPath(std::string_view path) {
    const auto starts = CharStarts(path);
    // For example, a path of exactly 51 characters keeps its bytes up to the start of the 11th
    // character and from the start of the 15th character on. The result is 10 + 3 + 37 = 50
    // characters.
    if (starts.size() < 51) return std::string(path);
    const std::size_t headEnd = starts[10];
    const std::size_t tailStart = starts[starts.size() - 37];
    std::string shortened(path.substr(0, headEnd));
    shortened += "...";
    shortened += path.substr(tailStart);
    return shortened;
}

std::string FormCaptionText(std::string_view tag, std::string_view projFileName, bool projSaved) {
    std::string caption(tag);
    caption += ": ";
    caption += ShortenedProjectPath(projFileName);
    if (!projSaved) caption += "*";
    return caption;
}

}  // namespace Utilities
