// The design-calculation page: worked lines, finding boundaries and values that cannot be
// computed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "ReportTestLines.h"
#include "SampleProjects.h"
#include "design/DesignReport.h"
#include "design/Formulas.h"

namespace {

using SampleProjects::EnglishExample;
using ReportTest::HasLine;
using SampleProjects::BuiltInCatalogues;

// Wraps DELK::DesignReportPage with the built-in catalogues. Units 0 prints English suffixes (ft,
// tons) and units 1 metric ones (m, kN). Basis 1 switches the bolt capacity line from yield to
// ultimate, as the UltimateStrengthCapacity case shows.
std::string Page(const ProjectRecord& r, int16_t units = 0, int16_t basis = 0)
{
    return DELK::DesignReportPage(r, units, basis, BuiltInCatalogues());
}

TEST(DesignReport, EnglishExamplePrintsTheWorkedPage)
{
    // Every line ends in CR LF and every block ends with a blank line. Each label is padded with
    // dots so that its value starts at column 58. The suggested sum 63.2 and the suggested PSUP
    // 7.6 are computed. The actual sum 60.0 and the bolt length 6.0 are the example's own inputs.
    const std::string expected =
        "[DELK CALCULATIONS]\r\n"
        "[INTERSECTION SPAN INFORMATION]\r\n"
        "Suggested Sum of Diagonals................................63.2 (ft)\r\n"
        "Actual Sum of Diagonals...................................60.0 (ft)\r\n"
        "Intersection Span: OK.\r\n"
        "\r\n"
        "[PRIMARY SUPPORT - ROOF BOLTS]\r\n"
        "Actual Roof Bolt Yield Capacity...........................16.6 (tons)\r\n"
        "Actual Roof Bolt Length...................................6.0 (ft)\r\n"
        "Suggested Minimum Roof Bolt Length........................4.9 (ft)\r\n"
        "Roof Bolt Length OK.\r\n"
        "\r\n"
        "[DELK DESIGN]\r\n"
        "Suggested PSUP for this location..........................7.6\r\n"
        "Actual PSUP for this design...............................9.9\r\n"
        "Actual PSUP OK\r\n"
        "\r\n"
        "Reinforcement Density Index (RDI).........................192.2\r\n"
        "PRSUP.....................................................13.3\r\n"
        "\r\n";
    EXPECT_EQ(Page(EnglishExample()), expected);
}

TEST(DesignReport, SuggestedSumOfDiagonalsHas32Dots)
{
    // The label has 26 characters, so 32 dots bring the value to index 58, the same column that
    // the garbage check further down reads from.
    const std::string line = "Suggested Sum of Diagonals" + std::string(32, '.') + "63.2 (ft)";
    EXPECT_TRUE(HasLine(Page(EnglishExample()), line));
}

TEST(DesignReport, AllAnalysesOffLeavesTheHeadingAlone)
{
    ProjectRecord r = EnglishExample();
    // Turning primary support off is enough to empty the page, so the example's secondary entry
    // and intersection analyses must already be off.
    r.General.PrimSupport = 0;
    EXPECT_EQ(Page(r), "[DELK CALCULATIONS]\r\n");
}

TEST(DesignReport, WithoutPrimarySupportTheEntryBlocksFollowTheHeading)
{
    ProjectRecord r = EnglishExample();
    r.General.PrimSupport = 0;
    r.General.SecondSupEntries = 1;
    // The flags select secondary systems. Here only the second one is set, which prints the truss
    // block; the first is cables and the third is roof bolts, as in the later tests.
    r.SecEntry.SecEntriesSys = {0, 1, 0, 0};
    // The rock load and the capacity print with one decimal, so 9.967 shows as 10.0. The stability
    // factor prints with two, so 1.229 shows as 1.23.
    r.SecEntry.RockLoadEntry = 9.967f;
    r.SecEntry.SupportCapEntry2 = 12.25f;
    r.SecEntry.StabFactorEntry2 = 1.229f;
    EXPECT_EQ(Page(r),
              "[DELK CALCULATIONS]\r\n"
              "[SECONDARY ENTRY SUPPORT]\r\n"
              "Rock Load.................................................10.0 (tons/ft)\r\n"
              "\r\n"
              "[SECONDARY ENTRY SUPPORT - TRUSSES]\r\n"
              "Truss System Support Capacity.............................12.3 (tons/ft)\r\n"
              "Truss Stability Factor....................................1.23\r\n"
              "\r\n");
}

// One variation of the English example and the lines it must and must not print.
struct FindingCase {
    const char* name;
    // Mutates a fresh copy of the English example. It is applied after the copy and before the
    // page is built.
    std::function<void(ProjectRecord&)> change;
    std::vector<std::string> present;
    std::vector<std::string> absent;
    // Passed straight to Page. The metric cases set units to 1 and the ultimate-capacity case sets
    // basis to 1.
    int16_t units = 0;
    int16_t basis = 0;
};

const char* const SpanOk = "Intersection Span: OK.";
// The span warning printed when the actual sum of diagonals is above the suggested sum.
const char* const FindingA = "Actual sum of diagonals exceeds suggested sum of diagonals.";
// The span warning printed when the actual sum is below the minimum that the entry width allows.
const char* const FindingB = "Intersection diagonals and entry width may not match.";
const char* const LengthOk = "Roof Bolt Length OK.";
const char* const TooLongStart = "The actual roof bolt length is longer than the suggested";
const char* const Astm = "Bolt capacity may not meet ASTM minimum standards for roof support";
const char* const Supplemental = "Consider using supplemental support for roof control";

// The bolt length exactly margin longer than a suggested minimum of 4.0 ft (CMRR 100).
void SuggestedLengthFour(ProjectRecord& r) { r.General.CMRR = 100; }

const FindingCase kFindingCases[] = {
    {"SumEqualToSuggestedPasses", [](ProjectRecord& r) { r.General.ActualSpanDiagonals = DELK::CalcSuggestedSumDiagonals(45); },
     {SpanOk}, {FindingA, FindingB}},
    {"SumEqualToMinimumPasses", [](ProjectRecord& r) { r.General.ActualSpanDiagonals = DELK::CalcMinSumDiagonals(20, 0); },
     {SpanOk}, {FindingA, FindingB}},
    {"OnlyBelowMinimum", [](ProjectRecord& r) { r.General.ActualSpanDiagonals = 30; },
     {"[Warning]", FindingB}, {SpanOk, FindingA}},
    {"AboveSuggestedAndBelowMinimum", [](ProjectRecord& r) { r.General.ActualSpanDiagonals = 70; r.General.EntryWidth = 50; },
     {"[Warnings]", FindingA, FindingB}, {SpanOk}},
    {"BoltExactlyTwoFeetLongerPasses", [](ProjectRecord& r) { SuggestedLengthFour(r); r.Primary.BoltLengthPrimary = 6.0f; },
     {LengthOk}, {TooLongStart}},
    {"BoltTwoPointOneFeetLongerIsTooLong", [](ProjectRecord& r) { SuggestedLengthFour(r); r.Primary.BoltLengthPrimary = 6.1f; },
     {"[Warning]", TooLongStart, "length by more than 2 feet"}, {LengthOk}},
    {"BoltShorterThanSuggested", [](ProjectRecord& r) { r.Primary.BoltLengthPrimary = 4.5f; },
     {"[Warning]", "The actual roof bolt length is shorter than the suggested length"}, {LengthOk}},
    {"MetricBoltExactly60cmLongerPasses",
     [](ProjectRecord& r) { SuggestedLengthFour(r); r.General.DepthofCover = 120; r.General.ActualSpanDiagonals = 18;
                            // 1.8192 m is the 4.0 ft suggestion (1.2192 m) plus exactly the 60 cm
                            // metric margin. The metric bolt is stored in mm and MPa.
                            r.General.EntryWidth = 6; r.Primary.BoltLengthPrimary = 1.8192f; r.Primary.RowSpacingPrimary = 1.2f;
                            r.Primary.BoltDiameterStdPrimary = 20; r.Primary.BoltGradeStdPrimary = 520; },
     {LengthOk, "Suggested Minimum Roof Bolt Length........................1.2 (m)"}, {TooLongStart}, 1},
    {"MetricBolt70cmLongerIsTooLong",
     [](ProjectRecord& r) { SuggestedLengthFour(r); r.General.DepthofCover = 120; r.General.ActualSpanDiagonals = 18;
                            // 1.9192 m is 70 cm over the 1.2192 m suggestion, past the 60 cm
                            // margin, so it warns.
                            r.General.EntryWidth = 6; r.Primary.BoltLengthPrimary = 1.9192f; r.Primary.RowSpacingPrimary = 1.2f;
                            r.Primary.BoltDiameterStdPrimary = 20; r.Primary.BoltGradeStdPrimary = 520; },
     {"[Warning]", TooLongStart, "length by more than 60 cm"}, {LengthOk}, 1},
    {"WeakBoltAndLongBoltGiveBothWarnings",
     [](ProjectRecord& r) { SuggestedLengthFour(r); r.Primary.BoltLengthPrimary = 8; r.Primary.BoltGradeStdPrimary = 20; },
     {"[Warnings]", TooLongStart, Astm}, {LengthOk}},
    {"UltimateStrengthCapacity", [](ProjectRecord& r) { r.Primary.BoltGradeStdPrimary = 100; },
     {"Actual Roof Bolt Ultimate Capacity........................22.1 (tons)"}, {}, 0, 1},
    {"MetricCapacityInWholeKilonewtons",
     [](ProjectRecord& r) { r.General.DepthofCover = 150; r.General.ActualSpanDiagonals = 20; r.General.EntryWidth = 6.2f;
                            // In metric units the yield capacity prints as a whole number of kN
                            // (163) with no decimal.
                            r.Primary.BoltLengthPrimary = 2; r.Primary.RowSpacingPrimary = 1.2f;
                            r.Primary.BoltDiameterStdPrimary = 20; r.Primary.BoltGradeStdPrimary = 520; },
     {"Actual Roof Bolt Yield Capacity...........................163 (kN)"}, {}, 1},
    {"PsupBelowSuggestedWarns", [](ProjectRecord& r) { r.Primary.RowSpacingPrimary = 8; },
     {"[Warning]", "The actual PSUP for this design is less than the suggested",
      "PSUP. Try changing the roof bolt length, bolt diameter, bolt grade", "or row spacing."},
     {"Actual PSUP OK"}},
    {"SkinControlBelowThree", [](ProjectRecord& r) { r.General.DepthofCover = 0; r.Primary.BoltsperRowPrimary = 0.5f; },
     {"Bolt reinforcement mechanism is skin control or suspension.",
      "Suggested PSUP for this location..........................3.0",
      "Actual PSUP for this design...............................1.2"},
     {"Actual PSUP OK", "The actual PSUP for this design is less than the suggested"}},
};

// A parameterised fixture, so each FindingCase becomes a test named after its name field.
class DesignFindings : public testing::TestWithParam<FindingCase> {};

TEST_P(DesignFindings, PrintsTheFindingsOfTheCase)
{
    const FindingCase& c = GetParam();
    ProjectRecord r = EnglishExample();
    c.change(r);
    // Each case's units and basis reach the page builder, so one table covers both English and
    // metric output.
    const std::string page = Page(r, c.units, c.basis);
    // On failure, both the missing line and the whole page are streamed so the mismatch can be
    // read directly.
    for (const std::string& line : c.present) EXPECT_TRUE(HasLine(page, line)) << line << "\n" << page;
    for (const std::string& line : c.absent) EXPECT_FALSE(HasLine(page, line)) << line << "\n" << page;
}

// The generator returns the case name as the test name, so every name in the table must be unique
// and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Cases, DesignFindings, testing::ValuesIn(kFindingCases),
                         [](const testing::TestParamInfo<FindingCase>& i) { return std::string(i.param.name); });

// The warning block of findings A and B keeps A first.
TEST(DesignReport, BothSpanFindingsInOrder)
{
    ProjectRecord r = EnglishExample();
    // 70 ft is above the 63.2 ft suggestion, while a 50 ft entry raises the minimum sum above 70.
    // Both span findings therefore fire, under the plural heading.
    r.General.ActualSpanDiagonals = 70;
    r.General.EntryWidth = 50;
    const std::string page = Page(r);
    EXPECT_NE(page.find(std::string("[Warnings]\r\n") + FindingA + "\r\n" + FindingB + "\r\n\r\n"), std::string::npos);
}

// The ASTM capacity of a bolt of the stored strength and diameter (ksi and in, or MPa and mm).
float AstmCapacity(float storedStrength, float storedDiameter, int16_t units)
{
    // English strengths in ksi and diameters in inches go to the ASTM function unchanged.
    if (units == 0) return DELK::BoltCapacityASTM(storedStrength, storedDiameter, units);
    // Metric values are converted first: MPa to ksi at 6.894757293 MPa per ksi, and mm to inches
    // at 25.4 mm per inch. The units flag is still passed through.
    return DELK::BoltCapacityASTM(static_cast<float>(storedStrength / (6894.757293 / 1000000 * 1000)),
                                  static_cast<float>(storedDiameter / 25.4), units);
}

// A stored strength for a bolt of the stored diameter whose ASTM capacity is the float nearest
// to the minimum; nothing when the scan finds none.
std::optional<float> StrengthWithAstmCapacity(float minimum, float storedDiameter, int16_t units)
{
    // The ASTM capacity grows in proportion to strength, so the minimum divided by the capacity at
    // strength 1 lands within float rounding of the answer.
    float stored = minimum / AstmCapacity(1.0f, storedDiameter, units);
    // Starts 4000 float steps below the guess so that the upward scan cannot begin past the exact
    // hit.
    for (int i = 0; i < 4000; ++i) stored = std::nextafter(stored, 0.0f);
    // Walks one float at a time over 8000 steps and returns the first strength whose capacity
    // equals the minimum exactly. If rounding skips over the minimum, it returns nullopt.
    for (int i = 0; i < 8000; ++i) {
        if (AstmCapacity(stored, storedDiameter, units) == minimum) return stored;
        stored = std::nextafter(stored, 1e6f);
    }
    return std::nullopt;
}

TEST(DesignReport, AstmCapacityEqualToTheMinimumPasses)
{
    struct Case { int16_t units; float minimum; float diameter; };
    // Indexed by units. At least one diameter in each unit system must hit the minimum exactly, or
    // the boundary is never tested.
    bool found[2] = {false, false};
    for (const Case c : {Case{0, 8.45f, 1.0f}, Case{0, 8.45f, 0.75f}, Case{1, 83.36f, 25.4f}, Case{1, 83.36f, 12.7f},
                         Case{1, 83.36f, 19.05f}}) {
        SCOPED_TRACE(testing::Message() << c.units << " " << c.diameter);
        const std::optional<float> strength = StrengthWithAstmCapacity(c.minimum, c.diameter, c.units);
        if (!strength) continue;  // this diameter's capacities step over the minimum
        ProjectRecord r = EnglishExample();
        r.Primary.BoltDiameterStdPrimary = c.diameter;
        r.Primary.BoltGradeStdPrimary = *strength;
        // A capacity exactly at the minimum must not raise the ASTM warning.
        EXPECT_FALSE(HasLine(Page(r, c.units), Astm));
        float weaker = *strength;
        while (AstmCapacity(weaker, c.diameter, c.units) >= c.minimum) weaker = std::nextafter(weaker, 0.0f);
        r.Primary.BoltGradeStdPrimary = weaker;
        EXPECT_TRUE(HasLine(Page(r, c.units), Astm));
        found[c.units] = true;
    }
    // Guards against every diameter being skipped, which would let the test pass without checking
    // anything.
    EXPECT_TRUE(found[0] && found[1]);
}

// The secondary roof bolts are checked with their own strength and diameter, in the entries
// and in the intersections, against the same minimum; equal passes, one step weaker warns.
TEST(DesignReport, SecondaryRoofBoltAstmCheckUsesItsOwnBolt)
{
    // The secondary ASTM warning with its trailing blank line. It must close the page.
    const std::string warning = std::string(Astm) + "\r\n\r\n";
    struct Case { int16_t units; float minimum; float diameter; bool entry; };
    for (const Case c : {Case{0, 8.45f, 1.0f, true}, Case{0, 8.45f, 1.0f, false}, Case{1, 83.36f, 25.4f, true},
                         Case{1, 83.36f, 25.4f, false}}) {
        SCOPED_TRACE(testing::Message() << "units " << c.units << (c.entry ? " entries" : " intersections"));
        const std::optional<float> strength = StrengthWithAstmCapacity(c.minimum, c.diameter, c.units);
        ASSERT_TRUE(strength.has_value());
        ProjectRecord r = EnglishExample();
        // Exactly one of the entry and intersection analyses is on, so the warning can come only
        // from the chosen bolt.
        r.General.SecondSupEntries = c.entry ? 1 : 0;
        r.General.SecondSupInter = c.entry ? 0 : 1;
        // Only the third system, roof bolts, is selected in both places.
        r.SecEntry.SecEntriesSys = {0, 0, 1, 0};
        r.SecInter.SecInterSys = {0, 0, 1, 0};
        r.SecEntry.RockLoadHeight = 0;  // no anchorage warning in the way
        r.SecInter.RockLoadHeightInter = 0;
        // Binds to the grade field of the chosen location, so the later assignments reach the bolt
        // under test.
        float& grade = c.entry ? r.SecEntry.BoltGradeStdSecEntry : r.SecInter.BoltGradeStdSecInter;
        (c.entry ? r.SecEntry.BoltDiameterStdSecEntry : r.SecInter.BoltDiameterStdSecInter) = c.diameter;
        // A strong primary bolt: its own check passes and must not stand in for the secondary one.
        r.Primary.BoltDiameterStdPrimary = c.units == 0 ? 1.0f : 25.4f;
        // 75 ksi at 1 in, or 520 MPa at 25.4 mm, is well above the minimum. Any warning must
        // therefore come from the secondary bolt.
        r.Primary.BoltGradeStdPrimary = c.units == 0 ? 75.0f : 520.0f;
        grade = *strength;
        std::string page = Page(r, c.units);
        EXPECT_EQ(page.find(Astm), std::string::npos) << page;
        float weaker = *strength;
        while (AstmCapacity(weaker, c.diameter, c.units) >= c.minimum) weaker = std::nextafter(weaker, 0.0f);
        grade = weaker;
        page = Page(r, c.units);
        const std::string blockEnd = c.entry ? "Secondary PRSUP" : "Roof Bolt Support System Stability Factor";
        // The last label of the secondary roof bolt block. The warning must be found after it.
        const std::size_t block = page.rfind(blockEnd);
        ASSERT_NE(block, std::string::npos) << page;
        // The first occurrence of the warning after the block must end exactly at the end of the
        // page.
        EXPECT_EQ(page.find(warning, block), page.size() - warning.size()) << page;
        // With the warning already shown present, equal first and last positions mean it appears
        // exactly once.
        EXPECT_EQ(page.find(Astm), page.rfind(Astm)) << "the primary block raises no warning of its own";
    }
}

// Finds a stability factor that makes the suggested PSUP exactly the target.
float StabilityFactorFor(float target)
{
    // The suggested PSUP at stability factor 1, using the example's CMRR 45, actual sum 60 and
    // cover 400. The suggestion scales with the stability factor above the 3.0 floor.
    const float base = *DELK::CalcSuggestedPSUP(1.0f, DELK::CalcSuggestedSumDiagonals(45), 60, 400, 45);
    // A proportional first guess, which float rounding may leave one or more steps off the target.
    float sf = target / base;
    for (int i = 0; i < 1000; ++i) {
        const float p = *DELK::CalcSuggestedPSUP(sf, DELK::CalcSuggestedSumDiagonals(45), 60, 400, 45);
        if (p == target) return sf;
        // Moves one float toward the target on each try. Each call assumes CalcSuggestedPSUP
        // returns a value for these inputs.
        sf = std::nextafter(sf, p < target ? 100.0f : 0.0f);
    }
    // NAN signals that no stability factor reached the target exactly; the caller rejects it with
    // isfinite.
    return NAN;
}

TEST(DesignReport, SupplementalSupportOnlyAboveTwelve)
{
    ProjectRecord r = EnglishExample();
    // A suggestion of exactly 12.0 must not ask for supplemental support. Only values above 12 do.
    r.Primary.StabilityFactor = StabilityFactorFor(12.0f);
    ASSERT_TRUE(std::isfinite(r.Primary.StabilityFactor));
    std::string page = Page(r);
    EXPECT_TRUE(HasLine(page, "Suggested PSUP for this location..........................12.0"));
    EXPECT_FALSE(HasLine(page, Supplemental));

    r.Primary.StabilityFactor = StabilityFactorFor(12.1f);
    page = Page(r);
    // At 12.1 the advice sits between blank lines, just before the RDI line.
    EXPECT_NE(page.find(std::string("\r\n\r\n") + Supplemental + "\r\n\r\nReinforcement Density Index (RDI)"),
              std::string::npos)
        << page;
}

TEST(DesignReport, EntryHeightCheck)
{
    ProjectRecord r = EnglishExample();
    r.General.PrimSupport = 0;
    r.General.SecondSupEntries = 1;
    // 17.3 ft is the largest rock load height that 30 degree sides allow over a 20 ft entry.
    const std::string adjusted = "(*) Rock Load Height adjusted. Maximum possible height....17.3 (ft)";
    // The example's own entry height is within that limit, so no adjusted line appears.
    EXPECT_FALSE(HasLine(Page(r), adjusted));
    r.SecEntry.RockLoadHeight = 20;
    EXPECT_TRUE(HasLine(Page(r), adjusted));
    // Vertical sides never meet: no limit, no adjusted line, and no division by zero.
    r.SecEntry.RockFallAngle = 0;
    // 150 is above even the 100 that the height function returns for vertical sides, yet no
    // adjustment is printed.
    r.SecEntry.RockLoadHeight = 150;
    const std::string page = Page(r);
    EXPECT_EQ(page.find("(*)"), std::string::npos) << page;
}

TEST(DesignReport, CableAnchorageWarningWrapsAt58)
{
    ProjectRecord r = EnglishExample();
    r.General.PrimSupport = 0;
    r.General.SecondSupEntries = 1;
    // Selects cables and roof bolts. The 2 shows that any nonzero flag turns a system on.
    r.SecEntry.SecEntriesSys = {1, 0, 2, 0};
    const std::string warning =
        "[Warning]\r\nCable bolt may not be long enough to achieve\r\n"
        "adequate anchorage for the assumed rock load height.\r\n\r\n";
    // The warning follows the Secondary PRSUP line and is wrapped so that no text line passes 58
    // characters.
    EXPECT_NE(Page(r).find("Secondary PRSUP...........................................6.6\r\n\r\n" + warning),
              std::string::npos);
    r.SecEntry.CableLengthSecEntry = 12;  // 12 - 4.0 equals the height: not less
    // With the anchorage met, no warning of any kind appears, so the roof bolt system raises none
    // either.
    EXPECT_EQ(Page(r).find("[Warning]"), std::string::npos);
}

TEST(DesignReport, RoofBoltAnchorageWarningWrapsAt58)
{
    ProjectRecord r = EnglishExample();
    r.General.PrimSupport = 0;
    r.General.SecondSupInter = 1;
    r.SecInter.SecInterSys = {0, 0, 1, 0};
    r.SecInter.SupportCapInter3 = 50;
    r.SecInter.StabFactorInter3 = 0.87f;
    // Loads and capacities use a general format: 0 and 50 print without decimals, while the
    // stability factor keeps two. The roof bolt warning wraps onto three lines.
    EXPECT_EQ(Page(r),
              "[DELK CALCULATIONS]\r\n"
              "[SECONDARY INTERSECTION SUPPORT]\r\n"
              "Rock Load.................................................0 (tons)\r\n"
              "\r\n"
              "[SECONDARY INTERSECTION SUPPORT - ROOF BOLTS]\r\n"
              "Roof Bolt Support System Capacity.........................50 (tons)\r\n"
              "Roof Bolt Support System Stability Factor.................0.87\r\n"
              "\r\n"
              "[Warning]\r\n"
              "Secondary roof bolt may not be long enough to\r\n"
              "achieve adequate anchorage for the assumed rock load\r\n"
              "height.\r\n"
              "\r\n");
}

TEST(DesignReport, IntersectionCapacitiesInGeneralFormat)
{
    ProjectRecord r = EnglishExample();
    r.General.PrimSupport = 0;
    r.General.SecondSupInter = 1;
    struct Case { float load; const char* text; };
    // The general format drops trailing zeros and keeps up to seven significant digits, as in
    // 33.33333.
    for (const Case c : {Case{57.5f, "57.5"}, Case{120, "120"}, Case{33.33333f, "33.33333"}}) {
        r.SecInter.RockLoadInter = c.load;
        EXPECT_TRUE(HasLine(Page(r), "Rock Load" + std::string(49, '.') + c.text + " (tons)")) << c.text;
        // Units 1 changes only the suffix. The stored load prints with the same digits,
        // unconverted.
        EXPECT_TRUE(HasLine(Page(r, 1), "Rock Load" + std::string(49, '.') + c.text + " (kN)")) << c.text;
    }
}

TEST(DesignReport, IntersectionBlocksWithoutSystems)
{
    ProjectRecord r = EnglishExample();
    r.General.PrimSupport = 0;
    r.General.SecondSupInter = 1;
    r.SecInter.RockLoadInter = 183;
    const std::string head = "[DELK CALCULATIONS]\r\n"
                             "[SECONDARY INTERSECTION SUPPORT]\r\n"
                             "Rock Load.................................................183 (tons)\r\n";
    // With no intersection systems selected, the block ends right after the rock load line.
    EXPECT_EQ(Page(r), head + "\r\n");
    r.SecInter.RockLoadHeightInter = 20;  // capped at 18.4 ft by the 30 degree sides
    EXPECT_EQ(Page(r), head + "(*) Rock Load Height adjusted. Maximum possible height....18.4 (ft)\r\n\r\n");
}

TEST(DesignReport, IntersectionHeightCap)
{
    ProjectRecord r = EnglishExample();
    r.General.PrimSupport = 0;
    r.General.SecondSupInter = 1;
    // The example's intersection height is below the cap, so no marker appears.
    EXPECT_EQ(Page(r).find("(*)"), std::string::npos);
    r.SecInter.RockLoadHeightInter = 25;
    EXPECT_TRUE(HasLine(Page(r), "(*) Rock Load Height adjusted. Maximum possible height....18.4 (ft)"));
}

TEST(DesignReport, MetricMarginsAndSuffixes)
{
    ProjectRecord r = EnglishExample();
    r.General.PrimSupport = 0;
    r.General.SecondSupEntries = 1;
    r.General.EntryWidth = 6;
    r.SecEntry.SecEntriesSys = {1, 0, 1, 0};
    r.SecEntry.RockLoadHeight = 2.4f;
    r.SecEntry.CableLengthSecEntry = 3.7f;   // 3.7 - 1.3 equals the height: no warning
    r.SecEntry.BoltLengthSecEntry = 2.705f;  // 2.705 - 0.305 equals the height: no warning
    r.SecEntry.CableRowSpacingSecEntry = 2.4f;
    r.SecEntry.CableCapModeSecEntry = 1;
    r.SecEntry.CableCapacityStdSecEntry = 235;
    r.SecEntry.RowSpacingSecEntry = 1.2f;
    r.SecEntry.BoltDiameterStdSecEntry = 20;
    r.SecEntry.BoltGradeStdSecEntry = 520;
    r.SecEntry.RockLoadEntry = 120.5f;
    std::string page = Page(r, 1);
    // The entry rock load gets the metric per-length suffix kN/m.
    EXPECT_TRUE(HasLine(page, "Rock Load.................................................120.5 (kN/m)")) << page;
    EXPECT_EQ(page.find("[Warning]"), std::string::npos) << page;
    // 3.6 - 1.3 = 2.3 and 2.7 - 0.305 = 2.395 both fall short of the 2.4 m height, so both
    // anchorage warnings appear.
    r.SecEntry.CableLengthSecEntry = 3.6f;
    r.SecEntry.BoltLengthSecEntry = 2.7f;
    page = Page(r, 1);
    EXPECT_TRUE(HasLine(page, "Cable bolt may not be long enough to achieve")) << page;
    EXPECT_TRUE(HasLine(page, "Secondary roof bolt may not be long enough to")) << page;
}

TEST(DesignReport, ValuesThatCannotBeComputedShowDashes)
{
    ProjectRecord r = EnglishExample();
    r.General.SecondSupEntries = 1;
    r.SecEntry.SecEntriesSys = {1, 0, 1, 0};
    r.Primary.RowSpacingPrimary = 0;  // zero divisor of PSUP, RDI and PRSUP
    r.General.EntryWidth = 0;         // zero divisor of the secondary indices
    r.General.DepthofCover = -10;     // no logarithm: no suggested bolt length
    const std::string page = Page(r);
    // A value that cannot be computed prints as "--" in the value column, and a unit suffix, where
    // there is one, stays.
    EXPECT_TRUE(HasLine(page, "Actual PSUP for this design...............................--")) << page;
    EXPECT_TRUE(HasLine(page, "Reinforcement Density Index (RDI).........................--"));
    EXPECT_TRUE(HasLine(page, "PRSUP.....................................................--"));
    EXPECT_TRUE(HasLine(page, "Suggested Minimum Roof Bolt Length........................-- (ft)"));
    EXPECT_TRUE(HasLine(page, "Secondary Reinforcement Density Index (SRDI)..............--"));
    // No verdict is claimed from a value that could not be computed.
    EXPECT_FALSE(HasLine(page, "Actual PSUP OK"));
    EXPECT_FALSE(HasLine(page, LengthOk));
    // Every value column, from index 58 on, must be free of any printed NaN or infinity.
    for (const std::string& line : ReportTest::Lines(page)) {
        if (line.size() <= 58) continue;
        const std::string value = line.substr(58);
        for (const char* garbage : {"nan", "inf", "NaN", "Inf"}) EXPECT_EQ(value.find(garbage), std::string::npos) << line;
    }
}

TEST(DesignReport, CalcSupportDesignWritesPageOneOnly)
{
    Document doc;
    doc.WorkParms = EnglishExample();
    // OutBuf is filled in advance so that pages left untouched can be recognised afterwards.
    doc.OutBuf = {"zero", "one", "two", "three", "four"};
    const ProjectRecord before = doc.WorkParms;
    // The run returns -1 and builds only page 1, exactly as Page builds it from the same record.
    EXPECT_EQ(DELK::CalcSupportDesign(doc, BuiltInCatalogues()), -1);
    EXPECT_EQ(doc.OutBuf[1], Page(before));
    EXPECT_EQ(doc.OutBuf[0], "zero");
    EXPECT_EQ(doc.OutBuf[2], "two");
    // The working record must come back unchanged.
    EXPECT_EQ(doc.WorkParms, before);
}

}  // namespace
