/*
 * Moves the default design parameters and the bolt, cable and stand-support catalogues between
 * memory and three sections of an INI settings file. Key tables pair each key name with a
 * DesignDefaults member or a catalogue array, so one loop reads or writes a whole section.
 * LoadDesignDefaults and SaveDesignDefaults choose the section by number. Within a list section
 * the last index is always handled before the entries, because it decides how many numbered entry
 * keys are read or written. The file-level save reads the file once, applies the chosen sections
 * to that in-memory copy and writes it back only when a line changed.
 */
#include "settings/DesignDefaultsIni.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

#include "text/NumberText.h"

namespace {

// Section names as written into the file; look-ups in IniFile match them regardless of letter
// case.
constexpr std::string_view ParmsSection = "DELKDefaults";
constexpr std::string_view ListsSection = "DELKBoltParams";
constexpr std::string_view SupportsSection = "DELKStandSupportParams";

// One [DELKDefaults] key and the DesignDefaults member it maps to; the alternative held by the
// variant decides whether the value is read as a 16-bit integer or a float, and which WriteINI
// overload writes it.
struct ParmKey {
    std::string_view name;
    std::variant<int16_t DesignDefaults::*, float DesignDefaults::*> member;
};

// [DELKDefaults] in the order written and read.
const ParmKey ParmKeys[] = {
    {"DefaultCMRR", &DesignDefaults::DefaultCMRR},
    {"DefaultMETDepthofCover", &DesignDefaults::DefaultMETDepthofCover},
    {"DefaultENGDepthofCover", &DesignDefaults::DefaultENGDepthofCover},
    {"DefaultMETUnitWeight", &DesignDefaults::DefaultMETUnitWeight},
    {"DefaultENGUnitWeight", &DesignDefaults::DefaultENGUnitWeight},
    {"DefaultStabilityFactor", &DesignDefaults::DefaultStabilityFactor},
    {"DefaultMETActualBoltLength", &DesignDefaults::DefaultMETActualBoltLength},
    {"DefaultENGActualBoltLength", &DesignDefaults::DefaultENGActualBoltLength},
    {"DefaultMETboltDiameter", &DesignDefaults::DefaultMETboltDiameter},
    {"DefaultENGboltDiameter", &DesignDefaults::DefaultENGboltDiameter},
    {"DefaultMETBoltGrade", &DesignDefaults::DefaultMETBoltGrade},
    {"DefaultENGBoltGrade", &DesignDefaults::DefaultENGBoltGrade},
    {"DefaultMETBoltUTS", &DesignDefaults::DefaultMETBoltUTS},
    {"DefaultENGBoltUTS", &DesignDefaults::DefaultENGBoltUTS},
    {"DefaultNumberBoltsPerRow", &DesignDefaults::DefaultNumberBoltsPerRow},
    {"DefaultMETrowSpacing", &DesignDefaults::DefaultMETrowSpacing},
    {"DefaultENGrowSpacing", &DesignDefaults::DefaultENGrowSpacing},
    {"DefaultMETActualInterSpan", &DesignDefaults::DefaultMETActualInterSpan},
    {"DefaultENGActualInterSpan", &DesignDefaults::DefaultENGActualInterSpan},
    {"DefaultMETEntryWidth", &DesignDefaults::DefaultMETEntryWidth},
    {"DefaultENGEntryWidth", &DesignDefaults::DefaultENGEntryWidth},
};

// One catalogue list: its key prefix, its entries and room, and its last index.
template <class Float, class Index>
struct ListRef {
    // Key stem; the entry number's text is appended to it to name each entry key.
    std::string_view prefix;
    Float* entries;
    // Number of entries the array holds, taken from the array's own size.
    int capacity;
    // Points into the catalogue; several lists can share one index (the cable lists of one unit
    // system do).
    Index* lastIndex;
};

// Picks const entry and index pointers when the catalogue is const, so the same list builders
// serve the save path (const Catalogues) and the load path.
template <class C>
using ListOf = ListRef<std::conditional_t<std::is_const_v<C>, const float, float>,
                       std::conditional_t<std::is_const_v<C>, const int16_t, int16_t>>;

// Works for any array with data() and size(); the index type is deduced, so its const-ness follows
// the catalogue passed in.
template <class C, class Array>
ListOf<C> Ref(std::string_view prefix, Array& entries, auto& lastIndex) {
    return {prefix, entries.data(), static_cast<int>(entries.size()), &lastIndex};
}

// Bolt lists in the order their entries are written.
template <class C>
std::array<ListOf<C>, 8> BoltLists(C& c) {
    // BoltIndexKeys and BoltReadOrder name lists by their position in this array, so adding or
    // moving a list here changes what those positions mean. SaveLists writes entries in this
    // order.
    return {Ref<C>("DefaultBoltGradeArrayENG", c.BoltGradeENG, c.BoltGradeIndexENG),
            Ref<C>("DefaultBoltUTSArrayENG", c.BoltUTSENG, c.BoltUTSIndexENG),
            Ref<C>("DefaultBoltDiamArrayENG", c.BoltDiamENG, c.BoltDiamIndexENG),
            Ref<C>("DefaultBoltGradeArrayMET", c.BoltGradeMET, c.BoltGradeIndexMET),
            Ref<C>("DefaultBoltUTSArrayMET", c.BoltUTSMET, c.BoltUTSIndexMET),
            Ref<C>("DefaultBoltUTSArrayMETAUS", c.BoltUTSMETAUS, c.BoltUTSIndexMETAUS),
            Ref<C>("DefaultBoltDiamArrayMET", c.BoltDiamMET, c.BoltDiamIndexMET),
            Ref<C>("DefaultBoltDiamArrayMETAUS", c.BoltDiamMETAUS, c.BoltDiamIndexMETAUS)};
}

// The last-index keys of the bolt lists, in the order written and read, as positions in
// BoltLists; and the order in which the lists' entries are read.
constexpr std::array<std::pair<std::string_view, int>, 8> BoltIndexKeys = {{
    {"DefaultBoltGradeIndexENG", 0},
    {"DefaultBoltUTSIndexENG", 1},
    {"DefaultBoltDiamIndexENG", 2},
    {"DefaultBoltGradeIndexMET", 3},
    {"DefaultBoltUTSIndexMET", 4},
    {"DefaultBoltDiamIndexMET", 6},
    {"DefaultBoltUTSIndexMETAUS", 5},
    {"DefaultBoltDiamIndexMETAUS", 7},
}};
// Each position 0..7 appears once, so every bolt list is read. The order differs from the write
// order, with list 5 (the METAUS UTS list) read last; each list fills only its own array, so the
// order does not change the values read.
constexpr std::array<int, 8> BoltReadOrder = {0, 1, 2, 3, 4, 6, 7, 5};

// Cable lists, English then metric; the three lists of one unit system share a last index.
template <class C>
std::array<ListOf<C>, 6> CableLists(C& c) {
    // A list's entry count comes from its last index, so the shared index sets the count for all
    // three lists of a unit system: CableIndexENG 4 reads entries 0..4 of the English cap, UTS and
    // diameter lists.
    return {Ref<C>("DefaultCableCapArrayENG", c.CableCapENG, c.CableIndexENG),
            Ref<C>("DefaultCableUTSArrayENG", c.CableUTSENG, c.CableIndexENG),
            Ref<C>("DefaultCableDiamArrayENG", c.CableDiamENG, c.CableIndexENG),
            Ref<C>("DefaultCableCapArrayMET", c.CableCapMET, c.CableIndexMET),
            Ref<C>("DefaultCableUTSArrayMET", c.CableUTSMET, c.CableIndexMET),
            Ref<C>("DefaultCableDiamArrayMET", c.CableDiamMET, c.CableIndexMET)};
}

std::string Numbered(std::string_view prefix, int i) { return std::string(prefix) + NumberText::IntText(i); }

// A key whose text ToFloat cannot turn into a value reads as 0.
float ReadFloat(const UtilINI::IniFile& ini, std::string_view section, std::string_view key) {
    return NumberText::ToFloat(NumberText::Val(Utilities::ReadINI(ini, section, key))).value_or(0.0f);
}

// A last index, nearest whole number, held to -1 (empty) .. Capacity - 1, so that no reader
// walks past a list whatever the file holds.
int16_t ReadLastIndex(const UtilINI::IniFile& ini, std::string_view section, std::string_view key, int capacity) {
    // Half-even rounding: 2.5 becomes 2 and 3.5 becomes 4.
    const double v = NumberText::RoundHalfEven(NumberText::Val(Utilities::ReadINI(ini, section, key)));
    // With a capacity of 10, a file value of 25 is held to 9 and -7 to -1.
    return static_cast<int16_t>(std::clamp(v, -1.0, static_cast<double>(capacity - 1)));
}

// Entries 0 .. last index of a list, never past its room.
int UsedCount(int16_t lastIndex, int capacity) { return DELK::LastUsableIndex(lastIndex, capacity) + 1; }

template <class Ref>
void ReadEntries(const UtilINI::IniFile& ini, const Ref& list) {
    // Only entries 0 .. count - 1 are read; a last index of -1 reads nothing, and entries past the
    // count keep what they held.
    for (int i = 0; i < UsedCount(*list.lastIndex, list.capacity); ++i)
        list.entries[i] = ReadFloat(ini, ListsSection, Numbered(list.prefix, i));
}

template <class Ref>
void WriteEntries(UtilINI::IniFile& ini, const Ref& list) {
    // Entry keys past the last index that are already in the file are neither removed nor changed.
    for (int i = 0; i < UsedCount(*list.lastIndex, list.capacity); ++i)
        Utilities::WriteINI(ini, ListsSection, Numbered(list.prefix, i), list.entries[i]);
}

// Integer members go through ReadINIInteger and float members through ReadFloat, both from
// [DELKDefaults] in table order.
void LoadParms(const UtilINI::IniFile& ini, DesignDefaults& d) {
    for (const auto& k : ParmKeys) {
        // get_if yields a pointer only when this key maps to an int16_t member; otherwise the
        // variant holds the float member pointer.
        if (auto m = std::get_if<int16_t DesignDefaults::*>(&k.member)) {
            d.**m = Utilities::ReadINIInteger(ini, ParmsSection, k.name);
        } else {
            d.*std::get<float DesignDefaults::*>(k.member) = ReadFloat(ini, ParmsSection, k.name);
        }
    }
    // CMRR is held to 0..100: a file value of 150 or -5 becomes 0, the lower bound, while 55 stays
    // 55.
    double cmrr = d.DefaultCMRR;
    d.DefaultCMRR = Utilities::ResetIfOutOfRange(cmrr, 0, 100);
}

// std::visit calls the lambda with whichever member pointer the variant holds, so d.*member has
// that member's type and selects the matching WriteINI overload.
void SaveParms(UtilINI::IniFile& ini, const DesignDefaults& d) {
    for (const auto& k : ParmKeys)
        std::visit([&](auto member) { Utilities::WriteINI(ini, ParmsSection, k.name, d.*member); }, k.member);
}

// All bolt last indexes are read before any entries, since ReadEntries takes its count from them.
void LoadLists(const UtilINI::IniFile& ini, Catalogues& c) {
    const auto bolts = BoltLists(c);
    // Each pair gives the key name and the list's position in BoltLists.
    for (const auto& [key, list] : BoltIndexKeys)
        *bolts[list].lastIndex = ReadLastIndex(ini, ListsSection, key, bolts[list].capacity);
    for (int list : BoltReadOrder) ReadEntries(ini, bolts[list]);

    // Both cable indexes are held to Catalogues::ListCapacity rather than to one array's size.
    c.CableIndexENG = ReadLastIndex(ini, ListsSection, "DefaultCableIndexENG", Catalogues::ListCapacity);
    c.CableIndexMET = ReadLastIndex(ini, ListsSection, "DefaultCableIndexMET", Catalogues::ListCapacity);
    for (const auto& list : CableLists(c)) ReadEntries(ini, list);
}

// Write places a new key after the section's last key, so in a file that lacks these keys they
// appear in the order written here: bolt indexes, bolt entries, cable indexes, cable entries.
void SaveLists(UtilINI::IniFile& ini, const Catalogues& c) {
    const auto bolts = BoltLists(c);
    for (const auto& [key, list] : BoltIndexKeys) Utilities::WriteINI(ini, ListsSection, key, *bolts[list].lastIndex);
    for (const auto& list : bolts) WriteEntries(ini, list);

    Utilities::WriteINI(ini, ListsSection, "DefaultCableIndexENG", c.CableIndexENG);
    Utilities::WriteINI(ini, ListsSection, "DefaultCableIndexMET", c.CableIndexMET);
    // Each cable index is written once, while its three lists each write their entries.
    for (const auto& list : CableLists(c)) WriteEntries(ini, list);
}

// The key is the stem, the entry number, an underscore and the column number.
std::string CapKey(int i, int column) {
    return Numbered("DefaultStandSupportCap", i) + "_" + NumberText::IntText(column);
}

// Reads the last index first, then every support type, then column 0 of every capacity, then
// column 1.
void LoadSupports(const UtilINI::IniFile& ini, Catalogues& c) {
    c.StandSupportIndex =
        ReadLastIndex(ini, SupportsSection, "DefaultStandSupportIndex", Catalogues::StandSupportCapacity);
    const int count = UsedCount(c.StandSupportIndex, Catalogues::StandSupportCapacity);
    // Types are kept as raw text; a missing key reads as an empty string.
    for (int i = 0; i < count; ++i)
        c.StandSupportType[static_cast<std::size_t>(i)] =
            Utilities::ReadINI(ini, SupportsSection, Numbered("DefaultStandSupportType", i));
    for (int column = 0; column < 2; ++column)
        for (int i = 0; i < count; ++i)
            c.StandSupportCap[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)] =
                ReadFloat(ini, SupportsSection, CapKey(i, column));
}

// Writes in the same order as LoadSupports reads: index, types, capacity column 0, then column 1.
void SaveSupports(UtilINI::IniFile& ini, const Catalogues& c) {
    Utilities::WriteINI(ini, SupportsSection, "DefaultStandSupportIndex", c.StandSupportIndex);
    const int count = UsedCount(c.StandSupportIndex, Catalogues::StandSupportCapacity);
    for (int i = 0; i < count; ++i)
        Utilities::WriteINI(ini, SupportsSection, Numbered("DefaultStandSupportType", i),
                            c.StandSupportType[static_cast<std::size_t>(i)]);
    for (int column = 0; column < 2; ++column)
        for (int i = 0; i < count; ++i)
            Utilities::WriteINI(ini, SupportsSection, CapKey(i, column),
                                c.StandSupportCap[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)]);
}

}  // namespace

namespace VORNUtils {

// Numbers other than the three section values leave both d and c untouched.
void LoadDesignDefaults(int16_t which, const UtilINI::IniFile& ini, DesignDefaults& d, Catalogues& c) {
    switch (which) {
        case DesignDefaultsParms: LoadParms(ini, d); break;
        case DesignDefaultsBoltLists: LoadLists(ini, c); break;
        case DesignDefaultsSupports: LoadSupports(ini, c); break;
        default: break;
    }
}

// Only the chosen section's keys are written; other sections of the file keep their lines.
void SaveDesignDefaults(int16_t which, UtilINI::IniFile& ini, const DesignDefaults& d, const Catalogues& c) {
    switch (which) {
        case DesignDefaultsParms: SaveParms(ini, d); break;
        case DesignDefaultsBoltLists: SaveLists(ini, c); break;
        case DesignDefaultsSupports: SaveSupports(ini, c); break;
        default: break;
    }
}

UtilINI::IniFileResult SaveDesignDefaults(std::initializer_list<int16_t> which, const std::string& iniPath,
                                          const DesignDefaults& d, const Catalogues& c) {
    UtilINI::IniFile ini;
    // A missing file loads as an empty IniFile with existed false and is not treated as a read
    // failure, so the sections are written into a new file.
    auto result = UtilINI::LoadIniFile(iniPath, ini);
    if (!result.ok) return result;  // never overwrite a file we could not read
    // Sections are applied in the order given; naming one twice rewrites the same values, which
    // Write leaves as unchanged lines.
    for (int16_t section : which) SaveDesignDefaults(section, ini, d, c);
    // When no line changed, nothing is written and the load result is returned.
    if (!ini.Modified()) return result;
    // SaveIniFile refuses paths held unchanged and otherwise writes the whole text.
    return UtilINI::SaveIniFile(iniPath, ini);
}

}  // namespace VORNUtils
