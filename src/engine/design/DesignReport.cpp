/*
 * Builds the support-design report page from a project record. DesignReportPage packs the inputs
 * into a Context and writes a heading, then the primary, secondary-entry and
 * secondary-intersection sections, each only when its General flag is 1, all through one Writer.
 * Metric inputs go through ToEnglish before the formulas, while displayed values and the anchorage
 * checks stay in the project's units, with margins from the matching Limits. Checks become
 * Findings that WriteFindings turns into warning blocks or an all-clear line, and any result that
 * is not finite prints as ReportPage::NotComputed.
 */
#include "design/DesignReport.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "design/Formulas.h"
#include "design/HeldValues.h"
#include "design/ReportPage.h"
#include "project/Units.h"
#include "text/UnitLabels.h"
#include "text/Utilities.h"

namespace DELK {
namespace {

using HeldValues::Narrow;
using ReportPage::General;
using ReportPage::Patterned;
using ReportPage::Writer;
using UnitLabels::UnitLabel;

constexpr std::string_view AdjustedHeightLabel =
    "(*) Rock Load Height adjusted. Maximum possible height";
constexpr std::string_view AstmMessage =
    "Bolt capacity may not meet ASTM minimum standards for roof support";
// Carries its own heading and CR LF; WriteAnchorage wraps it at WarningWidth.
constexpr std::string_view CableAnchorageWarning =
    "[Warning]\r\nCable bolt may not be long enough to achieve adequate anchorage for the "
    "assumed rock load height.";
constexpr std::string_view BoltAnchorageWarning =
    "[Warning]\r\nSecondary roof bolt may not be long enough to achieve adequate anchorage "
    "for the assumed rock load height.";
constexpr int16_t WarningWidth = 58;

// Margins and thresholds that differ between the unit systems (ft, tons / m, kN).
struct Limits {
    double BoltLengthMargin;   // longest acceptable excess over the suggested bolt length
    std::string_view BoltLengthMessageEnd;
    double AstmMinimum;        // minimum bolt capacity, tons or kN
    double CableAnchorage;     // cable length beyond the rock-load height
    double BoltAnchorage;      // roof-bolt length beyond the rock-load height
};
// Each message end states the margin of its BoltLengthMargin; the pair is picked once, by unit
// system, in DesignReportPage.
constexpr Limits EnglishLimits{2.0, "length by more than 2 feet", 8.45, 4.0, 1.0};
constexpr Limits MetricLimits{0.6, "length by more than 60 cm", 83.36, 1.3, 0.305};

// A computed value, or nothing when it is not a finite number.
std::optional<float> Finite(std::optional<float> value)
{
    // Catches NaN and infinities, such as a formula dividing by a zero input, so they print as not
    // computed.
    if (value && std::isfinite(*value)) return value;
    return std::nullopt;
}

std::string Shown(std::optional<float> value, std::string_view pattern)
{
    return value ? Patterned(*value, pattern) : std::string(ReportPage::NotComputed);
}

// Converts a value held in the project's unit system to the English unit the formulas take.
struct ToEnglish {
    bool metric;
    float Length(float v) const { return metric ? Narrow(v * Units::FtPerM) : v; }
    float Strength(float v) const
    {
        return metric ? Narrow(v / (6894.757293 / 1000000 * 1000)) : v;
    }
    float Diameter(float v) const { return metric ? Narrow(v / Units::MmPerIn) : v; }
    float Capacity(float v) const { return metric ? Narrow(v / Units::KNPerTon) : v; }
};

// Strength and diameter of a bolt: typed or picked from the lists when chosen by hand
// (source 1), else those of the standard-table row.
struct Bolt {
    float Strength;
    float Diameter;
};
// Example: source 1, gradeOpt 0 and diamOpt 1 give the standard-list grade and the typed diameter;
// any source but 1 ignores all the options.
Bolt SelectBolt(int16_t source, float tableGrade, float tableDiam, int16_t gradeOpt,
                float gradeStd, float grade, int16_t diamOpt, float diamStd, float diam)
{
    if (source == 1)
        return {gradeOpt == 0 ? gradeStd : grade, diamOpt == 0 ? diamStd : diam};
    return {tableGrade, tableDiam};
}
Bolt InEnglish(Bolt b, const ToEnglish& to)
{
    return {to.Strength(b.Strength), to.Diameter(b.Diameter)};
}

// One check of a block: whether it holds (nothing when it could not be made) and its text.
struct Finding {
    std::optional<bool> holds;
    std::string_view message;  // a literal, or a text the caller keeps while the page is written
};

// The findings that hold under "[Warning]" or "[Warnings]"; the all-clear line only when
// every check was made and none holds.
void WriteFindings(Writer& w, std::initializer_list<Finding> findings, std::string_view allClear)
{
    bool allMade = true;
    std::size_t holding = 0;
    for (const Finding& f : findings) {
        // A check not made blocks the all-clear but adds no warning, so with one unmade check and
        // none holding the block prints nothing.
        if (!f.holds) allMade = false;
        else if (*f.holds) ++holding;
    }
    if (holding == 0) {
        if (allMade) w.Line(allClear);
        return;
    }
    // Example: one of two findings holding prints "[Warning]" and its message; both holding print
    // "[Warnings]" and both messages in list order.
    w.Line(holding == 1 ? "[Warning]" : "[Warnings]");
    for (const Finding& f : findings)
        if (f.holds.value_or(false)) w.Line(f.message);
}

// The anchorage warning when the length less its margin, taken as a 32-bit float, falls
// short of the rock-load height.
void WriteAnchorage(Writer& w, float length, double margin, float rockLoadHeight,
                    std::string_view warning)
{
    // Length, margin and height all stay in the project's units: a 10 ft cable less 4 ft reaches
    // 6, short of a 7 ft height, so the warning prints; a comparison that cannot be made prints
    // nothing.
    const float reach = HeldValues::Difference(length, margin);
    if (HeldValues::Below(reach, rockLoadHeight).value_or(false)) {
        w.Raw(Utilities::WrapText(warning, WarningWidth));
        w.Blank();
    }
}

void WriteAstm(Writer& w, const Bolt& english, int16_t unitSystem, const Limits& limits)
{
    // Takes the bolt already in English units together with the unit system, and measures the
    // result against the AstmMinimum of the project's Limits; an unmade comparison prints nothing.
    const float capacity = BoltCapacityASTM(english.Strength, english.Diameter, unitSystem);
    if (HeldValues::Below(capacity, limits.AstmMinimum).value_or(false)) {
        w.Line(AstmMessage);
        w.Blank();
    }
}

// Shared read-only inputs for the section writers; its references point at DesignReportPage's
// arguments and a constexpr Limits, so it lives only while one page is built.
struct Context {
    const ProjectRecord& work;
    int16_t unitSystem;
    int16_t gradeBasis;
    const Catalogues& catalogues;
    bool metric;
    int labels;  // unit-label system: 0 English, 1 metric
    ToEnglish to;
    const Limits& limits;
};

void WritePrimary(Writer& w, const Context& c)
{
    const GeneralParms& g = c.work.General;
    const PrimaryParms& p = c.work.Primary;
    const ToEnglish& to = c.to;

    const float cmrr = g.CMRR;
    // Lengths go to feet for the formulas; CMRR and the bolts per row pass unchanged.
    const float depth = to.Length(g.DepthofCover);
    const float span = to.Length(g.ActualSpanDiagonals);
    const float width = to.Length(g.EntryWidth);
    const float length = to.Length(p.BoltLengthPrimary);
    const float spacing = to.Length(p.RowSpacingPrimary);
    const float perRow = p.BoltsperRowPrimary;
    const Bolt bolt = InEnglish(
        SelectBolt(p.BoltOptionsPrimary, p.BoltTableGradePrimary, p.BoltTableDiamPrimary,
                   p.BoltGradeOptPrimary, p.BoltGradeStdPrimary, p.BoltGradePrimary,
                   p.BoltDiameterOptPrimary, p.BoltDiameterStdPrimary, p.BoltDiameterPrimary),
        to);
    const float F = bolt.Strength;
    const float d = bolt.Diameter;

    // Both spans come back in feet and are compared with span in feet below; only the shown
    // suggested span is turned back to metres.
    const float suggestedSpanFt = CalcSuggestedSumDiagonals(cmrr);
    const float minimumSpanFt = CalcMinSumDiagonals(width, c.unitSystem);
    // Each result goes through Finite, so a NaN or infinite result reads as not computed and the
    // checks built on it are not made.
    const auto suggestedPsup = Finite(CalcSuggestedPSUP(p.StabilityFactor, suggestedSpanFt, span, depth, cmrr));
    const auto actualPsup = Finite(CalcActualPSUP(length, perRow, d, F, spacing, width, c.gradeBasis, c.catalogues));
    const auto rdi = Finite(CalcRDI(length, perRow, d, F, spacing, width, c.gradeBasis, c.catalogues));
    const auto prsup = Finite(CalcPRSUP(length, perRow, d, F, spacing, width, c.gradeBasis, c.catalogues));
    auto suggestedLength = Finite(CalcSuggestedBoltLength(span, depth, cmrr));
    float suggestedSpan = suggestedSpanFt;
    // The suggested length returns to metres so it compares directly with the typed
    // BoltLengthPrimary.
    if (c.metric) {
        suggestedSpan = Narrow(suggestedSpanFt / Units::FtPerM);
        if (suggestedLength) suggestedLength = Narrow(*suggestedLength / Units::FtPerM);
    }

    // Intersection span.
    w.Line("[INTERSECTION SPAN INFORMATION]");
    w.Value("Suggested Sum of Diagonals", Patterned(suggestedSpan, "#.0"), UnitLabel(c.labels, UnitLabels::Length));
    w.Value("Actual Sum of Diagonals", Patterned(g.ActualSpanDiagonals, "#.0"), UnitLabel(c.labels, UnitLabels::Length));
    const bool spanKnown = std::isfinite(span);
    Finding exceeds{std::nullopt, "Actual sum of diagonals exceeds suggested sum of diagonals."};
    Finding mismatch{std::nullopt, "Intersection diagonals and entry width may not match."};
    // A span that is not finite on either side leaves its check unmade.
    if (spanKnown && std::isfinite(suggestedSpanFt)) exceeds.holds = span > suggestedSpanFt;
    if (spanKnown && std::isfinite(minimumSpanFt)) mismatch.holds = span < minimumSpanFt;
    WriteFindings(w, {exceeds, mismatch}, "Intersection Span: OK.");
    w.Blank();

    // Primary roof bolts.
    w.Line("[PRIMARY SUPPORT - ROOF BOLTS]");
    // gradeBasis 1 names the ultimate capacity, any other value the yield capacity.
    const std::string_view capacityLabel = c.gradeBasis == 1 ? "Actual Roof Bolt Ultimate Capacity"
                                                             : "Actual Roof Bolt Yield Capacity";
    // Metric shows BoltCapacityKN with no decimals; English shows half of BoltCapacity to one
    // decimal.
    if (c.metric)
        w.Value(capacityLabel, Patterned(BoltCapacityKN(F, d), "0"), UnitLabel(c.labels, UnitLabels::Capacity));
    else
        w.Value(capacityLabel, Patterned(BoltCapacity(F, d) / 2, "0.0"), UnitLabel(c.labels, UnitLabels::Capacity));
    w.Value("Actual Roof Bolt Length", Patterned(p.BoltLengthPrimary, "#.0"), UnitLabel(c.labels, UnitLabels::Length));
    w.Value("Suggested Minimum Roof Bolt Length", Shown(suggestedLength, "#.0"), UnitLabel(c.labels, UnitLabels::Length));

    // Starts unmade with an empty message, so a missing suggested or actual length gives neither a
    // warning nor the all-clear.
    Finding lengthFinding;
    // Declared outside the branch so the text that lengthFinding.message views lives until
    // WriteFindings has printed it.
    std::string longerMessage;
    if (suggestedLength && std::isfinite(p.BoltLengthPrimary)) {
        if (p.BoltLengthPrimary < *suggestedLength) {
            lengthFinding = {true, "The actual roof bolt length is shorter than the suggested length"};
        } else {
            // Example in feet: actual 8 less suggested 5.5 is 2.5, above the 2 ft margin, so the
            // longer warning holds; an equal length gives an excess of 0 and no warning.
            const float excess = HeldValues::Difference(p.BoltLengthPrimary, HeldValues::Decimal(*suggestedLength));
            const auto tooLong = HeldValues::Above(excess, c.limits.BoltLengthMargin);
            lengthFinding.holds = tooLong;
            longerMessage = std::string("The actual roof bolt length is longer than the suggested\r\n")
                            + std::string(c.limits.BoltLengthMessageEnd);
            lengthFinding.message = longerMessage;
        }
    }
    // Unlike the secondary bolts, the primary ASTM check shares the findings block and so can
    // withhold the all-clear.
    const Finding astm{HeldValues::Below(BoltCapacityASTM(F, d, c.unitSystem), c.limits.AstmMinimum),
                       AstmMessage};
    WriteFindings(w, {lengthFinding, astm}, "Roof Bolt Length OK.");
    w.Blank();

    // Design verdict.
    w.Line("[DELK DESIGN]");
    std::optional<float> suggestedShown = suggestedPsup;
    std::string_view message;
    // A suggested PSUP below 3 always gives the skin-control line and shows 3.0 in its place,
    // whatever the actual PSUP; e.g. 2.4 shows as 3.0. Otherwise the pair is compared only when
    // both are known, and with either missing no verdict line prints.
    if (suggestedPsup && *suggestedPsup < 3.0f) {
        message = "Bolt reinforcement mechanism is skin control or suspension.";
        suggestedShown = 3.0f;
    } else if (suggestedPsup && actualPsup) {
        message = *actualPsup < *suggestedPsup
                      ? "[Warning]\r\n"
                        "The actual PSUP for this design is less than the suggested\r\n"
                        "PSUP. Try changing the roof bolt length, bolt diameter, bolt grade\r\n"
                        "or row spacing."
                      : "Actual PSUP OK";
    }
    w.Value("Suggested PSUP for this location", Shown(suggestedShown, "0.0"));
    w.Value("Actual PSUP for this design", Shown(actualPsup, "0.0"));
    if (!message.empty()) w.Line(message);
    w.Blank();
    // Tests the shown value, so a raised 3.0 never triggers it; a suggested PSUP of 12.5 does.
    if (suggestedShown && *suggestedShown > 12.0f) {
        w.Line("Consider using supplemental support for roof control");
        w.Blank();
    }
    // Printed every time, as not computed when the result is not finite.
    w.Value("Reinforcement Density Index (RDI)", Shown(rdi, "0.0"));
    w.Value("PRSUP", Shown(prsup, "0.0"));
    w.Blank();
}

void WriteEntries(Writer& w, const Context& c)
{
    const SecEntryParms& e = c.work.SecEntry;
    const ToEnglish& to = c.to;
    // Entry loads and capacities use the load-per-length label; the intersection section uses the
    // capacity label.
    const std::string& perLength = UnitLabel(c.labels, UnitLabels::LoadPerLength);
    const std::string& lengthUnit = UnitLabel(c.labels, UnitLabels::Length);
    // The entry width in feet feeds the SRDI and PRSUP formulas; the height check below uses the
    // typed width.
    const float width = to.Length(c.work.General.EntryWidth);

    w.Line("[SECONDARY ENTRY SUPPORT]");
    w.Value("Rock Load", Patterned(e.RockLoadEntry, "0.0"), perLength);
    // Vertical sides (a fall angle of 0) never meet: there is no height limit to check.
    if (e.RockFallAngle != 0) {
        // Uses the typed width, angle and height in the project's units; the adjusted line appears
        // only when the typed height exceeds a finite maximum.
        const double maximum = CalcMaxRockLoadHeightEntry(c.work.General.EntryWidth, e.RockFallAngle);
        if (std::isfinite(maximum) && e.RockLoadHeight > maximum)
            w.Value(AdjustedHeightLabel, Patterned(maximum, "0.0"), lengthUnit);
    }
    w.Blank();

    // Each support system is written only when its flag is 1, in the fixed order cable, truss,
    // roof bolt, standing; several may appear together.
    if (e.SecEntriesSys[CableBolts] == 1) {
        const float length = to.Length(e.CableLengthSecEntry);
        const float spacing = to.Length(e.CableRowSpacingSecEntry);
        float capacity;
        // Capacity mode 0 derives the capacity from the cable diameter and the catalogues;
        // otherwise option 0 takes the standard-list value and any other option the typed one.
        if (e.CableCapModeSecEntry == 0)
            capacity = CableCapacityFromDiameter(e.CableDiamSecEntry, c.unitSystem, c.catalogues);
        else
            capacity = e.CableCapacityOptSecEntry == 0 ? e.CableCapacityStdSecEntry : e.CableCapacitySecEntry;
        // The capacity goes to English units, is doubled and narrowed, and this one value feeds
        // both cable formulas.
        const float kips = Narrow(to.Capacity(capacity) * 2.0);
        w.Line("[SECONDARY ENTRY SUPPORT - CABLE BOLTS]");
        // Support capacity and stability factor are printed as stored; this page does not compute
        // them.
        w.Value("Cable Bolt System Support Capacity", Patterned(e.SupportCapEntry1, "0.0"), perLength);
        w.Value("Cable Bolt System Stability Factor", Patterned(e.StabFactorEntry1, "0.00"));
        w.Value("Secondary Reinforcement Density Index (SRDI)",
                Shown(Finite(CalcCableSRDI(length, e.CableBoltsPerRowSecEntry, kips, spacing, width)), "0.0"));
        w.Value("Secondary PRSUP",
                Shown(Finite(CalcSecondaryPRSUP(length, e.CableBoltsPerRowSecEntry, kips, spacing, width)), "0.0"));
        w.Blank();
        WriteAnchorage(w, e.CableLengthSecEntry, c.limits.CableAnchorage, e.RockLoadHeight, CableAnchorageWarning);
    }
    if (e.SecEntriesSys[TrussBolts] == 1) {
        w.Line("[SECONDARY ENTRY SUPPORT - TRUSSES]");
        w.Value("Truss System Support Capacity", Patterned(e.SupportCapEntry2, "0.0"), perLength);
        w.Value("Truss Stability Factor", Patterned(e.StabFactorEntry2, "0.00"));
        w.Blank();
    }
    if (e.SecEntriesSys[RoofBolts] == 1) {
        const float length = to.Length(e.BoltLengthSecEntry);
        const float spacing = to.Length(e.RowSpacingSecEntry);
        const Bolt bolt = InEnglish(
            SelectBolt(e.BoltOptionsSecEntry, e.BoltTableGradeSecEntry, e.BoltTableDiamSecEntry,
                       e.BoltGradeOptSecEntry, e.BoltGradeStdSecEntry, e.BoltGradeSecEntry,
                       e.BoltDiameterOptSecEntry, e.BoltDiameterStdSecEntry, e.BoltDiameterSecEntry),
            to);
        // The bolt's capacity at the ultimate strength of its strength taken as a yield grade, in tons.
        const float tons = Narrow(BoltCapacityFromGrade(bolt.Strength, bolt.Diameter, c.catalogues) / 2);
        w.Line("[SECONDARY ENTRY SUPPORT - ROOF BOLTS]");
        w.Value("Roof Bolt Support System Capacity", Patterned(e.SupportCapEntry3, "0.0"), perLength);
        w.Value("Roof Bolt Support System Stability Factor", Patterned(e.StabFactorEntry3, "0.00"));
        // SRDI takes the halved capacity, while PRSUP below takes the bolt's diameter and strength
        // with the grade basis and catalogues.
        w.Value("Secondary Reinforcement Density Index (SRDI)",
                Shown(Finite(CalcBoltSRDI(length, e.BoltsperRowSecEntry, tons, spacing, width)), "0.0"));
        w.Value("Secondary PRSUP",
                Shown(Finite(CalcPRSUP(length, e.BoltsperRowSecEntry, bolt.Diameter, bolt.Strength, spacing,
                                       width, c.gradeBasis, c.catalogues)),
                      "0.0"));
        w.Blank();
        // The anchorage warning comes before the ASTM line, and neither goes through
        // WriteFindings, so this block has no all-clear.
        WriteAnchorage(w, e.BoltLengthSecEntry, c.limits.BoltAnchorage, e.RockLoadHeight, BoltAnchorageWarning);
        WriteAstm(w, bolt, c.unitSystem, c.limits);
    }
    if (e.SecEntriesSys[StandingSupports] == 1) {
        w.Line("[SECONDARY ENTRY SUPPORT - STANDING SUPPORTS]");
        w.Value("Standing Support System Capacity", Patterned(e.SupportCapEntry4, "0.0"), perLength);
        w.Value("Standing Support System Stability Factor", Patterned(e.StabFactorEntry4, "0.00"));
        w.Blank();
    }
}

void WriteIntersections(Writer& w, const Context& c)
{
    const SecInterParms& s = c.work.SecInter;
    // Intersection values are printed with General formatting rather than a fixed pattern.
    const std::string& capacity = UnitLabel(c.labels, UnitLabels::Capacity);

    w.Line("[SECONDARY INTERSECTION SUPPORT]");
    w.Value("Rock Load", General(s.RockLoadInter), capacity);
    // Takes the typed height, span and both fall angles; the adjusted line appears only for a
    // finite result below the typed height.
    const float allowed = CalcMaxRockLoadHeightIntersection(
        s.RockLoadHeightInter, c.work.General.ActualSpanDiagonals, s.RockFallAngleEntry, s.RockFallAngleXcut);
    if (std::isfinite(allowed) && s.RockLoadHeightInter > allowed)
        w.Value(AdjustedHeightLabel, Patterned(allowed, "0.0"), UnitLabel(c.labels, UnitLabels::Length));
    w.Blank();

    // Unlike the entry section, cables here get no SRDI or PRSUP, only the stored values and the
    // anchorage check.
    if (s.SecInterSys[CableBolts] == 1) {
        w.Line("[SECONDARY INTERSECTION SUPPORT - CABLE BOLTS]");
        w.Value("Cable Bolt System Support Capacity", General(s.SupportCapInter1), capacity);
        w.Value("Cable Bolt System Stability Factor", Patterned(s.StabFactorInter1, "0.00"));
        w.Blank();
        WriteAnchorage(w, s.CableLengthSecInter, c.limits.CableAnchorage, s.RockLoadHeightInter, CableAnchorageWarning);
    }
    if (s.SecInterSys[TrussBolts] == 1) {
        w.Line("[SECONDARY INTERSECTION SUPPORT - TRUSSES]");
        w.Value("Truss System Support Capacity", General(s.SupportCapInter2), capacity);
        w.Value("Truss Stability Factor", Patterned(s.StabFactorInter2, "0.00"));
        w.Blank();
    }
    if (s.SecInterSys[RoofBolts] == 1) {
        // The bolt is selected only for the ASTM check; no bolt length or spacing is read here.
        const Bolt bolt = InEnglish(
            SelectBolt(s.BoltOptionsSecInter, s.BoltTableGradeSecInter, s.BoltTableDiamSecInter,
                       s.BoltGradeOptSecInter, s.BoltGradeStdSecInter, s.BoltGradeSecInter,
                       s.BoltDiameterOptSecInter, s.BoltDiameterStdSecInter, s.BoltDiameterSecInter),
            c.to);
        w.Line("[SECONDARY INTERSECTION SUPPORT - ROOF BOLTS]");
        w.Value("Roof Bolt Support System Capacity", General(s.SupportCapInter3), capacity);
        w.Value("Roof Bolt Support System Stability Factor", Patterned(s.StabFactorInter3, "0.00"));
        w.Blank();
        WriteAnchorage(w, s.BoltLengthSecInter, c.limits.BoltAnchorage, s.RockLoadHeightInter, BoltAnchorageWarning);
        WriteAstm(w, bolt, c.unitSystem, c.limits);
    }
    if (s.SecInterSys[StandingSupports] == 1) {
        w.Line("[SECONDARY INTERSECTION SUPPORT - STANDING SUPPORTS]");
        w.Value("Standing Support System Capacity", General(s.SupportCapInter4), capacity);
        w.Value("Standing Support System Stability Factor", Patterned(s.StabFactorInter4, "0.00"));
        w.Blank();
    }
}

}  // namespace

std::string DesignReportPage(const ProjectRecord& work, int16_t unitSystem, int16_t gradeBasis,
                             const Catalogues& catalogues)
{
    // Any unitSystem other than 0 counts as metric here, choosing metric labels, conversions and
    // Limits. With no section flag at 1, the page is the heading line alone.
    const bool metric = unitSystem != 0;
    const Context c{work,   unitSystem,      gradeBasis, catalogues,
                    metric, metric ? 1 : 0,  ToEnglish{metric}, metric ? MetricLimits : EnglishLimits};
    Writer w;
    w.Line("[DELK CALCULATIONS]");
    if (work.General.PrimSupport == 1) WritePrimary(w, c);
    if (work.General.SecondSupEntries == 1) WriteEntries(w, c);
    if (work.General.SecondSupInter == 1) WriteIntersections(w, c);
    return w.Take();
}

int16_t CalcSupportDesign(Document& doc, const Catalogues& catalogues)
{
    // Overwrites doc.OutBuf[1], the same slot CalcBoltingCost fills, so the page of the later call
    // stays; returns -1 whatever the page holds.
    doc.OutBuf[1] = DesignReportPage(doc.WorkParms, doc.UnitSystem, doc.GradeBasis, catalogues);
    return -1;
}

}  // namespace DELK
