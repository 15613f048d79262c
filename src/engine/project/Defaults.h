#pragma once
// The user-adjustable defaults of a new project ([DELKDefaults] in the INI file), and the
// routine that turns the open project into a new one.
#include <cstdint>

#include "messages/History.h"
#include "project/Catalogues.h"
#include "project/Document.h"

// Start values are the built-in ones; the INI file and the options dialog replace them.
struct DesignDefaults {
    int16_t DefaultCMRR = 45;
    float DefaultENGDepthofCover = 400;      // ft
    float DefaultMETDepthofCover = 150;      // m
    float DefaultENGUnitWeight = 162;        // pcf
    float DefaultMETUnitWeight = 25;         // kN/m3
    float DefaultStabilityFactor = 1.0f;
    float DefaultENGActualBoltLength = 6.0f; // ft
    float DefaultMETActualBoltLength = 2.0f; // m
    float DefaultENGboltDiameter = 0.75f;    // in
    float DefaultMETboltDiameter = 20;       // mm
    float DefaultENGBoltGrade = 75;          // ksi (yield)
    float DefaultMETBoltGrade = 520;         // MPa (yield)
    float DefaultENGBoltUTS = 100;           // ksi (ultimate)
    float DefaultMETBoltUTS = 690;           // MPa (ultimate)
    int16_t DefaultNumberBoltsPerRow = 4;
    float DefaultENGrowSpacing = 4.0f;       // ft
    float DefaultMETrowSpacing = 1.2f;       // m
    float DefaultENGActualInterSpan = 60;    // ft, sum of diagonals
    float DefaultMETActualInterSpan = 20;    // m, sum of diagonals
    float DefaultENGEntryWidth = 20;         // ft
    float DefaultMETEntryWidth = 6.2f;       // m

    bool operator==(const DesignDefaults&) const = default;
};

namespace DELK {

// The two switches of FileNew, and the pair each of its callers passes.
struct FileNewArgs {
    bool NewName;          // name the project "Untitled"
    bool UseDefaultUnits;  // take the unit system and strength basis from the settings
};
inline constexpr FileNewArgs FileNewAtStartUp{true, true};
inline constexpr FileNewArgs FileNewFromMenu{true, true};
inline constexpr FileNewArgs FileNewBeforeOpen{false, true};
inline constexpr FileNewArgs FileNewAfterUnitChange{true, false};  // description dialog

inline constexpr const char* FileNewHistoryLine =
    "File initialized. Use Edit-Project Parameters to enter data";

// Makes the open project a new one: flags 255/255/0, report pages 1 to 4 emptied (page 0
// kept), every input field of doc.ProjectParms set to the default of the unit system, title
// and description emptied, one history line. defaultUnits and defaultSteelStrength are the
// settings DefaultUnits and DefaultSteelStrength, used when args.UseDefaultUnits is set.
// The CMRR estimator's picks, the standard-table picks, the stored results, UseAUSTable,
// FileVersion, PrevProjFileName and WorkParms are left as they are.
void FileNew(Document& doc, const DesignDefaults& defaults, const Catalogues& catalogues,
             int16_t defaultUnits, int16_t defaultSteelStrength, FileNewArgs args,
             History& history);

}  // namespace DELK
