#include "project/PlainLines.h"

#include <algorithm>

#include "text/ByteWords.h"
#include "text/CrLfEnds.h"

namespace Utilities {

namespace {

using ByteWords::Equal;
using ByteWords::Word;

// A line that starts so may be blank, the end tag or empty; a line that starts with any other
// byte up to '#' gets the look too, so that eight of them are told by one comparison.
bool NeedsALook(char c) { return static_cast<unsigned char>(c) <= '#'; }

// The offset just after the last CR or LF of the text (a line's last end byte), or 0.
std::size_t AfterLastLineEnd(std::string_view text) {
    for (std::size_t i = text.size(); i > 0; --i)
        if (text[i - 1] == '\r' || text[i - 1] == '\n') return i;
    return 0;
}

}  // namespace

namespace {

// A scan's counts up to the byte it goes on from.
struct Tally {
    std::size_t lineEnds = 0;
    std::size_t loneEnds = 0;
    std::size_t lineStart = 0;  // where the line being read starts
    bool ascii = true;
};

// A line is as long as the bytes from its start to the first byte of its line end.
void Measure(PlainLines& run, const Tally& tally, std::size_t endsAt) {
    run.longestLine = std::max(run.longestLine, endsAt - tally.lineStart);
}

// The run found, ending just after the line end at Bytes.
PlainLines Ended(PlainLines run, const Tally& tally, std::size_t bytes) {
    run.bytes = bytes;
    run.lineEnds = tally.lineEnds;
    run.loneEnds = tally.loneEnds;
    run.ascii = tally.ascii;
    if (run.loneEnds == 0) run.firstLone = run.bytes;
    return run;
}

// The scan's last bytes one at a time from offset i (the text's last byte has no next byte).
PlainLines FinishByBytes(std::string_view text, std::size_t i, PlainLines run, Tally tally) {
    const char* const b = text.data();
    const std::size_t n = text.size();
    for (; i < n; ++i) {
        const char c = b[i];
        tally.ascii = tally.ascii && static_cast<unsigned char>(c) < 0x80;
        const bool lfNext = i + 1 < n && b[i + 1] == '\n';
        if (c != '\n' && (c != '\r' || lfNext)) continue;
        ++tally.lineEnds;
        if (c == '\r' || b[i - 1] != '\r') {  // b[0] starts a line: an LF has a byte before it
            if (run.firstLone == 0) run.firstLone = i;
            ++tally.loneEnds;
            Measure(run, tally, i);
        } else {
            Measure(run, tally, i - 1);
        }
        tally.lineStart = i + 1;
        if (i + 1 < n && NeedsALook(b[i + 1])) return Ended(run, tally, i + 1);
    }
    // The text ran out: the run ends with its last line end, and every end counted is in it.
    // A byte past the run that is not ASCII only costs the run a check it did not need.
    return Ended(run, tally, AfterLastLineEnd(text));
}

}  // namespace

// A byte ends a line when it is an LF, or a CR that no LF follows; the line after it needs a
// look when its first byte does. Each word is looked at with the word one byte on, its next
// bytes; the CR flag of the word before's last byte is carried into the first byte's.
// firstLone stays 0 until a lone end is found (a run never starts with a line end), and is set
// to the run's size at the end when none was.
PlainLines ScanPlainLines(std::string_view text) {
    PlainLines run;
    const char* const b = text.data();
    const std::size_t n = text.size();
    if (n == 0 || NeedsALook(b[0])) return run;
    ByteWords::FlagCounter ends;
    ByteWords::FlagCounter lones;
    Tally tally;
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
        const Word crBeforeEach = (cr << 8) | crBefore;
        const Word lone = (lf & ~crBeforeEach) | (cr & ~lfNext);
        // A line that starts with any byte up to '#' gets a look (a blank, '#', CR and LF are
        // among them; so are a tab, '!', '"' and the other control characters, which costs
        // such a line a look it did not need).
        const Word look = end & ByteWords::Below(next, '#' + 1);
        if (lone != 0 && run.firstLone == 0) run.firstLone = i + ByteWords::FirstFlagged(lone);
        // Lines that start in this word are shorter than it: only the first line end's line can
        // be long, when no line ends before it here (an LF whose CR ended the word before).
        const Word endStarts = cr | (lf & ~crBeforeEach);
        const std::size_t first = endStarts != 0 ? ByteWords::FirstFlagged(endStarts) : ByteWords::Bytes;
        const bool firstLineFromBefore = first < ByteWords::Bytes && (end & ((Word{1} << (8 * first)) - 1)) == 0;
        if (look != 0) {
            const std::size_t k = ByteWords::FirstFlagged(look);
            if (firstLineFromBefore && first <= k) Measure(run, tally, i + first);
            ends.Add(ByteWords::UpTo(end, k));
            lones.Add(ByteWords::UpTo(lone, k));
            tally.lineEnds = ends.Total();
            tally.loneEnds = lones.Total();
            tally.ascii = (high & ByteWords::Highs) == 0;
            return Ended(run, tally, i + k + 1);
        }
        ends.Add(end);
        lones.Add(lone);
        if (firstLineFromBefore) Measure(run, tally, i + first);
        if (end != 0) tally.lineStart = i + ByteWords::LastFlagged(end) + 1;
        crBefore = cr >> 56;
    }
    tally.lineEnds = ends.Total();
    tally.loneEnds = lones.Total();
    tally.ascii = (high & ByteWords::Highs) == 0;
    return FinishByBytes(text, i, run, tally);
}

void AppendWithCrLfEnds(std::string& out, std::string_view text, const PlainLines& plain,
                        const std::function<void(std::size_t copied)>& copied) {
    // The lines before the first lone end are copied as they stand.
    constexpr std::size_t pieceBytes = 1 << 20;
    for (std::size_t from = 0; from < plain.firstLone; from += pieceBytes) {
        const std::size_t length = std::min(pieceBytes, plain.firstLone - from);
        out.append(text.data() + from, length);
        if (copied) copied(from + length);
    }
    const std::string_view run = text.substr(plain.firstLone, plain.bytes - plain.firstLone);
    const std::size_t loneEnds = plain.loneEnds;
    if (run.empty()) return;
    // Block by block, so that the room made for a block is still in the cache when it is
    // written. The run ends with a whole line end, so no LF follows its last byte.
    constexpr std::size_t blockBytes = 32768;
    std::size_t lonesLeft = loneEnds;
    for (std::size_t from = 0; from < run.size(); from += blockBytes) {
        const std::size_t length = std::min(blockBytes, run.size() - from);
        const std::size_t at = out.size();
        out.resize(at + length + std::min(length, lonesLeft));
        const char before = from == 0 ? '\0' : run[from - 1];  // the first byte is a lone end
        const char after = from + length < run.size() ? run[from + length] : '\0';
        const std::size_t written = CrLfEnds::Copy(run.data() + from, length, before, after, out.data() + at);
        lonesLeft -= written - length;
        out.resize(at + written);
        if (copied) copied(plain.firstLone + from + length);
    }
}

}  // namespace Utilities
