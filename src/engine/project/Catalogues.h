#pragma once
// The engineering vocabulary of the program: bolt, cable and standing-support catalogues
// (editable, kept in the INI file), the standard bolt-type tables, the coalfield locations and
// the CMRR rock-type table (fixed).
//
// Each catalogue list has a fixed capacity and a last index (entries - 1). The fill routines
// write their built-in entries from index 0 and set the last index they own; entries beyond
// the built-in ones keep whatever they held. Readers walk a list only up to the last index,
// clamped to the list's capacity.
#include <array>
#include <cstdint>
#include <string>

struct Catalogues {
    static constexpr int ListCapacity = 10;          // bolt and cable lists, 0 to 9
    static constexpr int AusListCapacity = 2;        // Australian lists, 0 to 1
    static constexpr int StandSupportCapacity = 21;  // standing supports, 0 to 20
    static constexpr int BoltTypeRows = 10;          // standard bolt types, 0 to 9
    static constexpr int BoltTypeColumns = 3;        // description, diameter, strength
    static constexpr int RegionCount = 6;            // coalfield locations, 0 to 5
    static constexpr int RockTypeRows = 8;           // rock-type rows per location, 0 to 7

    using List = std::array<float, ListCapacity>;
    using AusList = std::array<float, AusListCapacity>;
    using BoltTypeTable = std::array<std::array<std::string, BoltTypeColumns>, BoltTypeRows>;
    using RockTable = std::array<std::array<std::string, RockTypeRows>, RegionCount>;

    // Bolt lists. Entry i of a grade list and entry i of the ultimate-strength list of the
    // same unit system describe one steel.
    List BoltGradeENG{};   // ksi (yield)
    List BoltUTSENG{};     // ksi (ultimate)
    List BoltDiamENG{};    // in
    int16_t BoltGradeIndexENG = 0;
    int16_t BoltUTSIndexENG = 0;
    int16_t BoltDiamIndexENG = 0;

    List BoltGradeMET{};   // MPa (yield)
    List BoltUTSMET{};     // MPa (ultimate)
    List BoltDiamMET{};    // mm
    int16_t BoltGradeIndexMET = 0;
    int16_t BoltUTSIndexMET = 0;
    int16_t BoltDiamIndexMET = 0;

    AusList BoltUTSMETAUS{};   // MPa (ultimate)
    AusList BoltDiamMETAUS{};  // mm
    int16_t BoltUTSIndexMETAUS = 0;
    int16_t BoltDiamIndexMETAUS = 0;

    // Cable lists: row i of one unit system is one cable (diameter, capacity, third column).
    // The UTS columns are only loaded and saved; no calculation reads them.
    List CableCapENG{};    // tons
    List CableUTSENG{};
    List CableDiamENG{};   // in
    int16_t CableIndexENG = 0;
    List CableCapMET{};    // kN
    List CableUTSMET{};
    List CableDiamMET{};   // mm
    int16_t CableIndexMET = 0;

    // Standing supports: name, and capacity by column 0 tons, 1 kN.
    std::array<std::string, StandSupportCapacity> StandSupportType{};
    std::array<std::array<float, 2>, StandSupportCapacity> StandSupportCap{};
    int16_t StandSupportIndex = 0;

    // Standard bolt types shown in the parameters dialog's bolt grids, all as text.
    // BoltTypeMET holds the metric set or, after InitBoltTypesAUS, the Australian one.
    BoltTypeTable BoltTypeENG{};
    BoltTypeTable BoltTypeMET{};
    int16_t BoltTypeCountENG = 0;
    int16_t BoltTypeCountMET = 0;

    // CMRR estimator: coalfield locations and, per location, rock types and their CMRR text.
    std::array<std::string, RegionCount> CMRRRegionName{};
    RockTable RockTypeName{};
    RockTable RockTypeCMRR{};

    // The longest roof bolt and the largest manual bolt diameter the parameters dialog
    // accepts, indexed by unit system: ft and in, m and mm.
    static constexpr std::array<float, 2> MaxBoltLen{10.0f, 3.3f};
    static constexpr std::array<float, 2> MaxBoltDiam{1.0f, 25.0f};
};

namespace DELK {

void InitBoltTablesENG(Catalogues& c);     // BoltGradeENG, BoltUTSENG, BoltDiamENG
void InitBoltTablesMET(Catalogues& c);     // metric bolt lists and both Australian lists
void InitCableTablesENG(Catalogues& c);    // CableCapENG, CableUTSENG, CableDiamENG
void InitCableTablesMET(Catalogues& c);    // CableCapMET, CableDiamMET (CableUTSMET untouched)
void InitStandSupportNames(Catalogues& c); // StandSupportType, StandSupportIndex
void InitStandSupportCaps(Catalogues& c);  // StandSupportCap column 0 (tons)
void InitStandSupportCapsMET(Catalogues& c);  // column 1 (kN) from the built-in tons
void InitBoltTypesENG(Catalogues& c);      // BoltTypeENG, BoltTypeCountENG := 10
void InitBoltTypesMET(Catalogues& c);      // BoltTypeMET rows 0 to 9, BoltTypeCountMET := 10
void InitBoltTypesAUS(Catalogues& c);      // BoltTypeMET rows 0 and 1, BoltTypeCountMET := 2
void InitRegionNames(Catalogues& c);       // CMRRRegionName
void InitRockTypes(Catalogues& c);         // RockTypeName, RockTypeCMRR

// Every fill routine above in start-up order: bolt lists, cables, standing supports, bolt
// types, region names, rock types. A new Catalogues passed through this holds the built-ins.
void InitCatalogues(Catalogues& c);

// Last index of a list clamped to what the list can hold (-1 when the list is empty), so that
// a last index read from a damaged INI file never walks past the array.
int LastUsableIndex(int16_t lastIndex, int capacity);

}  // namespace DELK
