#include "project/PlainLines.h"

#include <algorithm>

#include "text/ByteWords.h"

namespace Utilities {

namespace {

using ByteWords::Equal;
using ByteWords::Word;

// A line that starts so may be blank, the end tag or empty.
bool NeedsALook(char c) { return c == ' ' || c == '#' || c == '\r' || c == '\n'; }

// The offset just after the last CR or LF of the text (a line's last end byte), or 0.
std::size_t AfterLastLineEnd(std::string_view text) {
    for (std::size_t i = text.size(); i > 0; --i)
        if (text[i - 1] == '\r' || text[i - 1] == '\n') return i;
    return 0;
}

}  // namespace

PlainLines ScanPlainLines(std::string_view text) {
    PlainLines run;
    // firstLone stays 0 until a lone end is found (a run never starts with a line end), and is
    // set to the run's size at the end when none was.
    const char* const b = text.data();
    const std::size_t n = text.size();
    if (n == 0 || NeedsALook(b[0])) return run;
    // A byte ends a line when it is an LF, or a CR that no LF follows; the line after it needs
    // a look when its first byte does. Each word is looked at with the word one byte on, its
    // next bytes; the CR flag of the word before's last byte is carried into the first byte's.
    ByteWords::FlagCounter ends;
    ByteWords::FlagCounter lones;
    Word high = 0;
    Word crBefore = 0;
    std::size_t i = 0;
    for (; i + ByteWords::Bytes < n; i += ByteWords::Bytes) {
        const Word word = ByteWords::Load(b + i);
        high |= word;
        // Most words of long lines hold no line end, and then nothing to look at.
        if (!ByteWords::AnyBelow(word, '\r' + 1)) {
            crBefore = 0;
            continue;
        }
        const Word next = ByteWords::Load(b + i + 1);
        const Word cr = Equal(word, '\r');
        const Word lf = Equal(word, '\n');
        const Word lfNext = Equal(next, '\n');
        const Word end = lf | (cr & ~lfNext);
        const Word lone = (lf & ~((cr << 8) | crBefore)) | (cr & ~lfNext);
        const Word look = end & (Equal(next, ' ') | Equal(next, '#') | Equal(next, '\r') | lfNext);
        if (lone != 0 && run.firstLone == 0) run.firstLone = i + ByteWords::FirstFlagged(lone);
        if (look != 0) {
            const std::size_t k = ByteWords::FirstFlagged(look);
            ends.Add(ByteWords::UpTo(end, k));
            lones.Add(ByteWords::UpTo(lone, k));
            run.bytes = i + k + 1;
            run.lineEnds = ends.Total();
            run.loneEnds = lones.Total();
            run.ascii = (high & ByteWords::Highs) == 0;
            if (run.loneEnds == 0) run.firstLone = run.bytes;
            return run;
        }
        ends.Add(end);
        lones.Add(lone);
        crBefore = cr >> 56;
    }
    std::size_t lineEnds = ends.Total();
    std::size_t loneEnds = lones.Total();
    bool ascii = (high & ByteWords::Highs) == 0;
    // The last bytes one at a time (the text's last byte has no next byte).
    for (; i < n; ++i) {
        const char c = b[i];
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        const bool lfNext = i + 1 < n && b[i + 1] == '\n';
        if (c != '\n' && (c != '\r' || lfNext)) continue;
        ++lineEnds;
        if (c == '\r' || b[i - 1] != '\r') {  // b[0] starts a line: an LF has a byte before it
            if (run.firstLone == 0) run.firstLone = i;
            ++loneEnds;
        }
        if (i + 1 < n && NeedsALook(b[i + 1])) {
            run.bytes = i + 1;
            run.lineEnds = lineEnds;
            run.loneEnds = loneEnds;
            run.ascii = ascii;
            if (run.loneEnds == 0) run.firstLone = run.bytes;
            return run;
        }
    }
    // The text ran out: the run ends with its last line end, and every end counted is in it.
    run.bytes = AfterLastLineEnd(text);
    run.lineEnds = lineEnds;
    run.loneEnds = loneEnds;
    if (run.loneEnds == 0) run.firstLone = run.bytes;
    // A byte past the run that is not ASCII only costs the run a check it did not need.
    run.ascii = ascii;
    return run;
}

void AppendWithCrLfEnds(std::string& out, std::string_view text, const PlainLines& plain) {
    // The lines before the first lone end are copied as they stand.
    out.append(text.data(), plain.firstLone);
    const std::string_view run = text.substr(plain.firstLone, plain.bytes - plain.firstLone);
    const std::size_t loneEnds = plain.loneEnds;
    if (run.empty()) return;
    // Block by block, so that the room made for a block is still in the cache when it is
    // written. Each byte is written with a CR before it when it is a lone LF and an LF after it
    // when it is a lone CR, without a branch: the extra byte is always written and kept only
    // when it counts, so every write but the run's last byte's stays inside what is kept.
    constexpr std::size_t blockBytes = 32768;
    char before = '\0';  // the first lone end: an LF there follows no CR
    std::size_t lonesLeft = loneEnds;
    for (std::size_t from = 0; from < run.size(); from += blockBytes) {
        const std::size_t length = std::min(blockBytes, run.size() - from);
        const bool lastBlock = from + length == run.size();
        const std::size_t at = out.size();
        // A block before the last writes its extra byte one past what it keeps at most.
        out.resize(at + length + std::min(length, lonesLeft) + (lastBlock ? 0 : 1));
        const char* in = run.data() + from;
        char* const start = out.data() + at;
        char* to = start;
        const std::size_t stepped = lastBlock ? length - 1 : length;
        for (std::size_t i = 0; i < stepped; ++i) {
            const char c = in[i];
            const char after = in[i + 1];  // in the run: the last block stops a byte short
            *to = '\r';
            to += c == '\n' && before != '\r';
            *to++ = c;
            *to = '\n';
            to += c == '\r' && after != '\n';
            before = c;
        }
        if (lastBlock) {
            // The run's last byte ends its last line: an LF, or a lone CR.
            const char c = in[length - 1];
            if (c == '\r' || (c == '\n' && before != '\r')) {
                *to++ = '\r';
                *to++ = '\n';
            } else {
                *to++ = c;
            }
        }
        const std::size_t written = static_cast<std::size_t>(to - start);
        lonesLeft -= written - length;
        out.resize(at + written);
    }
}

}  // namespace Utilities
