#include "text/CrLfEnds.h"

#include <array>
#include <cstring>

#include "text/ByteWords.h"

namespace CrLfEnds {

std::size_t CopyByBytes(const char* in, std::size_t length, char before, char after, char* out) {
    char* to = out;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = in[i];
        const char next = i + 1 < length ? in[i + 1] : after;
        if (c == '\n' && before != '\r') *to++ = '\r';
        *to++ = c;
        if (c == '\r' && next != '\n') *to++ = '\n';
        before = c;
    }
    return static_cast<std::size_t>(to - out);
}

// Eight bytes at a time: a word without a lone end is copied whole; one with lone ends is
// copied in pieces between them, each lone end written as CR LF. Every copy is of eight bytes,
// the next piece overwriting what a shorter one wrote too many, so In must hold eight bytes
// past any piece's start (the loop stops sixteen bytes before In's end) and so must Out (it
// always holds as much as is still to be read).
std::size_t Copy(const char* in, std::size_t length, char before, char after, char* out) {
    using ByteWords::Equal;
    using ByteWords::Word;
    char* to = out;
    Word crBefore = before == '\r' ? Word{0x80} : 0;
    std::size_t i = 0;
    for (; i + 2 * ByteWords::Bytes <= length; i += ByteWords::Bytes) {
        const Word word = ByteWords::Load(in + i);
        std::memcpy(to, in + i, ByteWords::Bytes);
        if (!ByteWords::AnyBelow(word, '\r' + 1)) {
            to += ByteWords::Bytes;
            crBefore = 0;
            continue;
        }
        const Word cr = Equal(word, '\r');
        const Word lf = Equal(word, '\n');
        const Word lfNext = Equal(ByteWords::Load(in + i + 1), '\n');
        Word lone = (lf & ~((cr << 8) | crBefore)) | (cr & ~lfNext);
        crBefore = cr >> 56;
        std::size_t from = 0;
        for (; lone != 0; lone &= lone - 1) {
            const std::size_t at = ByteWords::FirstFlagged(lone);
            std::memcpy(to, in + i + from, ByteWords::Bytes);
            to += at - from;
            to[0] = '\r';
            to[1] = '\n';
            to += 2;
            from = at + 1;
        }
        std::memcpy(to, in + i + from, ByteWords::Bytes);
        to += ByteWords::Bytes - from;
    }
    return static_cast<std::size_t>(to - out) + CopyByBytes(in + i, length - i, i > 0 ? in[i - 1] : before, after, to);
}

}  // namespace CrLfEnds
