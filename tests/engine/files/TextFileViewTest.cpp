// The source-file viewer's reading rules and the copy for the external viewer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TestFiles.h"
#include "files/TextFileView.h"

using namespace TextFileView;

// Each case pairs raw bytes with the verdict LooksLikeText must give: the empty string counts as
// text, tab, form feed and escape sequences do not make a file binary, and a string whose early
// bytes are control characters or NUL is binary.
TEST(TextFileView, TextOrBinary) {
    const struct {
        std::string bytes;
        bool text;
    } cases[] = {
        {"DELK_105\r\nproject\r\n", true},
        {"", true},
        {"tabs\tand\fform feeds\x1b[0m\n", true},
        {std::string("MZ\x90\0\x03", 5), false},
        {"\x01\x02\x03\x04 abc", false},                      // mostly control characters
        {"one control \x01 among many letters....", true},  // one in ten passes
        {"Gr\xc3\xb6\xc3\x9f" "e 25.4 mm", true},               // UTF-8 letters are text
    };
    // The bytes are streamed after a failure so the failing case can be told apart.
    for (const auto& c : cases) EXPECT_EQ(LooksLikeText(c.bytes), c.text) << c.bytes;
}

// A file under the default limit comes back whole and untruncated; an absent path gives Missing,
// while a path that exists but is a folder gives Unreadable.
TEST(TextFileView, ReadsWholeSmallFile) {
    TestFiles::ScratchFolder dir("view");
    TestFiles::WriteBytes(dir.File("a.QIL"), "DELK_105\r\nline 2\r\n");
    const ViewContent view = ReadForViewing(dir.File("a.QIL"));
    EXPECT_EQ(view.status, ViewStatus::Text);
    EXPECT_EQ(view.bytes, "DELK_105\r\nline 2\r\n");
    EXPECT_FALSE(view.truncated);
    EXPECT_EQ(ReadForViewing(dir.File("none.QIL")).status, ViewStatus::Missing);
    EXPECT_EQ(ReadForViewing(dir.path.string()).status, ViewStatus::Unreadable);
}

// A binary verdict leaves the bytes empty, so the viewer has nothing to show but BinaryMessage.
TEST(TextFileView, BinaryFileShowsNothing) {
    TestFiles::ScratchFolder dir("view");
    TestFiles::WriteBytes(dir.File("x.bin"), std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10));
    const ViewContent view = ReadForViewing(dir.File("x.bin"));
    EXPECT_EQ(view.status, ViewStatus::Binary);
    EXPECT_TRUE(view.bytes.empty());
    EXPECT_EQ(BinaryMessage("/d/x.bin"), "The file /d/x.bin is not a text file and cannot be shown.");
}

TEST(TextFileView, LargeFileShowsItsFirstWholeLines) {
    TestFiles::ScratchFolder dir("view");
    std::string bytes;
    for (int i = 0; i < 100; ++i) bytes += "line " + std::to_string(i) + "\r\n";
    TestFiles::WriteBytes(dir.File("big.txt"), bytes);
    const ViewContent view = ReadForViewing(dir.File("big.txt"), 100);
    EXPECT_EQ(view.status, ViewStatus::Text);
    EXPECT_TRUE(view.truncated);
    EXPECT_EQ(view.fileSize, bytes.size());
    ASSERT_LE(view.bytes.size(), 100u);
    EXPECT_EQ(view.bytes, bytes.substr(0, view.bytes.size()));
    EXPECT_TRUE(view.bytes.ends_with("\r\n"));
    // Sizes of a mebibyte or more are shown in MB with one decimal, smaller ones in whole KB:
    // 10000 bytes is 9.77 KB and rounds to 10 KB, and 2048 bytes is 2 KB.
    EXPECT_EQ(TruncatedNote(1024 * 1024, 100ull * 1024 * 1024),
              "This file holds 100.0 MB; the view shows its first 1.0 MB. Use the external viewer to see all of it.");
    EXPECT_EQ(TruncatedNote(2048, 10000), "This file holds 10 KB; the view shows its first 2 KB. Use the external viewer to see all of it.");
}

// 60 two-byte letters make 120 bytes with no line end; a 51-byte limit would split the 26th
// letter, so the view stops at 50 bytes, after 25 whole letters.
TEST(TextFileView, LargeFileWithoutLineEndsIsCutBetweenCharacters) {
    TestFiles::ScratchFolder dir("view");
    std::string bytes;
    for (int i = 0; i < 60; ++i) bytes += "\xc3\xb6";  // two-byte letters, no line end
    TestFiles::WriteBytes(dir.File("long.txt"), bytes);
    const ViewContent view = ReadForViewing(dir.File("long.txt"), 51);
    EXPECT_TRUE(view.truncated);
    EXPECT_EQ(view.bytes.size(), 50u);
}

// LF alone, CR alone and a last line without an end all come out as CRLF, and an empty source
// gives an empty copy.
TEST(TextFileView, CopyWritesEveryLineWithCrLf) {
    TestFiles::ScratchFolder dir("copy");
    const struct {
        std::string source;
        std::string copy;
    } cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\nb", "a\r\nb\r\n"},
        {"a\rb\r\n\r\nc", "a\r\nb\r\n\r\nc\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        TestFiles::WriteBytes(dir.File("src.txt"), c.source);
        // Every case writes to the same copy name, so each case overwrites the previous copy.
        ASSERT_EQ(CopyTextFile(dir.File("src.txt"), dir.File("~tmpbr.tmp")).status, CopyStatus::Copied);
        EXPECT_EQ(TestFiles::ReadBytes(dir.File("~tmpbr.tmp")), c.copy) << c.source;
        EXPECT_EQ(TestFiles::ReadBytes(dir.File("src.txt")), c.source);  // the source is never written
    }
}

// A missing source and a destination folder that does not exist give different statuses, and each
// message puts the path after fixed wording.
TEST(TextFileView, CopyFailures) {
    TestFiles::ScratchFolder dir("copy");
    EXPECT_EQ(CopyTextFile(dir.File("none.txt"), dir.File("t.tmp")).status, CopyStatus::SourceMissing);
    TestFiles::WriteBytes(dir.File("src.txt"), "a\r\n");
    EXPECT_EQ(CopyTextFile(dir.File("src.txt"), dir.File("no/such/folder/t.tmp")).status, CopyStatus::CopyFailed);
    EXPECT_EQ(SourceMissingMessage("/d/a.QIL"), "Requested File not found: /d/a.QIL");
    EXPECT_EQ(CopyFailedMessage("/t/~tmpbr.tmp"), "File I/O problem with TMP file: /t/~tmpbr.tmp");
}

// A FIFO, a device or a folder listed as a source file is refused at once, never waited on or
// read without end; a FIFO in the copy's place is not written to either.
TEST(TextFileView, CopyRefusesWhatIsNotARegularFile) {
    TestFiles::ScratchFolder dir("copy");
    const std::string fifo = dir.File("listed.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& source : {fifo, std::string("/dev/zero"), dir.path.string()}) {
        const auto copied = CopyTextFile(source, dir.File("~tmpbr.tmp"));
        EXPECT_EQ(copied.status, CopyStatus::SourceRefused) << source;
        // The refusal message names the path that was refused.
        EXPECT_NE(copied.message.find(source), std::string::npos) << copied.message;
    }
    TestFiles::WriteBytes(dir.File("src.txt"), "a\r\n");
    EXPECT_EQ(CopyTextFile(dir.File("src.txt"), fifo).status, CopyStatus::CopyFailed);
}
