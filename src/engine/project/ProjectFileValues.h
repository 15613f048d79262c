/*
 * Lists every record value of a project file with the oldest format version that holds it and the
 * form it is written in, as one template that calls a visitor in file order. The order follows the
 * file, not the struct declarations: a few values, such as the CMRR rock type and region or the
 * two cost flags, come in a different order than ProjectRecord declares them. The "stored result"
 * fields are never visited, so they are neither written nor read. A reader can skip each value
 * whose `since` is newer than the version of the file it is reading.
 */
#pragma once
// The 122 record values of a project file, in the order the file holds them, with the oldest
// format version that carries each one. The writer and the reader both walk this one list, so
// the two can never disagree about the order.
#include <cstdint>

namespace DELK {

// Format versions as the reader numbers them (the tag "DELK_105" is version 104, and so on).
inline constexpr int16_t FormatDELK102 = 101;
inline constexpr int16_t FormatDELK103 = 102;
inline constexpr int16_t FormatDELK104 = 103;
inline constexpr int16_t FormatDELK105 = 104;

// How a value is written: a number in its plain text, a text unchanged on its own line, or a
// printed integer (" 1 ": a blank where a minus sign would stand, the digits, a blank).
enum class ValueForm { Number, Text, PrintedInteger };

// Calls visit(since, form, field) for each value in file order; `since` is the oldest format
// version that holds it, and `field` an int16_t, float or std::string of the record (const
// when the record is). Record is ProjectRecord or const ProjectRecord.
template <class Record, class Visit>
void VisitProjectFileValues(Record& r, Visit&& visit) {
    // Version 101 is the oldest tag read ("DELK_102"), so a value tagged `all` is in every
    // readable file; 103 of the 122 values carry it.
    constexpr int16_t all = FormatDELK102;
    // Four values need "DELK_104" or later: the cable capacity option and the typed-in capacity,
    // for entries (35, 38) and for intersections (73, 76). A "DELK_102" or "DELK_103" file
    // therefore holds 122 - 4 - 15 = 103 values.
    constexpr int16_t v104 = FormatDELK104;
    // Fifteen values need "DELK_105": the five bolt-table values of each of the three bolt
    // sections (14 to 18, 46 to 50, 83 to 87). A "DELK_104" file therefore holds 122 - 15 = 107
    // values.
    constexpr int16_t v105 = FormatDELK105;
    constexpr ValueForm num = ValueForm::Number;
    constexpr ValueForm text = ValueForm::Text;

    // auto& keeps the record's constness: for a const ProjectRecord, g is a const GeneralParms&,
    // so a writer walking a const record hands the visitor const fields.
    auto& g = r.General;
    visit(all, num, g.CMRR);                         // 1
    // The rock type comes before the region here, the reverse of the order GeneralParms declares
    // them in; the file's order rules, so a swap would misread every existing file.
    visit(all, num, g.CMRRRockType);                 // 2
    visit(all, num, g.CMRRRegion);                   // 3
    visit(all, num, g.CMRRManual);                   // 4
    visit(all, num, g.DepthofCover);                 // 5
    visit(all, num, g.UnitWeight);                   // 6
    visit(all, num, g.ActualSpanDiagonals);          // 7
    visit(all, num, g.EntryWidth);                   // 8
    visit(all, num, g.PrimSupport);                  // 9
    visit(all, num, g.SecondSupEntries);             // 10
    visit(all, num, g.SecondSupInter);               // 11

    auto& p = r.Primary;
    visit(all, num, p.StabilityFactor);              // 12
    visit(all, num, p.BoltLengthPrimary);            // 13
    // In a file older than "DELK_105" these five values are absent, so the line after
    // BoltLengthPrimary (13) holds BoltDiameterOptPrimary (19).
    visit(v105, num, p.BoltOptionsPrimary);          // 14
    visit(v105, num, p.BoltTableRowPrimary);         // 15
    visit(v105, num, p.BoltTableDiamPrimary);        // 16
    visit(v105, num, p.BoltTableGradePrimary);       // 17
    // A Text value takes a whole line of its own, unlike the numbers.
    visit(v105, text, p.BoltTableDescPrimary);       // 18
    visit(all, num, p.BoltDiameterOptPrimary);       // 19
    visit(all, num, p.BoltDiameterStdPrimary);       // 20
    visit(all, num, p.BoltDiameterPrimary);          // 21
    visit(all, num, p.BoltGradeOptPrimary);          // 22
    visit(all, num, p.BoltGradeStdPrimary);          // 23
    visit(all, num, p.BoltGradePrimary);             // 24
    visit(all, num, p.BoltsperRowPrimary);           // 25
    visit(all, num, p.RowSpacingPrimary);            // 26

    auto& e = r.SecEntry;
    visit(all, num, e.RockLoadHeight);               // 27
    visit(all, num, e.RockFallAngle);                // 28
    // The four system flags go in SecondarySystem order: 29 cable bolts, 30 truss bolts, 31 roof
    // bolts, 32 standing supports.
    for (int i = 0; i < 4; ++i) visit(all, num, e.SecEntriesSys[i]);  // 29 to 32
    // RockLoadEntry, declared between RockFallAngle and SecEntriesSys, is a stored result and is
    // skipped.
    visit(all, num, e.CableLengthSecEntry);          // 33
    visit(all, num, e.CableCapModeSecEntry);         // 34
    // The capacity option sits between the capacity mode and the diameter in the file, even though
    // the option only exists from "DELK_104" on.
    visit(v104, num, e.CableCapacityOptSecEntry);    // 35
    visit(all, num, e.CableDiamSecEntry);            // 36
    visit(all, num, e.CableCapacityStdSecEntry);     // 37
    visit(v104, num, e.CableCapacitySecEntry);       // 38
    visit(all, num, e.CableBoltsPerRowSecEntry);     // 39
    visit(all, num, e.CableRowSpacingSecEntry);      // 40
    visit(all, num, e.TrussLengthMemberSecEntry);    // 41
    visit(all, num, e.TrussAngleSecEntry);           // 42
    visit(all, num, e.TrussCapacitySecEntry);        // 43
    visit(all, num, e.TrussSpacingSecEntry);         // 44
    visit(all, num, e.BoltLengthSecEntry);           // 45
    visit(v105, num, e.BoltOptionsSecEntry);         // 46
    visit(v105, num, e.BoltTableRowSecEntry);        // 47
    visit(v105, num, e.BoltTableDiamSecEntry);       // 48
    visit(v105, num, e.BoltTableGradeSecEntry);      // 49
    visit(v105, text, e.BoltTableDescSecEntry);      // 50
    visit(all, num, e.BoltDiameterOptSecEntry);      // 51
    visit(all, num, e.BoltDiameterStdSecEntry);      // 52
    visit(all, num, e.BoltDiameterSecEntry);         // 53
    visit(all, num, e.BoltGradeOptSecEntry);         // 54
    visit(all, num, e.BoltGradeStdSecEntry);         // 55
    visit(all, num, e.BoltGradeSecEntry);            // 56
    visit(all, num, e.BoltsperRowSecEntry);          // 57
    visit(all, num, e.RowSpacingSecEntry);           // 58
    visit(all, num, e.SupportTypeOptSecEntry);       // 59
    // The standing-support type name is a text in every version, unlike the bolt-table
    // descriptions, which start with "DELK_105".
    visit(all, text, e.SupportTypeSecEntry);         // 60
    visit(all, num, e.SupportCapSecEntry);           // 61
    visit(all, num, e.NumberSupPerRowSecEntry);      // 62
    visit(all, num, e.SupportRowSpacingSecEntry);    // 63

    auto& s = r.SecInter;
    visit(all, num, s.RockLoadHeightInter);          // 64
    visit(all, num, s.RockFallAngleEntry);           // 65
    visit(all, num, s.RockFallAngleXcut);            // 66
    // Same SecondarySystem order as 29 to 32: 67 cable bolts, 68 truss bolts, 69 roof bolts, 70
    // standing supports.
    for (int i = 0; i < 4; ++i) visit(all, num, s.SecInterSys[i]);  // 67 to 70
    visit(all, num, s.CableLengthSecInter);          // 71
    visit(all, num, s.CableCapModeSecInter);         // 72
    visit(v104, num, s.CableCapacityOptSecInter);    // 73
    visit(all, num, s.CableDiamSecInter);            // 74
    visit(all, num, s.CableCapacityStdSecInter);     // 75
    visit(v104, num, s.CableCapacitySecInter);       // 76
    visit(all, num, s.CableNumberSecInter);          // 77
    visit(all, num, s.TrussLengthMemberSecInter);    // 78
    visit(all, num, s.TrussAngleSecInter);           // 79
    visit(all, num, s.TrussCapacitySecInter);        // 80
    visit(all, num, s.TrussNumberSecInter);          // 81
    visit(all, num, s.BoltLengthSecInter);           // 82
    visit(v105, num, s.BoltOptionsSecInter);         // 83
    visit(v105, num, s.BoltTableRowSecInter);        // 84
    visit(v105, num, s.BoltTableDiamSecInter);       // 85
    visit(v105, num, s.BoltTableGradeSecInter);      // 86
    visit(v105, text, s.BoltTableDescSecInter);      // 87
    visit(all, num, s.BoltDiameterOptSecInter);      // 88
    visit(all, num, s.BoltDiameterStdSecInter);      // 89
    visit(all, num, s.BoltDiameterSecInter);         // 90
    visit(all, num, s.BoltGradeOptSecInter);         // 91
    visit(all, num, s.BoltGradeStdSecInter);         // 92
    visit(all, num, s.BoltGradeSecInter);            // 93
    visit(all, num, s.BoltNumberSecInter);           // 94
    visit(all, num, s.SupportTypeOptSecInter);       // 95
    visit(all, text, s.SupportTypeSecInter);         // 96
    visit(all, num, s.SupportCapSecInter);           // 97
    visit(all, num, s.SupportNumberSecInter);        // 98

    auto& c = r.Cost;
    // Cost values are written as numbers with no unit conversion; money stays in dollars whatever
    // the project's unit system.
    visit(all, num, c.BoltCost);                     // 99
    visit(all, num, c.PlateCost);                    // 100
    visit(all, num, c.ResinCost);                    // 101
    visit(all, num, c.BitCost);                      // 102
    visit(all, num, c.HeaderCost);                   // 103
    visit(all, num, c.StrapCost);                    // 104
    visit(all, num, c.nBoltsShift);                  // 105
    visit(all, num, c.nBoltsRow);                    // 106
    visit(all, num, c.RowSpacing);                   // 107
    visit(all, num, c.nOperShift);                   // 108
    visit(all, num, c.TotalLabor);                   // 109
    visit(all, num, c.HoursShift);                   // 110
    visit(all, num, c.MaintainHrs);                  // 111
    visit(all, num, c.MaintainCost);                 // 112
    visit(all, num, c.TranspCost);                   // 113
    visit(all, num, c.CapitalCost);                  // 114
    visit(all, num, c.YearsDepr);                    // 115
    visit(all, num, c.AdvanceShift);                 // 116
    visit(all, num, c.AdvanceRate);                  // 117
    visit(all, num, c.CleanProduction);              // 118
    visit(all, num, c.ShiftsWeek);                   // 119
    visit(all, num, c.WeeksYear);                    // 120
    // The two cost flags close the file even though CostParms declares them among the other
    // values. They are written as printed integers, " 1 " or " 0 ", not as plain number text.
    visit(all, ValueForm::PrintedInteger, c.UseProductionCalc);  // 121
    visit(all, ValueForm::PrintedInteger, c.UseAdvanceCalc);     // 122
}

}  // namespace DELK
