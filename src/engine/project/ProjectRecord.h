#pragma once
// The design data of one project. Every value is held in the project's own unit system
// (English: ft, in, ksi, tons, tons/ft, pcf; metric: m, mm, MPa, kN, kN/m, kN/m3); angles in
// degrees. Flags hold 1 or 0, options the index of the chosen button of a two-button group.
// Counts are floats: 2.5 bolts per row stays 2.5.
//
// "Stored result" fields receive the numbers the parameters dialog showed when it stored its
// controls; they are not in the project file and a new project does not reset them.
#include <array>
#include <cstdint>
#include <string>

struct GeneralParms {
    int16_t CMRR = 0;              // Coal Mine Roof Rating, 0 to 100
    int16_t CMRRRegion = 0;        // coalfield location of the CMRR estimator, 0 to 5
    int16_t CMRRRockType = 0;      // rock-type row of the CMRR estimator, 0 to 7
    int16_t CMRRManual = 0;        // flag: the CMRR is a manual setting
    float DepthofCover = 0;        // length
    float UnitWeight = 0;          // unit weight of the rock
    float ActualSpanDiagonals = 0; // length: actual sum of the two intersection diagonals
    float EntryWidth = 0;          // length
    int16_t PrimSupport = 0;       // flag: analyse the primary support
    int16_t SecondSupEntries = 0;  // flag: analyse secondary support in entries
    int16_t SecondSupInter = 0;    // flag: analyse secondary support in intersections

    bool operator==(const GeneralParms&) const = default;
};

struct PrimaryParms {
    float StabilityFactor = 0;        // intersection stability factor
    float BoltLengthPrimary = 0;      // length
    int16_t BoltOptionsPrimary = 0;   // 0 "Select from Standard Table", 1 "Manual Selection"
    int16_t BoltTableRowPrimary = 0;  // row picked in the standard bolt-type table (first row 0)
    float BoltTableDiamPrimary = 0;   // diameter of the picked table row
    float BoltTableGradePrimary = 0;  // strength of the picked table row
    std::string BoltTableDescPrimary; // description of the picked table row
    int16_t BoltDiameterOptPrimary = 0; // 0 "Standard Selection" (list), 1 "Manual Input"
    float BoltDiameterStdPrimary = 0;   // diameter chosen from the list
    float BoltDiameterPrimary = 0;      // diameter typed in
    int16_t BoltGradeOptPrimary = 0;    // 0 "Standard Selection", 1 "Manual Input"
    float BoltGradeStdPrimary = 0;      // strength chosen from the list (yield or ultimate by GradeBasis)
    float BoltGradePrimary = 0;         // strength typed in
    float BoltsperRowPrimary = 0;       // count
    float RowSpacingPrimary = 0;        // length

    bool operator==(const PrimaryParms&) const = default;
};

// Systems of the secondary support, the index of SecEntriesSys and SecInterSys.
enum SecondarySystem : int { CableBolts = 0, TrussBolts = 1, RoofBolts = 2, StandingSupports = 3 };

struct SecEntryParms {
    float RockLoadHeight = 0;          // length
    float RockFallAngle = 0;           // degrees
    float RockLoadEntry = 0;           // stored result: rock load in the entry (capacity per length)
    std::array<int16_t, 4> SecEntriesSys{};  // flags by SecondarySystem

    float CableLengthSecEntry = 0;         // length
    int16_t CableCapModeSecEntry = 0;      // 0 "Cable Diameter", 1 "Cable Capacity"
    int16_t CableCapacityOptSecEntry = 0;  // 0 "Standard Selection", 1 "Manual Input"
    float CableDiamSecEntry = 0;           // diameter
    float CableCapacityStdSecEntry = 0;    // capacity chosen from the list
    float CableCapacitySecEntry = 0;       // capacity typed in
    float CableBoltsPerRowSecEntry = 0;    // count
    float CableRowSpacingSecEntry = 0;     // length
    float SupportCapEntry1 = 0;            // stored result: cable-bolt support capacity
    float StabFactorEntry1 = 0;            // stored result: cable-bolt stability factor

    float TrussLengthMemberSecEntry = 0;   // length of the angled member
    float TrussAngleSecEntry = 0;          // degrees
    float TrussCapacitySecEntry = 0;       // capacity
    float TrussSpacingSecEntry = 0;        // length
    float SupportCapEntry2 = 0;            // stored result
    float StabFactorEntry2 = 0;            // stored result

    float BoltLengthSecEntry = 0;
    int16_t BoltOptionsSecEntry = 0;
    int16_t BoltTableRowSecEntry = 0;
    float BoltTableDiamSecEntry = 0;
    float BoltTableGradeSecEntry = 0;
    std::string BoltTableDescSecEntry;
    int16_t BoltDiameterOptSecEntry = 0;
    float BoltDiameterStdSecEntry = 0;
    float BoltDiameterSecEntry = 0;
    int16_t BoltGradeOptSecEntry = 0;
    float BoltGradeStdSecEntry = 0;
    float BoltGradeSecEntry = 0;
    float BoltsperRowSecEntry = 0;         // count
    float RowSpacingSecEntry = 0;          // length
    float SupportCapEntry3 = 0;            // stored result
    float StabFactorEntry3 = 0;            // stored result

    int16_t SupportTypeOptSecEntry = 0;    // 0 "Standard Selection" (catalogue), 1 "Manual Input"
    std::string SupportTypeSecEntry;       // standing-support type name
    float SupportCapSecEntry = 0;          // capacity of one standing support
    float NumberSupPerRowSecEntry = 0;     // count
    float SupportRowSpacingSecEntry = 0;   // length
    float SupportCapEntry4 = 0;            // stored result
    float StabFactorEntry4 = 0;            // stored result

    bool operator==(const SecEntryParms&) const = default;
};

struct SecInterParms {
    float RockLoadHeightInter = 0;   // length
    float RockFallAngleEntry = 0;    // degrees, entry sides
    float RockFallAngleXcut = 0;     // degrees, crosscut sides
    float RockLoadInter = 0;         // stored result: rock load of the intersection (capacity)
    std::array<int16_t, 4> SecInterSys{};  // flags by SecondarySystem

    float CableLengthSecInter = 0;
    int16_t CableCapModeSecInter = 0;
    int16_t CableCapacityOptSecInter = 0;
    float CableDiamSecInter = 0;
    float CableCapacityStdSecInter = 0;
    float CableCapacitySecInter = 0;
    float CableNumberSecInter = 0;   // count in the intersection
    float SupportCapInter1 = 0;      // stored result (capacity)
    float StabFactorInter1 = 0;      // stored result

    float TrussLengthMemberSecInter = 0;
    float TrussAngleSecInter = 0;
    float TrussCapacitySecInter = 0;
    float TrussNumberSecInter = 0;   // count in the intersection
    float SupportCapInter2 = 0;      // stored result
    float StabFactorInter2 = 0;      // stored result

    float BoltLengthSecInter = 0;
    int16_t BoltOptionsSecInter = 0;
    int16_t BoltTableRowSecInter = 0;
    float BoltTableDiamSecInter = 0;
    float BoltTableGradeSecInter = 0;
    std::string BoltTableDescSecInter;
    int16_t BoltDiameterOptSecInter = 0;
    float BoltDiameterStdSecInter = 0;
    float BoltDiameterSecInter = 0;
    int16_t BoltGradeOptSecInter = 0;
    float BoltGradeStdSecInter = 0;
    float BoltGradeSecInter = 0;
    float BoltNumberSecInter = 0;    // count in the intersection
    float SupportCapInter3 = 0;      // stored result
    float StabFactorInter3 = 0;      // stored result

    int16_t SupportTypeOptSecInter = 0;
    std::string SupportTypeSecInter;
    float SupportCapSecInter = 0;
    float SupportNumberSecInter = 0; // count in the intersection
    float SupportCapInter4 = 0;      // stored result
    float StabFactorInter4 = 0;      // stored result

    bool operator==(const SecInterParms&) const = default;
};

// Roof-bolting cost inputs; money in dollars, never converted between unit systems.
struct CostParms {
    float BoltCost = 0;          // $/bolt
    float PlateCost = 0;         // $/plate
    float ResinCost = 0;         // $/bolt
    float BitCost = 0;           // $/shift
    float HeaderCost = 0;        // $/bolt
    float StrapCost = 0;         // $/row (strap or mesh)
    float nBoltsShift = 0;       // bolts installed per shift
    float nBoltsRow = 0;         // bolts per row
    float RowSpacing = 0;        // project length unit
    float nOperShift = 0;        // operators per shift
    float TotalLabor = 0;        // total labour cost, $/hr
    float HoursShift = 0;        // hours per shift
    float MaintainHrs = 0;       // preventive maintenance, labour hours per day
    float MaintainCost = 0;      // maintenance supplies, $/yr
    float TranspCost = 0;        // transportation of supplies, $/shift
    float CapitalCost = 0;       // capital cost of the machine, $
    float YearsDepr = 0;         // years to depreciate
    float AdvanceShift = 0;      // advance per shift (input)
    int16_t UseAdvanceCalc = 0;  // flag: use the calculated advance per shift
    float AdvanceRate = 0;       // clean production advance rate
    float CleanProduction = 0;   // clean production per shift (input)
    int16_t UseProductionCalc = 0;  // flag: use the calculated clean production
    float ShiftsWeek = 0;        // production shifts per week
    float WeeksYear = 0;         // production weeks per year

    bool operator==(const CostParms&) const = default;
};

// A plain value: copying a record copies its texts.
struct ProjectRecord {
    GeneralParms General;
    PrimaryParms Primary;
    SecEntryParms SecEntry;
    SecInterParms SecInter;
    CostParms Cost;

    bool operator==(const ProjectRecord&) const = default;
};
