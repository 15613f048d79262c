/*
 * Builds the fixed inputs that tests and benchmarks share: one set of built-in catalogues, made on
 * first use and kept for the life of the program, and three ProjectRecord values returned by
 * value, so each caller gets its own copy to change. FullySwitchedOn starts from EnglishExample
 * and only adds to it or overrides it, so a change to the English example reaches both.
 * DialogExample is built on its own from a default record. Any field not set here keeps the
 * default that ProjectRecord gives it.
 */
#pragma once
// The built-in catalogues and the sample projects the tests and benchmarks start from, each
// written once here.
#include "project/Catalogues.h"
#include "project/ProjectRecord.h"

namespace SampleProjects {

// The catalogues a new installation starts with, filled once.
inline const Catalogues& BuiltInCatalogues()
{
    // A function-local static is initialised once, on the first call, even when several threads
    // make that call at the same time; the lambda lets InitCatalogues fill the object before it
    // becomes const.
    static const Catalogues catalogues = [] {
        Catalogues c;
        DELK::InitCatalogues(c);
        return c;
    }();
    // Every caller gets a reference to this one shared object, not a copy of it, and it lives
    // until the program ends.
    return catalogues;
}

// The English example of the design page: CMRR 45, 400 ft of cover, a 60 ft sum of diagonals,
// a 20 ft entry, stability factor 1.0, 6 ft bolts of 0.75 in at 75 ksi, 4 per row at 4 ft.
inline ProjectRecord EnglishExample()
{
    // Starts from a default record, and only the fields set below differ from it; Cost, for one,
    // is left entirely at its defaults.
    ProjectRecord r;
    GeneralParms& g = r.General;
    g.CMRR = 45;
    g.CMRRRegion = 0;
    g.CMRRRockType = 2;
    g.DepthofCover = 400;
    g.UnitWeight = 162;
    g.ActualSpanDiagonals = 60;
    g.EntryWidth = 20;
    g.PrimSupport = 1;

    PrimaryParms& p = r.Primary;
    p.StabilityFactor = 1.0f;
    p.BoltLengthPrimary = 6;
    p.BoltOptionsPrimary = 1;
    p.BoltDiameterOptPrimary = 0;
    p.BoltDiameterStdPrimary = 0.75f;
    p.BoltGradeOptPrimary = 0;
    p.BoltGradeStdPrimary = 75;
    p.BoltsperRowPrimary = 4;
    p.RowSpacingPrimary = 4;

    // Both secondary groups get their inputs here, but General leaves SecondSupEntries and
    // SecondSupInter at their defaults; FullySwitchedOn is where both are set to 1.
    SecEntryParms& e = r.SecEntry;
    e.RockLoadHeight = 8;
    e.RockFallAngle = 30;
    e.CableLengthSecEntry = 10;
    e.CableDiamSecEntry = 0.6f;
    e.CableBoltsPerRowSecEntry = 2;
    e.CableRowSpacingSecEntry = 8;
    e.BoltLengthSecEntry = 6;
    e.BoltOptionsSecEntry = 1;
    e.BoltDiameterStdSecEntry = 0.75f;
    e.BoltGradeStdSecEntry = 75;
    e.BoltsperRowSecEntry = 4;
    e.RowSpacingSecEntry = 4;

    SecInterParms& s = r.SecInter;
    s.RockLoadHeightInter = 8;
    s.RockFallAngleEntry = 30;
    s.RockFallAngleXcut = 30;
    s.CableLengthSecInter = 10;
    s.BoltLengthSecInter = 6;
    s.BoltOptionsSecInter = 1;
    s.BoltDiameterStdSecInter = 0.75f;
    s.BoltGradeStdSecInter = 75;
    return r;
}

// The design example with every analysis and every secondary system switched on, the
// intersection bolts from the list and a standing support on each side: a results run does all
// its work.
inline ProjectRecord FullySwitchedOn()
{
    // A full copy of the English example, so every value set there carries over unless it is set
    // again below.
    ProjectRecord r = EnglishExample();
    // The chained assignment sets both fields to 1.
    r.General.SecondSupEntries = r.General.SecondSupInter = 1;

    SecEntryParms& e = r.SecEntry;
    e.RockLoadEntry = 9.967f;
    // Four flags, all on, so that every secondary entry system is in use.
    e.SecEntriesSys = {1, 1, 1, 1};
    e.TrussLengthMemberSecEntry = 10;
    e.TrussAngleSecEntry = 45;
    e.TrussCapacitySecEntry = 30;
    e.TrussSpacingSecEntry = 4;
    e.SupportTypeSecEntry = "Wood Post (6in)";
    e.SupportCapSecEntry = 22;
    e.NumberSupPerRowSecEntry = 2;
    e.SupportRowSpacingSecEntry = 5;

    SecInterParms& s = r.SecInter;
    s.RockLoadInter = 183.05f;
    s.SecInterSys = {1, 1, 1, 1};
    s.CableCapModeSecInter = 1;
    s.CableCapacityStdSecInter = 26.4f;
    s.CableNumberSecInter = 4;
    s.TrussLengthMemberSecInter = 10;
    s.TrussAngleSecInter = 45;
    s.TrussCapacitySecInter = 30;
    s.TrussNumberSecInter = 2;
    // Overrides the English example's 1 with 0, and the BoltTable fields that follow then give the
    // bolt its description, diameter and grade.
    s.BoltOptionsSecInter = 0;
    s.BoltTableDescSecInter = "3/4 in. Grade 75 Rebar";
    s.BoltTableDiamSecInter = 0.75f;
    s.BoltTableGradeSecInter = 75;
    s.BoltNumberSecInter = 8;
    s.SupportTypeSecInter = "55-ton ACS Jack";
    s.SupportCapSecInter = 55;
    s.SupportNumberSecInter = 4;
    return r;
}

// An English project for the parameters dialog: every kind of input and every system in use,
// each value one the lists hold.
inline ProjectRecord DialogExample()
{
    // Built from a default record rather than from EnglishExample, so a change to the English
    // example does not reach this one.
    ProjectRecord r;
    GeneralParms& g = r.General;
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
    p.BoltTableRowPrimary = 6;
    p.BoltTableDiamPrimary = 0.75f;
    p.BoltTableGradePrimary = 75;
    p.BoltTableDescPrimary = "#6 smooth - grade 75";
    // Each option index sits beside both a standard value and a value of its own, and each such
    // pair differs (0.75 against 0.8 in diameter, 60 against 72.5 in grade), so which of the two
    // was read back can be told apart.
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
    e.SecEntriesSys = {1, 1, 1, 1};
    e.CableLengthSecEntry = 16;
    e.CableCapModeSecEntry = 1;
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
    // Here the diameter and grade options are both 1, where the entry's options are 0 and the
    // primary's grade option is 1, so across the three groups each option takes both of its
    // values.
    x.BoltDiameterOptSecInter = 1;
    x.BoltDiameterStdSecInter = 0.875f;
    x.BoltDiameterSecInter = 0.9f;
    x.BoltGradeOptSecInter = 1;
    x.BoltGradeStdSecInter = 90;
    x.BoltGradeSecInter = 65;
    x.BoltNumberSecInter = 10;
    x.SupportTypeOptSecInter = 0;
    x.SupportTypeSecInter = "Wood Post (6in)";
    x.SupportCapSecInter = 22;
    x.SupportNumberSecInter = 4;

    // The only cost input set here; the rest of Cost keeps its defaults.
    r.Cost.BoltCost = 3.5f;
    return r;
}

}  // namespace SampleProjects
