#pragma once
// The document state: the open project, its work copy and the globals that go with them.
// A default-constructed Document holds what start-up sets before the first new project
// (a new project itself comes from DELK::FileNew in Defaults.h).
#include <array>
#include <cstdint>
#include <string>

#include "files/FileStamp.h"
#include "project/ProjectRecord.h"

// Values of the byte flags ProjSaved, ProjEmpty and ProjHasData.
inline constexpr uint8_t FlagTrue = 255;
inline constexpr uint8_t FlagFalse = 0;

// The project file's format tags; the one at CurVersionTag is written, and it is also the
// first one recognised when reading.
inline constexpr int VersionTagCount = 5;
inline constexpr int OutPageCount = 5;

// The input dialog that produced the report pages (InputKind).
inline constexpr int16_t InputKindParameters = 1;
inline constexpr int16_t InputKindCost = 2;

struct Document {
    ProjectRecord ProjectParms;  // the open project
    ProjectRecord WorkParms;     // work copy filled by a dialog's Results; never saved

    std::string ProjFileName = "Untitled";  // full path; "Untitled" for a project never saved
    FileIO::FileStamp ProjFileStamp;        // ProjFileName as this program last read or wrote it
    std::string PrevProjFileName;           // the name an open command is about to replace
    std::string ProjTitle;                  // one line
    std::string ProjDescription;            // lines joined by CR LF

    uint8_t ProjSaved = FlagTrue;    // 255 no unsaved changes, 0 changed
    uint8_t ProjEmpty = FlagTrue;    // 255 nothing entered yet
    uint8_t ProjHasData = FlagFalse; // 255 data entered or loaded: locks units and strength basis
    int16_t ProjFileMode = 1;        // always 1; copied into the recent-file entry

    int16_t FileVersion = 0;         // format version of the file being opened: 101 to 104
    std::array<std::string, VersionTagCount> VersionTags{
        "DELK_101", "DELK_102", "DELK_103", "DELK_104", "DELK_105"};
    int16_t CurVersionTag = 4;

    int16_t UnitSystem = 0;   // 0 English, 1 metric
    int16_t GradeBasis = 0;   // 0 strengths are yield grades, 1 ultimate strengths
    int16_t UseAUSTable = 0;  // 1 use the Australian standard bolt table (metric projects)

    // Report pages: 0 input echo, 1 design calculations or cost report; 2 to 4 only emptied.
    std::array<std::string, OutPageCount> OutBuf{};
    int16_t MaxOutPage = 4;   // last page the results window pages through and prints
    int16_t InputKind = 0;    // InputKindParameters or InputKindCost
    int16_t InputFormOpen = 0;  // -1 while the parameters or cost dialog is loaded, else 0

    // The CMRR estimator's preselection and answer.
    int16_t CMRRRegionSel = 0;    // location, 0 to 5
    int16_t CMRRRockTypeSel = 0;  // rock-type row
    int16_t CMRREstResult = 0;    // the CMRR chosen; 0 means no answer
    int16_t CMRRManualRow = 0;    // 1 when the row chosen is the table's "Manual Setting" row
};
