/*
 * Turns the open project into a new one. FileNew resets the document's file flags and report pages
 * and settles the unit system and strength basis. It then hands the chosen bolt values and the
 * first standard support type to one fill routine per parameter block of ProjectParms, and finally
 * empties the title and description and logs a history line. Each fill routine picks an English or
 * a metric value through Pair, so the units must be settled before any of them runs. Bolt length,
 * diameter and strength are worked out once into BoltDefaults and shared by the primary block and
 * both secondary blocks.
 */
#include "project/Defaults.h"

#include <string>

namespace {

// One value for an English project, another for a metric one.
struct Pair {
    float english;
    float metric;
    // Returns metric when metricProject is true, else english; for example Pair{8, 3}.For(true)
    // gives 3.
    float For(bool metricProject) const { return metricProject ? metric : english; }
};

// The same bolt defaults go into the primary bolts and both secondary roof-bolt blocks.
struct BoltDefaults {
    float length;
    float diameter;
    float strength;
};

// Cover depth, unit weight, intersection span and entry width come from the user defaults in the
// project's units, CMRR is unit-free, and the three support switches are set to 1.
void FillGeneral(GeneralParms& g, const DesignDefaults& d, bool metric) {
    g.CMRR = d.DefaultCMRR;
    g.DepthofCover = Pair{d.DefaultENGDepthofCover, d.DefaultMETDepthofCover}.For(metric);
    g.UnitWeight = Pair{d.DefaultENGUnitWeight, d.DefaultMETUnitWeight}.For(metric);
    g.ActualSpanDiagonals =
        Pair{d.DefaultENGActualInterSpan, d.DefaultMETActualInterSpan}.For(metric);
    g.EntryWidth = Pair{d.DefaultENGEntryWidth, d.DefaultMETEntryWidth}.For(metric);
    g.PrimSupport = 1;
    g.SecondSupEntries = 1;
    g.SecondSupInter = 1;
}

void FillPrimary(PrimaryParms& p, const DesignDefaults& d, const BoltDefaults& bolt,
                 bool metric) {
    p.StabilityFactor = d.DefaultStabilityFactor;
    p.BoltLengthPrimary = bolt.length;
    // The option and table-row selectors start at 0, while both the Std field and the working
    // field of diameter and grade hold the default, so the two agree in a new project.
    p.BoltOptionsPrimary = 0;
    p.BoltTableRowPrimary = 0;
    p.BoltDiameterOptPrimary = 0;
    p.BoltDiameterStdPrimary = bolt.diameter;
    p.BoltDiameterPrimary = bolt.diameter;
    p.BoltGradeOptPrimary = 0;
    p.BoltGradeStdPrimary = bolt.strength;
    p.BoltGradePrimary = bolt.strength;
    // The per-row count is an int16_t default, widened to the float field.
    p.BoltsperRowPrimary = static_cast<float>(d.DefaultNumberBoltsPerRow);
    p.RowSpacingPrimary = Pair{d.DefaultENGrowSpacing, d.DefaultMETrowSpacing}.For(metric);
}

void FillSecEntry(SecEntryParms& e, const DesignDefaults& d, const BoltDefaults& bolt,
                  const std::string& supportType, bool metric) {
    // Apart from the bolt values and the row spacing, every secondary-entry value is a built-in
    // constant, not a DesignDefaults field; only the choice between its English and metric number
    // depends on the project.
    e.RockLoadHeight = Pair{8, 3}.For(metric);
    e.RockFallAngle = 30;
    e.SecEntriesSys = {1, 0, 0, 0};

    e.CableLengthSecEntry = Pair{10, 3}.For(metric);
    e.CableCapModeSecEntry = 0;
    e.CableCapacityOptSecEntry = 0;
    e.CableDiamSecEntry = Pair{0.6f, 21.8f}.For(metric);
    e.CableCapacityStdSecEntry = Pair{27, 590}.For(metric);
    // The standard and the working capacity start equal.
    e.CableCapacitySecEntry = Pair{27, 590}.For(metric);
    e.CableBoltsPerRowSecEntry = Pair{2, 4}.For(metric);
    e.CableRowSpacingSecEntry = 5;

    e.TrussLengthMemberSecEntry = Pair{8, 2.7f}.For(metric);
    e.TrussAngleSecEntry = 45;
    e.TrussCapacitySecEntry = Pair{30, 300}.For(metric);
    e.TrussSpacingSecEntry = 4;

    e.BoltLengthSecEntry = bolt.length;
    e.BoltOptionsSecEntry = 0;
    e.BoltTableRowSecEntry = 0;
    e.BoltDiameterOptSecEntry = 0;
    e.BoltDiameterStdSecEntry = bolt.diameter;
    e.BoltDiameterSecEntry = bolt.diameter;
    e.BoltGradeOptSecEntry = 0;
    e.BoltGradeStdSecEntry = bolt.strength;
    e.BoltGradeSecEntry = bolt.strength;
    e.BoltsperRowSecEntry = 4;  // a constant: only the primary count is a user default
    e.RowSpacingSecEntry = Pair{d.DefaultENGrowSpacing, d.DefaultMETrowSpacing}.For(metric);

    e.SupportTypeOptSecEntry = 0;
    e.SupportTypeSecEntry = supportType;
    e.SupportCapSecEntry = Pair{50, 500}.For(metric);
    e.NumberSupPerRowSecEntry = 2;
    e.SupportRowSpacingSecEntry = Pair{8, 3}.For(metric);
}

// Takes no DesignDefaults: besides the shared bolt values and support type, every value here is
// built in.
void FillSecInter(SecInterParms& s, const BoltDefaults& bolt, const std::string& supportType,
                  bool metric) {
    s.RockLoadHeightInter = Pair{8, 3}.For(metric);
    s.RockFallAngleEntry = 30;
    s.RockFallAngleXcut = 30;
    s.SecInterSys = {1, 0, 0, 0};

    s.CableLengthSecInter = Pair{10, 3}.For(metric);
    s.CableCapModeSecInter = 0;
    s.CableCapacityOptSecInter = 0;
    s.CableDiamSecInter = Pair{0.6f, 21.8f}.For(metric);
    s.CableCapacityStdSecInter = Pair{27, 590}.For(metric);
    s.CableCapacitySecInter = Pair{27, 590}.For(metric);
    s.CableNumberSecInter = Pair{10, 4}.For(metric);

    s.TrussLengthMemberSecInter = Pair{8, 2.7f}.For(metric);
    s.TrussAngleSecInter = 45;
    s.TrussCapacitySecInter = Pair{30, 300}.For(metric);
    s.TrussNumberSecInter = 4;

    s.BoltLengthSecInter = bolt.length;
    s.BoltOptionsSecInter = 0;
    s.BoltTableRowSecInter = 0;
    s.BoltDiameterOptSecInter = 0;
    s.BoltDiameterStdSecInter = bolt.diameter;
    s.BoltDiameterSecInter = bolt.diameter;
    s.BoltGradeOptSecInter = 0;
    s.BoltGradeStdSecInter = bolt.strength;
    s.BoltGradeSecInter = bolt.strength;
    s.BoltNumberSecInter = 10;

    s.SupportTypeOptSecInter = 0;
    s.SupportTypeSecInter = supportType;
    s.SupportCapSecInter = Pair{50, 500}.For(metric);
    s.SupportNumberSecInter = 4;
}

// Only row spacing, advance per shift and advance rate depend on the unit system; the other cost
// inputs are fixed numbers.
void FillCost(CostParms& c, bool metric) {
    c.BoltCost = 3;
    c.PlateCost = 1;
    c.ResinCost = 1.5f;
    c.BitCost = 67;
    c.HeaderCost = 0;
    c.StrapCost = 0;
    c.nBoltsShift = 300;
    c.nBoltsRow = 4;
    c.RowSpacing = Pair{4, 1.2f}.For(metric);
    c.nOperShift = 2;
    c.TotalLabor = 35;
    c.HoursShift = 8;
    c.MaintainHrs = 2;
    c.MaintainCost = 30000;
    c.TranspCost = 100;
    c.CapitalCost = 1000000;
    c.YearsDepr = 5;
    c.AdvanceShift = Pair{300, 100}.For(metric);
    c.UseAdvanceCalc = 1;
    c.AdvanceRate = Pair{4, 12}.For(metric);
    c.CleanProduction = 1200;
    c.UseProductionCalc = 1;
    c.ShiftsWeek = 12;
    c.WeeksYear = 50;
}

}  // namespace

namespace DELK {

void FileNew(Document& doc, const DesignDefaults& defaults, const Catalogues& catalogues,
             int16_t defaultUnits, int16_t defaultSteelStrength, FileNewArgs args,
             History& history) {
    // FileNewAfterUnitChange clears this flag, so the unit system and basis already in doc are
    // kept and the defaults below follow them.
    if (args.UseDefaultUnits) {
        doc.UnitSystem = defaultUnits;
        doc.GradeBasis = defaultSteelStrength;
    }
    // FileNewBeforeOpen leaves the name as it is for the open command that follows.
    if (args.NewName) doc.ProjFileName = "Untitled";
    doc.ProjSaved = FlagTrue;
    doc.ProjEmpty = FlagTrue;
    doc.ProjFileMode = 1;
    doc.ProjHasData = FlagFalse;
    // Starting at 1 keeps OutBuf[0], the input echo, while pages 1 to 4 are emptied.
    for (int page = 1; page < OutPageCount; ++page) doc.OutBuf[page].clear();

    // Any nonzero UnitSystem counts as metric and any nonzero GradeBasis as ultimate strengths.
    const bool metric = doc.UnitSystem != 0;
    const bool ultimate = doc.GradeBasis != 0;
    // With the built-in defaults, a metric project on the ultimate basis gets length 2.0, diameter
    // 20 and strength 690; an English project on the yield basis gets 6.0, 0.75 and 75.
    const BoltDefaults bolt{
        Pair{defaults.DefaultENGActualBoltLength, defaults.DefaultMETActualBoltLength}.For(metric),
        Pair{defaults.DefaultENGboltDiameter, defaults.DefaultMETboltDiameter}.For(metric),
        ultimate ? Pair{defaults.DefaultENGBoltUTS, defaults.DefaultMETBoltUTS}.For(metric)
                 : Pair{defaults.DefaultENGBoltGrade, defaults.DefaultMETBoltGrade}.For(metric)};
    // StandSupportType needs at least one entry, because its first one is the support type of both
    // secondary blocks.
    const std::string& supportType = catalogues.StandSupportType[0];

    ProjectRecord& p = doc.ProjectParms;
    // Each routine writes only its own block, so the order of these calls does not change the
    // result.
    FillGeneral(p.General, defaults, metric);
    FillPrimary(p.Primary, defaults, bolt, metric);
    FillSecEntry(p.SecEntry, defaults, bolt, supportType, metric);
    FillSecInter(p.SecInter, bolt, supportType, metric);
    FillCost(p.Cost, metric);

    doc.ProjDescription.clear();
    doc.ProjTitle.clear();
    history.AddHistory(FileNewHistoryLine);
}

}  // namespace DELK
