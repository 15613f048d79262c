/*
 * Writes the program's built-in catalogue values into a Catalogues: English and metric bolt and
 * cable lists, the two Australian bolt lists, sixteen standing supports with ton and kN
 * capacities, standard bolt-type texts, and six coalfield regions with their rock types and CMRR
 * texts. Each routine writes from index 0 and sets the last index or row count it fills, so
 * running it again restores its own entries. InitCatalogues calls every routine except
 * InitBoltTypesAUS.
 */
#include "project/Catalogues.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "project/Units.h"

namespace {

// Writes the built-in values from index 0; later entries keep what they hold.
template <std::size_t N>
void Fill(std::array<float, N>& list, std::initializer_list<float> values) {
    std::copy(values.begin(), values.end(), list.begin());
}

// Entry i is the capacity in tons of name i in InitStandSupportNames. Both capacity routines read
// this table, which keeps the kN column tied to the built-in tons.
constexpr std::array<float, 16> BuiltInStandSupportTons{
    90, 74, 51, 42, 94, 92, 132, 22, 66, 55, 100, 72, 135, 202, 95, 525};

// The English and metric bolt-type tables share these descriptions and differ only in the diameter
// and strength texts their callers pass.
constexpr std::array<const char*, 10> BoltTypeDescriptions{
    "#5 smooth - grade 55",        "#5 rebar - grade 60",  "#5 rebar - grade 75",
    "#6 special rebar - grade 75", "#6 rebar - grade 40",  "#6 rebar - grade 60",
    "#6 smooth - grade 75",        "#7 special rebar - grade 75",
    "#7 rebar - grade 40",         "#7 rebar - grade 60"};

void FillBoltTypes(Catalogues::BoltTypeTable& table, const std::array<const char*, 10>& diameters,
                   const std::array<const char*, 10>& strengths) {
    for (std::size_t row = 0; row < BoltTypeDescriptions.size(); ++row)
        table[row] = {BoltTypeDescriptions[row], diameters[row], strengths[row]};
}

struct RockRow {
    const char* name;
    const char* cmrr;
};

// Row r of the region gets the r-th pair. The region must be 0 to 5, and a list may have at most
// eight rows, the RockTable's bounds.
void FillRegion(Catalogues& c, int region, std::initializer_list<RockRow> rows) {
    int row = 0;
    for (const RockRow& r : rows) {
        c.RockTypeName[region][row] = r.name;
        c.RockTypeCMRR[region][row] = r.cmrr;
        ++row;
    }
}

}  // namespace

namespace DELK {

// Readers loop from 0 up to and including the result. A stored 15 with capacity 10 gives 9. A
// stored -3 gives -1, so the loop runs no times.
int LastUsableIndex(int16_t lastIndex, int capacity) {
    return std::clamp<int>(lastIndex, -1, capacity - 1);
}

void InitBoltTablesENG(Catalogues& c) {
    Fill(c.BoltGradeENG, {40, 55, 60, 75, 90, 100});
    Fill(c.BoltUTSENG, {70, 85, 90, 100, 116, 125});
    Fill(c.BoltDiamENG, {0.625f, 0.75f, 0.875f, 0.688f, 0.804f});
    // Each last index is the built-in count minus one: six grades and strengths give 5, and five
    // diameters give 4.
    c.BoltGradeIndexENG = 5;
    c.BoltUTSIndexENG = 5;
    c.BoltDiamIndexENG = 4;
}

void InitBoltTablesMET(Catalogues& c) {
    Fill(c.BoltGradeMET, {280, 390, 420, 520, 620, 690});
    Fill(c.BoltUTSMET, {480, 590, 620, 690, 800, 860});
    Fill(c.BoltDiamMET, {15.88f, 19, 22.22f, 17.48f, 20.42f});
    c.BoltGradeIndexMET = 5;
    c.BoltUTSIndexMET = 5;
    c.BoltDiamIndexMET = 4;
    Fill(c.BoltUTSMETAUS, {840, 440});
    Fill(c.BoltDiamMETAUS, {21.7f, 21.7f});
    c.BoltUTSIndexMETAUS = 1;
    c.BoltDiamIndexMETAUS = 1;
}

void InitCableTablesENG(Catalogues& c) {
    Fill(c.CableCapENG, {26.4f, 35.7f});
    Fill(c.CableUTSENG, {26.4f, 35.7f});
    Fill(c.CableDiamENG, {0.6f, 0.7f});
    c.CableIndexENG = 1;
}

void InitCableTablesMET(Catalogues& c) {
    Fill(c.CableCapMET, {235, 590, 620, 635, 880, 970});
    Fill(c.CableDiamMET, {15.2f, 21.8f, 31, 28, 31, 28.6f});
    c.CableIndexMET = 5;
}

void InitStandSupportNames(Catalogues& c) {
    constexpr std::array<const char*, 16> names{
        "4-point Hardwood Crib (8in x 8in timbers, 5' height)",
        "4-point Hardwood Crib (8in x 8in timbers, 7' height)",
        "4-point Hardwood Crib (6in x 6in timbers, 5' height)",
        "4-point Hardwood Crib (6in x 6in timbers, 7' height)",
        "9-point Hardwood Crib (6in x 6in timbers, 7' height)",
        "Link-N-Lock (24in)",
        "Link-N-Lock (36in)",
        "Wood Post (6in)",
        "Wood Post (8in)",
        "55-ton ACS Jack",
        "100-ton ACS Jack",
        "Propsetter (10in)",
        "Pumpable Crib (24in)",
        "Pumpable Crib (30in)",
        "CAN (24in)",
        "Concrete Crib (24in x 24in)"};
    // The sixteen names fill entries 0 to 15. Entries 16 to 20 keep what they held, and the index
    // becomes 15.
    std::copy(names.begin(), names.end(), c.StandSupportType.begin());
    c.StandSupportIndex = static_cast<int16_t>(names.size() - 1);
}

void InitStandSupportCaps(Catalogues& c) {
    for (std::size_t i = 0; i < BuiltInStandSupportTons.size(); ++i)
        c.StandSupportCap[i][0] = BuiltInStandSupportTons[i];
}

// From the built-in tons, not from column 0 as edited, so that a reset restores both columns.
void InitStandSupportCapsMET(Catalogues& c) {
    // Flooring makes each kN capacity a whole number no greater than the exact conversion of its
    // tons.
    for (std::size_t i = 0; i < BuiltInStandSupportTons.size(); ++i)
        c.StandSupportCap[i][1] = static_cast<float>(
            std::floor(static_cast<double>(BuiltInStandSupportTons[i]) * Units::KNPerTon));
}

void InitBoltTypesENG(Catalogues& c) {
    FillBoltTypes(c.BoltTypeENG,
                  {"0.625", "0.625", "0.625", "0.677", "0.75", "0.75", "0.75", "0.804", "0.875",
                   "0.875"},
                  {"55", "60", "75", "75", "40", "60", "75", "75", "40", "60"});
    c.BoltTypeCountENG = Catalogues::BoltTypeRows;
}

// The English types in mm and MPa, as the texts users have always seen and saved them.
void InitBoltTypesMET(Catalogues& c) {
    FillBoltTypes(c.BoltTypeMET,
                  {"15.9", "15.9", "15.9", "17.2", "19.1", "19.1", "19.1", "20.4", "22.3", "22.3"},
                  {"379.2", "413.7", "517.1", "517.1", "275.8", "413.7", "517.1", "517.1",
                   "275.8", "413.7"});
    c.BoltTypeCountMET = Catalogues::BoltTypeRows;
}

// Rows 2 to 9 keep their texts but lie beyond the row count.
void InitBoltTypesAUS(Catalogues& c) {
    // Only metric rows 0 and 1 are overwritten, with the Australian lists' diameter and strengths
    // as text. Running InitBoltTypesMET afterwards restores all ten metric rows and a count of 10.
    c.BoltTypeMET[0] = {"Bolt 1", "21.7", "840"};
    c.BoltTypeMET[1] = {"Bolt 2", "21.7", "440"};
    c.BoltTypeCountMET = 2;
}

void InitRegionNames(Catalogues& c) {
    c.CMRRRegionName = {"Northern Appalachia", "Central Appalachia", "Southern Appalachia",
                        "Illinois Basin",      "Utah",               "Other Western"};
}

// Every list ends with "Unknown" and "Manual Setting" at the location's default CMRR;
// Utah and Other Western have seven rows and leave row 7 alone.
void InitRockTypes(Catalogues& c) {
    FillRegion(c, 0,
               {{"Claystone", "35"}, {"Coal/Claystone", "38"}, {"Shale", "40"},
                {"Siltstone", "45"}, {"Sandstone", "55"}, {"Limestone", "55"},
                {"Unknown", "38"}, {"Manual Setting", "38"}});
    FillRegion(c, 1,
               {{"Thick Claystone", "40"}, {"Thick Shale", "45"},
                {"Stackrock (laminated sandstone/shale)", "45"}, {"Siltstone", "50"},
                {"Bedded Sandstone", "55"}, {"Massive Sandstone", "65"}, {"Unknown", "45"},
                {"Manual Setting", "45"}});
    FillRegion(c, 2,
               {{"Thick Claystone", "40"}, {"Shale/Coal", "45"}, {"Shale", "50"},
                {"Siltstone", "50"}, {"Bedded Sandstone", "55"}, {"Massive Sandstone", "65"},
                {"Unknown", "45"}, {"Manual Setting", "45"}});
    FillRegion(c, 3,
               {{"Thick Claystone", "35"}, {"Gray Shale", "38"}, {"Black Shale", "40"},
                {"Siltstone/Sandstone", "45"}, {"Thin Limestone (1-2ft)", "50"},
                {"Thick Limestone (>4 ft)", "65"}, {"Unknown", "35"}, {"Manual Setting", "35"}});
    FillRegion(c, 4,
               {{"Carbonaceous Mudstone", "40"}, {"Thick Shale", "45"}, {"Siltstone", "55"},
                {"Bedded Sandstone", "55"}, {"Massive Sandstone", "65"}, {"Unknown", "45"},
                {"Manual Setting", "45"}});
    FillRegion(c, 5,
               {{"Mudstone/Claystone", "35"}, {"Thick Shale", "45"}, {"Siltstone", "55"},
                {"Bedded Sandstone", "55"}, {"Massive Sandstone", "65"}, {"Unknown", "35"},
                {"Manual Setting", "35"}});
}

// InitBoltTypesAUS is not called, so after start-up BoltTypeMET holds the metric set.
void InitCatalogues(Catalogues& c) {
    InitBoltTablesENG(c);
    InitBoltTablesMET(c);
    InitCableTablesENG(c);
    InitCableTablesMET(c);
    InitStandSupportNames(c);
    InitStandSupportCaps(c);
    InitStandSupportCapsMET(c);
    InitBoltTypesENG(c);
    InitBoltTypesMET(c);
    InitRegionNames(c);
    InitRockTypes(c);
}

}  // namespace DELK
