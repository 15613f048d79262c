// The settings dialog's model: loading, the path and extension rules, storing.
#include <gtest/gtest.h>

#include "settings/SettingsForm.h"

using namespace SettingsDialog;

TEST(SettingsForm, LoadThenStoreKeepsEverySetting) {
    Settings s;
    s.DefaultUnits = 1;
    s.DisplayHistoryWin = 1;
    s.MaxDisplaySize = 8000;
    s.ShowDisclaim = 0;
    s.DataPath = "/data/";
    s.FileExtension = "QIL";
    s.ExternalEditor = "/usr/bin/gedit";
    SettingsForm f = LoadSettingsForm(s);
    EXPECT_EQ(f.MaxDisplaySize, "8000");
    Settings back;
    // back starts with MaxDisplaySize 1, so the 8000 checked below can only have come from the
    // form's text.
    back.MaxDisplaySize = 1;
    StoreSettingsForm(f, back);
    EXPECT_EQ(back.DefaultUnits, 1);
    EXPECT_EQ(back.DisplayHistoryWin, 1);
    EXPECT_EQ(back.MaxDisplaySize, 8000);
    EXPECT_EQ(back.ShowDisclaim, 0);
    EXPECT_EQ(back.KeepFileNames, s.KeepFileNames);
    EXPECT_EQ(back.CopyExampleFiles, s.CopyExampleFiles);
    EXPECT_EQ(back.DataPath, "/data/");
    EXPECT_EQ(back.ExternalEditor, "/usr/bin/gedit");
}

TEST(SettingsForm, DataPathGetsItsFinalSeparator) {
    const struct {
        const char* typed;
        const char* checked;
    } cases[] = {{"/home/u/Data", "/home/u/Data/"}, {"  /home/u/Data/ ", "/home/u/Data/"}, {"", "/"}, {"   ", "/"}};
    for (const auto& c : cases) EXPECT_EQ(DataPathWithSeparator(c.typed), c.checked) << c.typed;
}

TEST(SettingsForm, ExtensionCharacters) {
    const struct {
        const char* typed;
        bool valid;
    } cases[] = {{"QIL", true}, {"Q1", true}, {"", true}, {"  ", true}, {"QI ", true}, {" QI", false},
                 {"Q-L", false}, {"qil", false}, {"Q L", false}, {"Q.", false}};
    for (const auto& c : cases) EXPECT_EQ(ExtensionIsValid(c.typed), c.valid) << c.typed;
}

TEST(SettingsForm, ExtensionIsStoredWithoutTrailingBlanks) {
    SettingsForm f;
    // A trailing blank passes ExtensionIsValid, so storing must cut it off before it reaches the
    // settings.
    f.FileExtension = "QI ";
    Settings s;
    StoreSettingsForm(f, s);
    EXPECT_EQ(s.FileExtension, "QI");
}

TEST(SettingsForm, HistorySizeText) {
    // Blanks around the number are allowed, and a fraction is rounded to a whole number.
    EXPECT_EQ(HistorySizeOf("4096"), 4096);
    EXPECT_EQ(HistorySizeOf(" 16384 "), 16384);
    EXPECT_EQ(HistorySizeOf("5000.5"), 5000);  // halves to even
    EXPECT_EQ(HistorySizeOf("5001.5"), 5002);
}
