/*
 * Brings byte strings to UTF-8: a text that passes the UTF-8 check is kept as it is, and any other
 * is read byte by byte as Windows-1252. The check skips the leading ASCII run eight bytes at a
 * time, then decodes each multi-byte sequence. It refuses bad lead or continuation bytes, cut-off
 * sequences, overlong forms, surrogates and values past U+10FFFF. The conversion maps bytes 0x80
 * to 0x9F through a 32-entry table, and each byte from 0xA0 on to the code point of the same
 * number.
 */
#include "text/TextEncoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace TextEncoding {

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one code point in one to three bytes; every value passed here comes from the table or
// from a single byte, all below 0x10000.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows1252ToUtf8's work, appended to out.
void AppendWindows1252(std::string& out, std::string_view bytes) {
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else if (b < 0xA0) {
            // The index b - 0x80 lies in 0 to 31; byte 0x80 gives U+20AC, which takes three UTF-8
            // bytes.
            AppendUtf8(out, kHighControls[b - 0x80]);
        } else {
            AppendUtf8(out, b);
        }
    }
}

// The length of the leading run of ASCII bytes, eight bytes at a time.
std::size_t AsciiPrefix(std::string_view bytes) {
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        // Any byte with its top bit set stops the word loop, and the byte loop below then finds
        // that byte's exact place.
        if (word & 0x8080808080808080ull) break;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
    return i;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = AsciiPrefix(bytes);
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            cp = b0 & 0x1F;
            minimum = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            cp = b0 & 0x0F;
            minimum = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            cp = b0 & 0x07;
            minimum = 0x10000;
        } else {
            return false;
        }
        // The lead byte and all its extra bytes must lie before the end: with extra 2, at least
        // three bytes must remain.
        if (n - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // A two-byte form of a value below 0x80, such as C0 80, is overlong and refused.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    AppendWindows1252(out, bytes);
    return out;
}

std::string LineToUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return Windows1252ToUtf8(bytes);
}

void AppendAsUtf8(std::string& out, std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        out += bytes;
    } else {
        AppendWindows1252(out, bytes);
    }
}

}  // namespace TextEncoding
