/*
 * Supplies one filled ProjectRecord for tests of the parameters dialog. It is an English project
 * with a value in the general, primary, secondary-entry and intersection inputs, plus a bolt cost.
 * Standard and typed values differ, for example a standard diameter of 0.75 against a typed 0.8,
 * so a test can tell which one a control shows. The option flags differ between the sections, so
 * both settings of a choice occur.
 */
#pragma once
// A project record for the parameters dialog tests.
#include "ProjectRecord.h"

namespace ParmsTest {

// An English project using every kind of input, each value one the lists hold.
inline ProjectRecord EnglishRecord() {
    ProjectRecord r;
    GeneralParms& g = r.General;
    // CMRR 45 comes with CMRRManual 1 and region and rock type indices 2 and 3.
    g.CMRR = 45;
    g.CMRRRegion = 2;
    g.CMRRRockType = 3;
    g.CMRRManual = 1;
    g.DepthofCover = 400;
    g.UnitWeight = 162;
    g.ActualSpanDiagonals = 60;
    g.EntryWidth = 20;
    g.PrimSupport = 1;
    g.SecondSupEntries = 1;
    g.SecondSupInter = 1;

    PrimaryParms& p = r.Primary;
    p.StabilityFactor = 1.2f;
    p.BoltLengthPrimary = 6;
    p.BoltOptionsPrimary = 0;
    // Table row 6 goes with diameter 0.75, grade 75 and the matching description text.
    p.BoltTableRowPrimary = 6;
    p.BoltTableDiamPrimary = 0.75f;
    p.BoltTableGradePrimary = 75;
    p.BoltTableDescPrimary = "#6 smooth - grade 75";
    // Diameter option 0 and grade option 1: standard 0.75 against typed 0.8, standard 60 against
    // typed 72.5.
    p.BoltDiameterOptPrimary = 0;
    p.BoltDiameterStdPrimary = 0.75f;
    p.BoltDiameterPrimary = 0.8f;
    p.BoltGradeOptPrimary = 1;
    p.BoltGradeStdPrimary = 60;
    p.BoltGradePrimary = 72.5f;
    p.BoltsperRowPrimary = 4;
    p.RowSpacingPrimary = 4;

    SecEntryParms& e = r.SecEntry;
    e.RockLoadHeight = 8;
    e.RockFallAngle = 30;
    // All four support systems are switched on.
    e.SecEntriesSys = {1, 1, 1, 1};
    e.CableLengthSecEntry = 16;
    e.CableCapModeSecEntry = 1;
    // Capacity option 1 with a standard 26.4 against a typed 27.
    e.CableCapacityOptSecEntry = 1;
    e.CableDiamSecEntry = 0.6f;
    e.CableCapacityStdSecEntry = 26.4f;
    e.CableCapacitySecEntry = 27;
    e.CableBoltsPerRowSecEntry = 2;
    e.CableRowSpacingSecEntry = 5;
    e.TrussLengthMemberSecEntry = 10;
    e.TrussAngleSecEntry = 45;
    e.TrussCapacitySecEntry = 30;
    e.TrussSpacingSecEntry = 4;
    e.BoltLengthSecEntry = 6;
    // Bolt option 1 here against 0 in the primary section.
    e.BoltOptionsSecEntry = 1;
    e.BoltTableRowSecEntry = 2;
    e.BoltTableDiamSecEntry = 0.625f;
    e.BoltTableGradeSecEntry = 75;
    e.BoltTableDescSecEntry = "#5 rebar - grade 75";
    e.BoltDiameterOptSecEntry = 0;
    e.BoltDiameterStdSecEntry = 0.75f;
    e.BoltDiameterSecEntry = 0.7f;
    e.BoltGradeOptSecEntry = 0;
    e.BoltGradeStdSecEntry = 75;
    e.BoltGradeSecEntry = 70;
    e.BoltsperRowSecEntry = 4;
    e.RowSpacingSecEntry = 4;
    // Support option 1 with a typed name and capacity.
    e.SupportTypeOptSecEntry = 1;
    e.SupportTypeSecEntry = "Steel prop";
    e.SupportCapSecEntry = 40;
    e.NumberSupPerRowSecEntry = 2;
    e.SupportRowSpacingSecEntry = 4;

    SecInterParms& x = r.SecInter;
    x.RockLoadHeightInter = 8;
    x.RockFallAngleEntry = 30;
    x.RockFallAngleXcut = 30;
    x.SecInterSys = {1, 1, 1, 1};
    x.CableLengthSecInter = 16;
    // The intersection's cable mode and option are 0, the entries' are 1.
    x.CableCapModeSecInter = 0;
    x.CableCapacityOptSecInter = 0;
    x.CableDiamSecInter = 0.7f;
    x.CableCapacityStdSecInter = 35.7f;
    x.CableCapacitySecInter = 30;
    x.CableNumberSecInter = 8;
    x.TrussLengthMemberSecInter = 10;
    x.TrussAngleSecInter = 45;
    x.TrussCapacitySecInter = 30;
    x.TrussNumberSecInter = 4;
    x.BoltLengthSecInter = 6;
    x.BoltOptionsSecInter = 0;
    x.BoltTableRowSecInter = 9;
    x.BoltTableDiamSecInter = 0.875f;
    x.BoltTableGradeSecInter = 60;
    x.BoltTableDescSecInter = "#7 rebar - grade 60";
    // Diameter and grade options are both 1 here, each with distinct standard and typed values.
    x.BoltDiameterOptSecInter = 1;
    x.BoltDiameterStdSecInter = 0.875f;
    x.BoltDiameterSecInter = 0.9f;
    x.BoltGradeOptSecInter = 1;
    x.BoltGradeStdSecInter = 90;
    x.BoltGradeSecInter = 65;
    x.BoltNumberSecInter = 10;
    // Support option 0 with a listed name.
    x.SupportTypeOptSecInter = 0;
    x.SupportTypeSecInter = "Wood Post (6in)";
    x.SupportCapSecInter = 22;
    x.SupportNumberSecInter = 4;

    // Cost holds only the bolt cost.
    r.Cost.BoltCost = 3.5f;
    return r;
}

}  // namespace ParmsTest
