#include "text/CrLfEnds.h"

#include <array>
#include <cstring>

#include "text/ByteWords.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <tmmintrin.h>
#define CRLF_ENDS_SHUFFLE 1
#endif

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
std::size_t CopyByWords(const char* in, std::size_t length, char before, char after, char* out) {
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

namespace {

#ifdef CRLF_ENDS_SHUFFLE

// For each set of lone ends among eight bytes (bit k for byte k), where each output byte comes
// from (0x80: from none) and the CR LF bytes to lay over the output, which is 8 bytes and one
// more for each lone end.
struct Expansions {
    alignas(16) std::array<std::array<unsigned char, 16>, 256> from{};
    alignas(16) std::array<std::array<unsigned char, 16>, 256> crLf{};
    std::array<unsigned char, 256> bytes{};
};

constexpr Expansions MakeExpansions() {
    Expansions e;
    for (unsigned lone = 0; lone < 256; ++lone) {
        unsigned o = 0;
        for (unsigned k = 0; k < 8; ++k) {
            if ((lone >> k) & 1) {
                e.from[lone][o] = 0x80;
                e.crLf[lone][o++] = '\r';
                e.from[lone][o] = 0x80;
                e.crLf[lone][o++] = '\n';
            } else {
                e.from[lone][o++] = static_cast<unsigned char>(k);
            }
        }
        for (; o < 16; ++o) e.from[lone][o] = 0x80;
        e.bytes[lone] = static_cast<unsigned char>(8 + __builtin_popcount(lone));
    }
    return e;
}

constexpr Expansions kExpansions = MakeExpansions();

// Sixteen bytes at a time on a processor with a byte shuffle: each half with lone ends is
// spread by one shuffle and the CR LFs laid over it. Each store is of sixteen bytes; the loop
// stops 24 bytes before In's end, so that Out always holds them.
__attribute__((target("ssse3"))) std::size_t CopyByShuffles(const char* in, std::size_t length, char before,
                                                             char after, char* out) {
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    const __m128i below = _mm_set1_epi8('\r' + 1);
    char* to = out;
    unsigned crBefore = before == '\r' ? 1 : 0;
    std::size_t i = 0;
    for (; i + 24 <= length; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes);
        // Bytes up to CR, read as signed, are those below CR + 1 and those of 0x80 and above.
        if (_mm_movemask_epi8(_mm_cmplt_epi8(bytes, below)) == 0) {
            to += 16;
            crBefore = 0;
            continue;
        }
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 1));
        const unsigned cr = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, crs)));
        const unsigned lf = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lfs)));
        const unsigned lfNext = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(next, lfs)));
        const unsigned lone = ((lf & ~((cr << 1) | crBefore)) | (cr & ~lfNext)) & 0xFFFF;
        crBefore = cr >> 15;
        if (lone == 0) {
            to += 16;
            continue;
        }
        for (unsigned half = 0; half < 2; ++half) {
            const unsigned ends = (lone >> (8 * half)) & 0xFF;
            const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i + 8 * half));
            const __m128i spread = _mm_shuffle_epi8(eight, _mm_load_si128(reinterpret_cast<const __m128i*>(kExpansions.from[ends].data())));
            const __m128i ended = _mm_or_si128(spread, _mm_load_si128(reinterpret_cast<const __m128i*>(kExpansions.crLf[ends].data())));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), ended);
            to += kExpansions.bytes[ends];
        }
    }
    return static_cast<std::size_t>(to - out) + CopyByWords(in + i, length - i, i > 0 ? in[i - 1] : before, after, to);
}

bool HasShuffle() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

#endif

}  // namespace

std::size_t Copy(const char* in, std::size_t length, char before, char after, char* out) {
#ifdef CRLF_ENDS_SHUFFLE
    if (HasShuffle()) return CopyByShuffles(in, length, before, after, out);
#endif
    return CopyByWords(in, length, before, after, out);
}

}  // namespace CrLfEnds
