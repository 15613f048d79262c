/*
 * SetMessageTitles fills the range-error, invalid-character and error titles from a dialog number.
 * Dialogs 1, 2 and 7 get their dialog's name as a prefix, while the other numbers tested, 0
 * included, get the bare titles. The plain message title is "Message" from the start, and the
 * other three stay empty until a dialog sets them.
 */
#include <gtest/gtest.h>

#include "messages/MessageTitles.h"

TEST(MessageTitles, EmptyUntilADialogSetsThem) {
    const Utilities::MessageTitles titles;
    EXPECT_EQ(titles.MessageTitle, "Message");
    EXPECT_EQ(titles.RangeErrorTitle, "");
    EXPECT_EQ(titles.InvalidCharTitle, "");
    EXPECT_EQ(titles.ErrorTitle, "");
}

TEST(MessageTitles, EachDialogNumberGivesItsPrefix) {
    struct Case {
        int16_t formNo;
        const char* range;
        const char* invalid;
        const char* error;
    };
    const Case cases[] = {
        {1, "Project Description: Range Error", "Project Description: Invalid Character", "Project Description: Error"},
        {2, "Project Parameters: Range Error", "Project Parameters: Invalid Character", "Project Parameters: Error"},
        {7, "Program Options: Range Error", "Program Options: Invalid Character", "Program Options: Error"},
        {10, "Range Error", "Invalid Character", "Error"},
        {12, "Range Error", "Invalid Character", "Error"},
        {13, "Range Error", "Invalid Character", "Error"},
        {0, "Range Error", "Invalid Character", "Error"},
        {14, "Range Error", "Invalid Character", "Error"},
    };
    // Each case starts from a fresh object whose MessageTitle has been changed, so the check shows
    // that setting the titles also puts "Message" back.
    for (const Case& c : cases) {
        Utilities::MessageTitles titles;
        titles.MessageTitle = "changed";
        Utilities::SetMessageTitles(titles, c.formNo);
        EXPECT_EQ(titles.MessageTitle, "Message") << c.formNo;
        EXPECT_EQ(titles.RangeErrorTitle, c.range) << c.formNo;
        EXPECT_EQ(titles.InvalidCharTitle, c.invalid) << c.formNo;
        EXPECT_EQ(titles.ErrorTitle, c.error) << c.formNo;
    }
}
