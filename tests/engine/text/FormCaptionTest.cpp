/*
 * FormCaptionText joins the tag, a colon and the project path, adding * when the project is
 * unsaved. Paths over 50 characters become their first 10 characters, three dots and their last
 * 37, counted in UTF-8 characters so that no character is split.
 */
#include "text/FormCaption.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CaptionCase {
    std::string path;
    bool saved;
    std::string expected;
};

// The fixed prefix is 19 characters, so 27 or 28 filler characters plus the four-character
// extension sit exactly at and one past the limit.
const std::string Path50 = "/home/ann/projects/" + std::string(27, 'x') + ".QIL";  // 50 characters
const std::string Path51 = "/home/ann/projects/" + std::string(28, 'y') + ".QIL";  // 51 characters

}  // namespace

TEST(FormCaption, TagPathAndUnsavedMark) {
    ASSERT_EQ(Path50.size(), 50u);
    ASSERT_EQ(Path51.size(), 51u);
    const CaptionCase cases[] = {
        {"Untitled", true, "DELK: Untitled"},
        {"Untitled", false, "DELK: Untitled*"},
        {Path50, true, "DELK: " + Path50},
        {Path51, true, "DELK: /home/ann/..." + Path51.substr(51 - 37)},
        {Path51, false, "DELK: /home/ann/..." + Path51.substr(51 - 37) + "*"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utilities::FormCaptionText("DELK", c.path, c.saved), c.expected) << c.path;
    }
}

TEST(FormCaption, LongPathsAreCutBetweenCharactersNotBytes) {
    // 60 characters, many of them two bytes long in UTF-8.
    std::string path = "/ü/";
    for (int i = 0; i < 57; ++i) path += (i % 2 ? "ä" : "b");
    const std::string shortened = Utilities::ShortenedProjectPath(path);
    // 10 + 3 + 37 characters.
    std::size_t chars = 0;
    // Each byte that is not a UTF-8 continuation byte (10xxxxxx) starts a new character.
    for (unsigned char ch : shortened) chars += (ch & 0xC0) != 0x80;
    EXPECT_EQ(chars, 50u);
    EXPECT_EQ(shortened.substr(0, 4), "/ü/");
}
