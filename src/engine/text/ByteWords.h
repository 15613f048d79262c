#pragma once
// Eight bytes of a text looked at in one 64-bit word: masks that flag the bytes of a kind, for
// scans that must not stop at every byte of a file of megabytes.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ByteWords {

using Word = std::uint64_t;

inline constexpr Word Ones = 0x0101010101010101ull;
inline constexpr Word Highs = 0x8080808080808080ull;  // bit 7 of each byte: a byte's flag
inline constexpr std::size_t Bytes = sizeof(Word);

// The eight bytes from p, byte k of the text in bits 8k to 8k + 7 whatever the machine's byte order.
inline Word Load(const char* p) {
    Word word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        Word swapped = 0;
        for (std::size_t k = 0; k < Bytes; ++k) swapped |= ((word >> (8 * k)) & 0xFF) << (8 * (Bytes - 1 - k));
        word = swapped;
    }
    return word;
}

// The flag of each byte equal to c; exact for every byte (no borrow runs from one byte into
// the next, as the shorter test for "some byte is zero" lets it).
inline Word Equal(Word word, char c) {
    const Word x = word ^ (Ones * static_cast<unsigned char>(c));
    return ~(((x & ~Highs) + ~Highs) | x) & Highs;
}

// True when some byte is below Limit (at most 128): a quick look for control characters. A
// byte's flag here may be wrong next to one that is below, never the answer.
inline bool AnyBelow(Word word, unsigned char limit) { return ((word - Ones * limit) & ~word & Highs) != 0; }

// The flag of each byte below Limit (at most 128); exact for every byte.
inline Word Below(Word word, unsigned char limit) { return ~((word | Highs) - Ones * limit) & ~word & Highs; }

// The index of the first flagged byte of a mask that flags any.
inline std::size_t FirstFlagged(Word mask) { return static_cast<std::size_t>(std::countr_zero(mask)) / 8; }
// The index of the last flagged byte of a mask that flags any.
inline std::size_t LastFlagged(Word mask) { return Bytes - 1 - static_cast<std::size_t>(std::countl_zero(mask)) / 8; }
// The flags of bytes 0 to k (k below 8).
inline Word UpTo(Word mask, std::size_t k) { return k + 1 >= Bytes ? mask : mask & ((Word{1} << (8 * (k + 1))) - 1); }

// Counts flagged bytes of many masks with a few instructions each: every byte of the sum
// counts its own lane, and is folded into the total before it could pass 255.
class FlagCounter {
public:
    void Add(Word mask) {
        lanes_ += mask >> 7;
        if (++added_ == 255) Fold();
    }
    std::size_t Total() {
        Fold();
        return total_;
    }

private:
    void Fold() {
        constexpr Word evenBytes = 0x00FF00FF00FF00FFull;
        const Word pairs = (lanes_ & evenBytes) + ((lanes_ >> 8) & evenBytes);
        total_ += static_cast<std::size_t>((pairs * 0x0001000100010001ull) >> 48);
        lanes_ = 0;
        added_ = 0;
    }

    Word lanes_ = 0;
    unsigned added_ = 0;
    std::size_t total_ = 0;
};

}  // namespace ByteWords
