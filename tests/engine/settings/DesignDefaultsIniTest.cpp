/*
 * Checks that design defaults and catalogue lists move between memory and INI text through
 * VORNUtils::SaveDesignDefaults and LoadDesignDefaults, each call handling the one section chosen
 * by DesignDefaultsParms, DesignDefaultsBoltLists or DesignDefaultsSupports. Expected text is
 * built by ListLines and NewFileDesignSections, and Written saves the chosen sections, in the
 * order given, into one fresh IniFile. Whole texts are compared byte for byte, so key order and
 * line ends matter. The tests then cover round trips, number parsing, list index limits, missing
 * data, unknown section numbers and the save to a file on disk.
 */
#include "settings/DesignDefaultsIni.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "SampleProjects.h"
#include "TestFiles.h"

namespace fs = std::filesystem;
using UtilINI::IniFile;

namespace {

using SampleProjects::BuiltInCatalogues;

// "Prefix0=v0\r\nPrefix1=v1\r\n..."
std::string ListLines(const std::string& prefix, const std::vector<std::string>& values) {
    // Keys are numbered from 0 in list order, and an empty list adds nothing; for example prefix A
    // with {x, y} gives A0=x then A1=y, each ended by CRLF.
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) out += prefix + std::to_string(i) + "=" + values[i] + "\r\n";
    return out;
}

// What a new settings file holds of the design defaults and the bolt and cable lists.
std::string NewFileDesignSections() {
    // Each list holds one entry more than the index stored before it, e.g.
    // DefaultBoltDiamIndexENG=4 with five diameters, since entries 0 through the index are
    // written. One blank line separates the two sections.
    return "[DELKDefaults]\r\n"
           "DefaultCMRR=45\r\n"
           "DefaultMETDepthofCover=150\r\n"
           "DefaultENGDepthofCover=400\r\n"
           "DefaultMETUnitWeight=25\r\n"
           "DefaultENGUnitWeight=162\r\n"
           "DefaultStabilityFactor=1\r\n"
           "DefaultMETActualBoltLength=2\r\n"
           "DefaultENGActualBoltLength=6\r\n"
           "DefaultMETboltDiameter=20\r\n"
           "DefaultENGboltDiameter=0.75\r\n"
           "DefaultMETBoltGrade=520\r\n"
           "DefaultENGBoltGrade=75\r\n"
           "DefaultMETBoltUTS=690\r\n"
           "DefaultENGBoltUTS=100\r\n"
           "DefaultNumberBoltsPerRow=4\r\n"
           "DefaultMETrowSpacing=1.2\r\n"
           "DefaultENGrowSpacing=4\r\n"
           "DefaultMETActualInterSpan=20\r\n"
           "DefaultENGActualInterSpan=60\r\n"
           "DefaultMETEntryWidth=6.2\r\n"
           "DefaultENGEntryWidth=20\r\n"
           "\r\n"
           "[DELKBoltParams]\r\n"
           "DefaultBoltGradeIndexENG=5\r\n"
           "DefaultBoltUTSIndexENG=5\r\n"
           "DefaultBoltDiamIndexENG=4\r\n"
           "DefaultBoltGradeIndexMET=5\r\n"
           "DefaultBoltUTSIndexMET=5\r\n"
           "DefaultBoltDiamIndexMET=4\r\n"
           "DefaultBoltUTSIndexMETAUS=1\r\n"
           "DefaultBoltDiamIndexMETAUS=1\r\n" +
           ListLines("DefaultBoltGradeArrayENG", {"40", "55", "60", "75", "90", "100"}) +
           ListLines("DefaultBoltUTSArrayENG", {"70", "85", "90", "100", "116", "125"}) +
           ListLines("DefaultBoltDiamArrayENG", {"0.625", "0.75", "0.875", "0.688", "0.804"}) +
           ListLines("DefaultBoltGradeArrayMET", {"280", "390", "420", "520", "620", "690"}) +
           ListLines("DefaultBoltUTSArrayMET", {"480", "590", "620", "690", "800", "860"}) +
           ListLines("DefaultBoltUTSArrayMETAUS", {"840", "440"}) +
           ListLines("DefaultBoltDiamArrayMET", {"15.88", "19", "22.22", "17.48", "20.42"}) +
           ListLines("DefaultBoltDiamArrayMETAUS", {"21.7", "21.7"}) +
           "DefaultCableIndexENG=1\r\n"
           "DefaultCableIndexMET=5\r\n" +
           ListLines("DefaultCableCapArrayENG", {"26.4", "35.7"}) +
           ListLines("DefaultCableUTSArrayENG", {"26.4", "35.7"}) +
           ListLines("DefaultCableDiamArrayENG", {"0.6", "0.7"}) +
           ListLines("DefaultCableCapArrayMET", {"235", "590", "620", "635", "880", "970"}) +
           ListLines("DefaultCableUTSArrayMET", {"0", "0", "0", "0", "0", "0"}) +
           ListLines("DefaultCableDiamArrayMET", {"15.2", "21.8", "31", "28", "31", "28.6"});
}

IniFile Written(const DesignDefaults& d, const Catalogues& c, std::initializer_list<int16_t> which) {
    // Each call adds its section after what is already there, so the order of which is the order
    // in the text.
    IniFile ini;
    for (int16_t w : which) VORNUtils::SaveDesignDefaults(w, ini, d, c);
    return ini;
}

}  // namespace

TEST(DesignDefaultsIni, NewFileHoldsTheBuiltInValuesInOrder) {
    // A default-built DesignDefaults plus the built-in catalogues must give exactly the new-file
    // text, so the default member values are the ones listed there (CMRR 45 and so on).
    const auto ini = Written(DesignDefaults{}, BuiltInCatalogues(), {DesignDefaultsParms, DesignDefaultsBoltLists});
    EXPECT_EQ(ini.Text(), NewFileDesignSections());
}

TEST(DesignDefaultsIni, EverySectionRoundTrips) {
    DesignDefaults d;
    d.DefaultCMRR = 62;
    d.DefaultENGboltDiameter = 0.875f;
    d.DefaultMETrowSpacing = 1.35f;
    d.DefaultNumberBoltsPerRow = 6;
    Catalogues c = BuiltInCatalogues();
    // Index 9 reaches past the six built-in grades, so entry 9 is saved only because the index now
    // covers it.
    c.BoltGradeIndexENG = 9;
    c.BoltGradeENG[9] = 123.45f;
    c.BoltDiamIndexMETAUS = 0;
    // An index of -1 leaves the list with no entries written, and it must come back as -1, not 0.
    c.CableIndexMET = -1;
    c.CableUTSENG[1] = 41.2f;
    // The comma, quote and equals sign must survive as part of one value.
    c.StandSupportType[2] = "Edited crib, 6' = high";
    c.StandSupportCap[2] = {57.5f, 511.6f};
    // Raising the index to 20 makes entry 20 part of what is saved.
    c.StandSupportIndex = 20;
    c.StandSupportType[20] = "Last support";

    const auto text = Written(d, c, {DesignDefaultsParms, DesignDefaultsBoltLists, DesignDefaultsSupports}).Text();
    const auto ini = IniFile::FromText(text);
    // Loading into fresh structs means any field the save skipped or the load missed fails the
    // comparison below.
    DesignDefaults dBack{};
    Catalogues cBack{};
    for (int16_t w : {DesignDefaultsParms, DesignDefaultsBoltLists, DesignDefaultsSupports})
        VORNUtils::LoadDesignDefaults(w, ini, dBack, cBack);
    EXPECT_EQ(dBack, d);
    EXPECT_EQ(cBack.BoltGradeENG[9], 123.45f);
    EXPECT_EQ(cBack.CableUTSENG[1], 41.2f);
    EXPECT_EQ(cBack.CableIndexMET, -1);
    EXPECT_EQ(cBack.StandSupportType[2], "Edited crib, 6' = high");
    EXPECT_EQ(cBack.StandSupportCap[2][1], 511.6f);
    EXPECT_EQ(cBack.StandSupportType[20], "Last support");
    // Saving what was read must give the same bytes again, so nothing is lost or reordered in the
    // round trip.
    EXPECT_EQ(Written(dBack, cBack, {DesignDefaultsParms, DesignDefaultsBoltLists, DesignDefaultsSupports}).Text(),
              text);
}

TEST(DesignDefaultsIni, StandingSupportSectionLayout) {
    Catalogues c = BuiltInCatalogues();
    // With index 1 only the first two supports are written. Capacities are keyed
    // Cap{support}_{column} and go column by column: column 0 of both supports, then column 1.
    c.StandSupportIndex = 1;
    const auto ini = Written(DesignDefaults{}, c, {DesignDefaultsSupports});
    EXPECT_EQ(ini.Text(),
              "[DELKStandSupportParams]\r\n"
              "DefaultStandSupportIndex=1\r\n"
              "DefaultStandSupportType0=4-point Hardwood Crib (8in x 8in timbers, 5' height)\r\n"
              "DefaultStandSupportType1=4-point Hardwood Crib (8in x 8in timbers, 7' height)\r\n"
              "DefaultStandSupportCap0_0=90\r\n"
              "DefaultStandSupportCap1_0=74\r\n"
              "DefaultStandSupportCap0_1=800\r\n"
              "DefaultStandSupportCap1_1=658\r\n");
}

TEST(DesignDefaultsIni, DefaultsReadingRules) {
    // Each value is read three ways. CMRR keeps 100 but turns 150 and -5 into 0, so it is held to
    // a range whose out-of-range reading is the lower bound. Bolts per row keeps 150 and -5 but
    // not 99999, which int16_t cannot hold. Both read only a leading number and round halves to
    // even (36.5 to 36, 37.5 to 38). The float depth keeps fractions, while 1e39, beyond float
    // range, reads as 0.
    const struct {
        const char* value;
        int16_t cmrr;
        int16_t boltsPerRow;
        float depth;
    } cases[] = {
        {"150", 0, 150, 150},      {"-5", 0, -5, -5},        {"100", 100, 100, 100},   {"37.5", 38, 38, 37.5f},
        {"36.5", 36, 36, 36.5f},   {"4.5", 4, 4, 4.5f},      {"5.5", 6, 6, 5.5f},      {"12abc", 12, 12, 12},
        {"abc", 0, 0, 0},          {"", 0, 0, 0},            {"99999", 0, 0, 99999},   {"1e39", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string v = c.value;
        const auto ini = IniFile::FromText("[DELKDefaults]\nDefaultCMRR=" + v + "\nDefaultNumberBoltsPerRow=" + v +
                                           "\nDefaultENGDepthofCover=" + v + "\n");
        DesignDefaults d;
        Catalogues cat;
        VORNUtils::LoadDesignDefaults(DesignDefaultsParms, ini, d, cat);
        EXPECT_EQ(d.DefaultCMRR, c.cmrr) << v;
        EXPECT_EQ(d.DefaultNumberBoltsPerRow, c.boltsPerRow) << v;
        EXPECT_EQ(d.DefaultENGDepthofCover, c.depth) << v;
        EXPECT_EQ(d.DefaultMETDepthofCover, 0) << v;  // a missing key reads as 0
    }
}

TEST(DesignDefaultsIni, LastIndexesStayInsideTheLists) {
    const struct {
        // With -1 nothing is read, so entry 0 keeps the built-in 40 and entry 9 stays 0. Lower
        // values such as -7 read as -1. Index 2 reads entries 0 to 2 from the file. 4.5 rounds to
        // 4. Anything above 9 stops at 9, the last slot, so entry 9 reads 10 and keys 10 to 12 are
        // ignored. abc reads as index 0, one entry.
        const char* value;
        int16_t index;
        float entry0;
        float entry9;
    } cases[] = {
        {"-1", -1, 40, 0},     // empty list: entries left untouched
        {"-7", -1, 40, 0},
        {"2", 2, 1, 0},
        {"4.5", 4, 1, 0},
        {"99", 9, 1, 10},      // held to the list's room
        {"99999999", 9, 1, 10},
        {"abc", 0, 1, 0},
    };
    for (const auto& c : cases) {
        std::string file = "[DELKBoltParams]\nDefaultBoltGradeIndexENG=" + std::string(c.value) + "\n";
        // Thirteen entries valued i + 1, more than the list can take.
        for (int i = 0; i <= 12; ++i) file += "DefaultBoltGradeArrayENG" + std::to_string(i) + "=" + std::to_string(i + 1) + "\n";
        Catalogues cat = BuiltInCatalogues();
        DesignDefaults d;
        VORNUtils::LoadDesignDefaults(DesignDefaultsBoltLists, IniFile::FromText(file), d, cat);
        EXPECT_EQ(cat.BoltGradeIndexENG, c.index) << c.value;
        EXPECT_EQ(cat.BoltGradeENG[0], c.entry0) << c.value;
        EXPECT_EQ(cat.BoltGradeENG[9], c.entry9) << c.value;
        // Writing an odd list never reaches past it either.
        const auto written = Written(d, cat, {DesignDefaultsBoltLists});
        EXPECT_FALSE(written.Value("DELKBoltParams", "DefaultBoltGradeArrayENG10")) << c.value;
        // Entry 0 is written only when the index is at least 0.
        EXPECT_EQ(written.Value("DELKBoltParams", "DefaultBoltGradeArrayENG0").has_value(), c.index >= 0) << c.value;
    }
}

TEST(DesignDefaultsIni, MissingSectionsReadAsZero) {
    DesignDefaults d;
    Catalogues c = BuiltInCatalogues();
    const IniFile empty;
    // With nothing in the INI every number and every list index reads as 0.
    VORNUtils::LoadDesignDefaults(DesignDefaultsParms, empty, d, c);
    VORNUtils::LoadDesignDefaults(DesignDefaultsBoltLists, empty, d, c);
    EXPECT_EQ(d.DefaultCMRR, 0);
    EXPECT_EQ(d.DefaultENGEntryWidth, 0);
    // Each list keeps a single entry, 0; the entries behind it stay in memory.
    EXPECT_EQ(c.BoltDiamIndexMET, 0);
    EXPECT_EQ(c.BoltDiamMET[0], 0);
    EXPECT_EQ(c.BoltDiamMET[1], 19);
    EXPECT_EQ(c.CableIndexENG, 0);
    EXPECT_EQ(c.CableCapENG[0], 0);
    // Other section numbers read and write nothing.
    VORNUtils::LoadDesignDefaults(13, IniFile::FromText(NewFileDesignSections()), d, c);
    EXPECT_EQ(d.DefaultCMRR, 0);
    IniFile ini;
    VORNUtils::SaveDesignDefaults(9, ini, d, c);
    EXPECT_TRUE(ini.Empty());
}

TEST(DesignDefaultsIni, FileSaveWritesAllSectionsOnce) {
    // The saved file keeps its existing Version section and gets the design sections after one
    // blank line, as a fresh IniFile would.
    const TestFiles::ScratchFolder folder("designini");
    const fs::path& dir = folder.path;
    const std::string path = (dir / "DELK.INI").string();
    TestFiles::WriteBytes(path, "[Version]\r\nINIFileVersion=201030\r\n");
    const auto c = BuiltInCatalogues();
    // The empty braces give a default DesignDefaults, the same as in the new-file test.
    ASSERT_TRUE(VORNUtils::SaveDesignDefaults({DesignDefaultsParms, DesignDefaultsBoltLists}, path, {}, c).ok);
    EXPECT_EQ(TestFiles::ReadBytes(path),
              "[Version]\r\nINIFileVersion=201030\r\n\r\n" + NewFileDesignSections());
    // A folder path cannot be saved to, and ok reports it.
    EXPECT_FALSE(VORNUtils::SaveDesignDefaults({DesignDefaultsParms}, dir.string(), {}, c).ok);
}
