// One results run of a project with every analysis and every secondary system switched on:
// both report pages rebuilt and the project restored.
#include <benchmark/benchmark.h>

#include "Catalogues.h"
#include "Document.h"
#include "ResultsRun.h"

namespace {

ProjectRecord FullySwitchedOn()
{
    ProjectRecord r;
    GeneralParms& g = r.General;
    g.CMRR = 45;
    g.DepthofCover = 400;
    g.UnitWeight = 162;
    g.ActualSpanDiagonals = 60;
    g.EntryWidth = 20;
    g.PrimSupport = g.SecondSupEntries = g.SecondSupInter = 1;

    PrimaryParms& p = r.Primary;
    p.StabilityFactor = 1;
    p.BoltLengthPrimary = 6;
    p.BoltOptionsPrimary = 1;
    p.BoltDiameterStdPrimary = 0.75f;
    p.BoltGradeStdPrimary = 75;
    p.BoltsperRowPrimary = 4;
    p.RowSpacingPrimary = 4;

    SecEntryParms& e = r.SecEntry;
    e.RockLoadHeight = 8;
    e.RockFallAngle = 30;
    e.RockLoadEntry = 9.967f;
    e.SecEntriesSys = {1, 1, 1, 1};
    e.CableLengthSecEntry = 10;
    e.CableDiamSecEntry = 0.6f;
    e.CableBoltsPerRowSecEntry = 2;
    e.CableRowSpacingSecEntry = 8;
    e.TrussLengthMemberSecEntry = 10;
    e.TrussAngleSecEntry = 45;
    e.TrussCapacitySecEntry = 30;
    e.TrussSpacingSecEntry = 4;
    e.BoltLengthSecEntry = 6;
    e.BoltOptionsSecEntry = 1;
    e.BoltDiameterStdSecEntry = 0.75f;
    e.BoltGradeStdSecEntry = 75;
    e.BoltsperRowSecEntry = 4;
    e.RowSpacingSecEntry = 4;
    e.SupportTypeSecEntry = "Wood Post (6in)";
    e.SupportCapSecEntry = 22;
    e.NumberSupPerRowSecEntry = 2;
    e.SupportRowSpacingSecEntry = 5;

    SecInterParms& s = r.SecInter;
    s.RockLoadHeightInter = 8;
    s.RockFallAngleEntry = 30;
    s.RockFallAngleXcut = 30;
    s.RockLoadInter = 183.05f;
    s.SecInterSys = {1, 1, 1, 1};
    s.CableLengthSecInter = 10;
    s.CableCapModeSecInter = 1;
    s.CableCapacityStdSecInter = 26.4f;
    s.CableNumberSecInter = 4;
    s.TrussLengthMemberSecInter = 10;
    s.TrussAngleSecInter = 45;
    s.TrussCapacitySecInter = 30;
    s.TrussNumberSecInter = 2;
    s.BoltLengthSecInter = 6;
    s.BoltTableDescSecInter = "3/4 in. Grade 75 Rebar";
    s.BoltTableDiamSecInter = 0.75f;
    s.BoltTableGradeSecInter = 75;
    s.BoltNumberSecInter = 8;
    s.SupportTypeSecInter = "55-ton ACS Jack";
    s.SupportCapSecInter = 55;
    s.SupportNumberSecInter = 4;
    return r;
}

void BM_ResultsRun(benchmark::State& state)
{
    Catalogues catalogues;
    DELK::InitCatalogues(catalogues);
    Document doc;
    doc.ProjectParms = FullySwitchedOn();
    doc.ProjFileName = "/home/engineer/projects/North Mains/north-mains-development.qil";
    doc.ProjTitle = "North Mains";
    doc.ProjDescription = "Main North development, 3 entries on 80 ft centres.\r\n"
                          "Roof: gray shale under a thin coal rider; no water.";
    const ProjectRecord work = doc.ProjectParms;
    for (auto _ : state) {
        const DELK::ResultsRunOutcome outcome = DELK::RunResults(doc, work, catalogues, 1);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(doc.OutBuf[1].data());
    }
}
BENCHMARK(BM_ResultsRun)->Unit(benchmark::kMicrosecond);

}  // namespace
