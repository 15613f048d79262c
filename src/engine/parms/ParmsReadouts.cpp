/*
 * Computes the dialog's four read-outs from control texts. Every input goes through Read, which
 * takes the leading number, scales it and holds it as a 32-bit float, so an overflowing value acts
 * like a missing one. Each calculation checks its inputs in order and, on the first failure,
 * writes "--" to its main caption or clears its page's result labels. The secondary pages then
 * work out a rock load and hand each ticked system's capacity to ShowSystem, which writes capacity
 * and stability factor together. The four share no state beyond the controls.
 */
#include "parms/ParmsReadouts.h"

#include <cmath>
#include <optional>
#include <string>

#include "design/Formulas.h"
#include "project/Units.h"
#include "text/NumberText.h"

namespace Parms {

namespace {

using Value = std::optional<float>;

// The leading number of a control's text times a unit factor, held as a 32-bit float; nothing
// when it does not fit one (such a value can only be a failed guard, never a result).
Value Read(const std::string& text, double factor = 1.0) {
    // The product is formed in double before ToFloat decides whether it fits, so the factor is
    // applied before the range test.
    return NumberText::ToFloat(NumberText::Val(text) * factor);
}

// A result held as a 32-bit float; nothing when it overflows.
Value Hold(double v) { return NumberText::ToFloat(v); }

// Metric lengths are scaled to feet with FtPerM for formulas that work in feet; English lengths
// pass with factor 1.
double LengthFactor(const ReadoutContext& ctx) { return ctx.UnitSystem != 0 ? Units::FtPerM : 1.0; }

const std::string WarningsHeading = "WARNINGS:\r\n";
const std::string WarningAboveSuggestion = "Actual sum of diagonals exceeds suggested sum of diagonals.\r\n";
const std::string WarningWidthMismatch = "Intersection diagonals and entry width may not match.\r\n";

// The largest angle of a fall, just under a right angle, as the program holds it.
const float HalfPi = static_cast<float>(Units::Pi / 2);

// Degrees to radians, held as a 32-bit float; nothing unless 0 <= a < pi/2.
Value FallAngleRadians(const std::string& text) {
    const Value degrees = Read(text);
    if (!degrees) return std::nullopt;
    // Example: 30 degrees gives about 0.5236; 90 degrees reaches HalfPi and is refused, since the
    // angle is later fed to a tangent.
    const float a = static_cast<float>(*degrees * Units::RadiansPerDegree);
    if (!(a >= 0 && a < HalfPi)) return std::nullopt;
    return a;
}

// The diameter and strength texts of a page's roof bolt: from the bolt-table grid's current
// row, or from the manual diameter and grade controls.
struct BoltTexts {
    const std::string& Diameter;
    const std::string& Strength;
};

BoltTexts ChooseBolt(OptionIndex source, const BoltGrid& grid, OptionIndex diameterOpt, const ComboBox& diameterCombo,
                     const std::string& diameterText, OptionIndex gradeOpt, const ComboBox& gradeCombo,
                     const std::string& gradeText) {
    // Option 1 is the manual frame, where diameter and grade each come from their list (option 0)
    // or their typed box; any other source index reads the grid.
    if (ArrayIndex(source) == 1) {
        return {ArrayIndex(diameterOpt) == 0 ? diameterCombo.Text : diameterText,
                ArrayIndex(gradeOpt) == 0 ? gradeCombo.Text : gradeText};
    }
    // Columns 2 and 3 of the grid's current row hold the diameter and the strength.
    return {grid.Cell(grid.Row, 2), grid.Cell(grid.Row, 3)};
}

// The yield grade a secondary roof bolt's capacity is worked from, in the project's units.
float YieldGrade(float strength, const ReadoutContext& ctx) {
    // With yield grades the strength already is the grade; with ultimate strengths DELK converts
    // it by the unit system's table in the catalogues.
    if (ctx.GradeBasis == 0) return strength;
    return ctx.UnitSystem != 0 ? DELK::UTSToGradeMetric(strength, ctx.Catalogs)
                               : DELK::UTSToGrade(strength, ctx.Catalogs);
}

// Yield capacity of one roof bolt: tons (English: d in, G in ksi) or kN (metric: d in mm,
// G in MPa), before the count and spacing are applied.
double RoofBoltCapacity(double n, float G, float d, const ReadoutContext& ctx) {
    // Metric: mm to m, then n·G·1000·π·d²/4; example n=1, G=500, d=20 gives 500·1000·π·0.0004/4 ≈
    // 157.1.
    if (ctx.UnitSystem != 0) {
        const double dm = d / 1000.0;
        return n * G * 1000.0 * Units::Pi * (dm * dm) / 4;
    }
    // English: ksi times 1000 gives psi, divided by PoundsPerTon gives tons per square inch, then
    // times the bolt's area in square inches.
    return n * G * 1000.0 / Units::PoundsPerTon * Units::Pi * (static_cast<double>(d) * d) / 4;
}

// Capacity of one cable bolt by the page's capacity mode and option.
Value CableCapacity(OptionIndex mode, OptionIndex option, const ComboBox& diameter, const ComboBox& listed,
                    const std::string& typed, const ReadoutContext& ctx) {
    // Mode 0 takes the capacity from the cable diameter through the catalogue; an unreadable
    // diameter gives nothing, which the caller shows as "--".
    if (ArrayIndex(mode) == 0) {
        const Value d = Read(diameter.Text);
        if (!d) return std::nullopt;
        return DELK::CableCapacityFromDiameter(*d, ctx.UnitSystem, ctx.Catalogs);
    }
    // Mode 1 reads the listed capacity (option 0) or the typed one as it stands, with no unit
    // conversion.
    return Read(ArrayIndex(option) == 0 ? listed.Text : typed);
}

// Writes one system's capacity and stability factor; "--" when either does not fit a float.
void ShowSystem(std::string& capacityLabel, std::string& factorLabel, std::optional<double> capacity, float load,
                const char* capacityPattern) {
    // Capacity and factor are held separately, so a capacity that fits with a factor that
    // overflows still shows "--" on both labels. Callers pass only a positive load; example
    // capacity 30 on a load of 12 gives a factor of 2.5.
    const Value c = capacity ? Hold(*capacity) : std::nullopt;
    const Value sf = c ? Hold(static_cast<double>(*c) / load) : std::nullopt;
    if (!c || !sf) {
        capacityLabel = NotComputable;
        factorLabel = NotComputable;
        return;
    }
    capacityLabel = NumberText::FormatHeld(*c, capacityPattern);
    factorLabel = NumberText::FormatHeld(*sf, "0.#0");
}

// The bolt diameter in inches and strength in ksi of the primary bolt, as held.
struct PrimaryBolt {
    float D;
    float G;
};

// The primary calculation works in inches and ksi whatever the project's units, so a metric bolt
// is converted here rather than in Read.
std::optional<PrimaryBolt> ReadPrimaryBolt(const ParmsControls& c, const ReadoutContext& ctx) {
    const BoltTexts texts =
        ChooseBolt(c.optBoltOptionsPrimary, c.VSFlexGridPrimary, c.optBoltDiameterPrimary, c.cmbBoltDiameterPrimary,
                   c.txtBoltDiameterPrimary, c.optBoltGradePrimary, c.cmbBoltGradePrimary, c.txtBoltGradePrimary);
    const bool metric = ctx.UnitSystem != 0;
    // Example: 20 mm divided by MmPerIn gives about 0.79 in.
    const Value D = metric ? Hold(NumberText::Val(texts.Diameter) / Units::MmPerIn) : Read(texts.Diameter);
    // MPa to ksi through pascals per psi: 500 MPa gives 500e6/6894.757293/1000 ≈ 72.5 ksi.
    const Value G = metric ? Hold(NumberText::Val(texts.Strength) * 1000000 / 6894.757293 / 1000) : Read(texts.Strength);
    if (!D || !G) return std::nullopt;
    return PrimaryBolt{*D, *G};
}

}  // namespace

// Lengths are read with the feet factor, so a metric project's inputs reach the DELK formulas in
// feet. A failed guard sets only txtSugPSUP to "--"; the other captions keep their last text.
void CalcGeneralSuggestions(ParmsControls& c, const ReadoutContext& ctx) {
    const bool metric = ctx.UnitSystem != 0;
    const double k = LengthFactor(ctx);
    auto fail = [&] { c.txtSugPSUP = NotComputable; };

    const Value SF = Read(c.txtStabilityFactor);
    if (!SF || *SF < 1) return fail();
    const Value CMRR = Read(c.txtCMRR);
    if (!CMRR || !(*CMRR >= 0 && *CMRR <= 100)) return fail();
    const Value W = Read(c.txtEntryWidth, k);
    if (!W || *W <= 0) return fail();
    const Value Is = Read(c.txtActualSpanDiagonals, k);
    // The sum of diagonals must exceed the entry width, which also makes it positive.
    if (!Is || *Is <= *W) return fail();
    const Value H = Read(c.txtDepthofCover, k);
    if (!H || *H < 0) return fail();

    // A metric project shows the suggestion in metres and works on from its value in feet.
    float IsSug = DELK::CalcSuggestedSumDiagonals(*CMRR);
    // IsSug is replaced by the shown metres converted back, so the PSUP formula works from the
    // same held value the user sees rather than the first result.
    float shownSug = IsSug;
    if (metric) {
        shownSug = static_cast<float>(IsSug / k);
        IsSug = static_cast<float>(shownSug * k);
    }
    const std::optional<float> psup = DELK::CalcSuggestedPSUP(*SF, IsSug, *Is, *H, *CMRR);
    const std::optional<float> minLength = DELK::CalcSuggestedBoltLength(*Is, *H, *CMRR);
    if (!psup || !minLength) return fail();

    // The warnings box is rebuilt only in English projects; in a metric project its text and
    // visibility stay as they were.
    if (!metric) {
        const float minIs = DELK::CalcMinSumDiagonals(*W, ctx.UnitSystem);
        c.txtMessage = WarningsHeading;
        bool warned = false;
        // Example: a suggested 60 with an actual 65 adds the first warning. Both warnings can
        // appear together, and with neither the box is hidden although its heading text is still
        // set.
        if (*Is > IsSug) {
            c.txtMessage += WarningAboveSuggestion;
            warned = true;
        }
        if (*Is < minIs) {
            c.txtMessage += WarningWidthMismatch;
            warned = true;
        }
        c.txtMessageVisible = warned;
    }

    c.txtSugSumDiagonals = NumberText::FormatHeld(shownSug, "0.0");
    // The metric length is shown from its conversion to metres, which is not held.
    c.txtSuggestBoltLength = metric ? NumberText::Format(*minLength / k, "0.0") : NumberText::FormatHeld(*minLength, "0.0");
    c.txtSugPSUP = NumberText::FormatHeld(*psup, "0.0");
}

void CalcPrimaryPSUP(ParmsControls& c, const ReadoutContext& ctx) {
    const double k = LengthFactor(ctx);
    auto fail = [&] { c.txtActualPSUP = NotComputable; };

    const Value N = Read(c.txtBoltsperRowPrimary);
    // Each guard in turn can end the calculation with "--"; the bolt count must lie in (0, 10] and
    // lengths are read in feet.
    if (!N || !(*N > 0 && *N <= 10)) return fail();
    const Value L = Read(c.txtBoltLengthPrimary, k);
    if (!L || *L <= 0) return fail();
    const std::optional<PrimaryBolt> bolt = ReadPrimaryBolt(c, ctx);
    // Example: a metric 20 mm bolt (about 0.79 in) passes the 0.5 to 1.25 in range, and a 12 mm
    // bolt (about 0.47 in) fails it.
    if (!bolt || !(bolt->D > 0.5f && bolt->D <= 1.25f)) return fail();
    if (bolt->G <= 0) return fail();
    const Value S = Read(c.txtRowSpacingPrimary, k);
    if (!S || *S <= 0) return fail();
    const Value W = Read(c.txtEntryWidth, k);
    if (!W || *W <= 0) return fail();

    const std::optional<float> psup =
        DELK::CalcActualPSUP(*L, *N, bolt->D, bolt->G, *S, *W, ctx.GradeBasis, ctx.Catalogs);
    if (!psup) return fail();
    c.txtActualPSUP = NumberText::FormatHeld(*psup, "0.0");
}

void ClearEntryOutputs(ParmsControls& c) {
    c.txtRockLoadEntry.fill(NotComputable);
    c.txtSupportCapEntry.fill(NotComputable);
    c.txtStabFactorEntry.fill(NotComputable);
}

void ClearInterOutputs(ParmsControls& c) {
    c.txtRockLoadInter.fill(NotComputable);
    c.txtSupportCapInter.fill(NotComputable);
    c.txtStabFactorInter.fill(NotComputable);
}

// Unlike the general read-out, this page reads its lengths as typed, without the feet factor. The
// unit-weight floor is 15 in a metric project and 100 in an English one.
void CalcSecSupportEntries(ParmsControls& c, const ReadoutContext& ctx) {
    const bool metric = ctx.UnitSystem != 0;

    const Value UW = Read(c.txtUnitWeight);
    if (!UW || *UW < (metric ? 15.0f : 100.0f)) return ClearEntryOutputs(c);
    const Value h = Read(c.txtRockLoadHeight);
    if (!h || *h <= 0) return ClearEntryOutputs(c);
    // The angle is read twice: in degrees for the DELK height formula, and in radians, checked
    // below a right angle, for the tangent.
    const Value angle = Read(c.txtRockFallAngle);
    const Value a = FallAngleRadians(c.txtRockFallAngle);
    if (!a) return ClearEntryOutputs(c);
    const Value W = Read(c.txtEntryWidth);
    if (!W || *W <= 0) return ClearEntryOutputs(c);

    // The fallen block: a trapezoid, or a triangle where its sides meet below h.
    const Value b = Hold(*W - 2.0 * *h * std::tan(static_cast<double>(*a)));
    if (!b) return ClearEntryOutputs(c);
    Value area;
    if (*b >= 0) {
        area = Hold((static_cast<double>(*W) + *b) / 2 * *h);
    } else {
        const Value hmax = Hold(DELK::CalcMaxRockLoadHeightEntry(*W, *angle));
        if (!hmax) return ClearEntryOutputs(c);
        area = Hold(static_cast<double>(*W) * *hmax / 2);
    }
    if (!area) return ClearEntryOutputs(c);
    // English loads are divided by PoundsPerTon to give tons; metric loads keep the product of
    // area and unit weight.
    const Value load = Hold(static_cast<double>(*area) * *UW / (metric ? 1.0 : Units::PoundsPerTon));
    if (!load || *load <= 0) return ClearEntryOutputs(c);

    // Every rock-load label of the page gets the same text.
    c.txtRockLoadEntry.fill(NumberText::FormatHeld(*load, "0.0"));

    // Cable bolts.
    if (c.chkSecEntries[0] == 1) {
        const Value S = Read(c.txtCableRowSpacingSecEntry);
        if (!S || *S > 0) {
            const Value n = Read(c.txtCableBoltsPerRowSecEntry);
            const Value P = CableCapacity(c.optCableCapModeSecEntry, c.optCableCapacitySecEntry,
                                          c.cmbCableDiamSecEntry, c.cmbCableCapacitySecEntry,
                                          c.txtCableCapacitySecEntry, ctx);
            std::optional<double> C;
            if (S && n && P) C = static_cast<double>(*n) * *P / *S;
            ShowSystem(c.txtSupportCapEntry[0], c.txtStabFactorEntry[0], C, *load, "0.0");
        }
    }
    // Truss bolts.
    if (c.chkSecEntries[1] == 1) {
        const Value S = Read(c.txtTrussSpacingSecEntry);
        if (!S || *S > 0) {
            const Value T = Read(c.txtTrussCapacitySecEntry);
            const Value theta = Read(c.txtTrussAngleSecEntry);
            std::optional<double> C;
            // Each truss contributes twice the vertical part of its capacity; example T=10, θ=45°,
            // S=4 gives 2·10·0.707/4 ≈ 3.54.
            if (S && T && theta) C = 2.0 * *T * std::cos(*theta * Units::RadiansPerDegree) / *S;
            ShowSystem(c.txtSupportCapEntry[1], c.txtStabFactorEntry[1], C, *load, "0.0");
        }
    }
    // Roof bolts.
    if (c.chkSecEntries[2] == 1) {
        const Value n = Read(c.txtBoltsperRowSecEntry);
        const Value S = Read(c.txtRowSpacingSecEntry);
        // Count and spacing must each be positive when readable; as with the other systems,
        // capacity per row is divided by the spacing.
        if ((!n || *n > 0) && (!S || *S > 0)) {
            const BoltTexts texts = ChooseBolt(c.optBoltOptionsSecEntry, c.VSFlexGridEntry, c.optBoltDiameterSecEntry,
                                               c.cmbBoltDiameterSecEntry, c.txtBoltDiameterSecEntry,
                                               c.optBoltGradeSecEntry, c.cmbBoltGradeSecEntry, c.txtBoltGradeSecEntry);
            const Value d = Read(texts.Diameter);
            const Value strength = Read(texts.Strength);
            std::optional<double> C;
            // The grade is converted first when the project stores ultimate strengths.
            if (n && S && d && strength) C = RoofBoltCapacity(*n, YieldGrade(*strength, ctx), *d, ctx) / *S;
            ShowSystem(c.txtSupportCapEntry[2], c.txtStabFactorEntry[2], C, *load, "0.0");
        }
    }
    // Standing supports.
    if (c.chkSecEntries[3] == 1) {
        const Value S = Read(c.txtSupportRowSpacingSecEntry);
        if (!S || *S > 0) {
            const Value n = Read(c.txtNumberSupPerRowSecEntry);
            const Value P = Read(c.txtSupportCapSecEntry);
            std::optional<double> C;
            if (S && n && P) C = static_cast<double>(*n) * *P / *S;
            ShowSystem(c.txtSupportCapEntry[3], c.txtStabFactorEntry[3], C, *load, "0.0");
        }
    }
}

// Here each system's capacity is a total over the intersection, with no row spacing and no skip
// for a non-positive count.
void CalcSecSupportInter(ParmsControls& c, const ReadoutContext& ctx) {
    const bool metric = ctx.UnitSystem != 0;

    const Value UW = Read(c.txtUnitWeight);
    if (!UW || *UW < (metric ? 15.0f : 100.0f)) return ClearInterOutputs(c);
    Value h = Read(c.txtRockLoadHeightInter);
    // A zero height is allowed here, unlike on the entry page.
    if (!h || *h < 0) return ClearInterOutputs(c);
    const Value AE = Read(c.txtRockFallAngleEntry);
    const Value aE = FallAngleRadians(c.txtRockFallAngleEntry);
    if (!aE) return ClearInterOutputs(c);
    const Value AX = Read(c.txtRockFallAngleXcut);
    const Value aX = FallAngleRadians(c.txtRockFallAngleXcut);
    if (!aX) return ClearInterOutputs(c);
    const Value W = Read(c.txtEntryWidth);
    if (!W || *W <= 0) return ClearInterOutputs(c);
    const Value SD = Read(c.txtActualSpanDiagonals);
    if (!SD || *SD <= *W) return ClearInterOutputs(c);

    // The block over the intersection's square: side r at the roof line, a rectangular top at h.
    const double half = *SD / 2.0;
    // r is the side of a square whose diagonal is half the sum of diagonals: SD=40 gives half=20
    // and r = √200 ≈ 14.14.
    const Value r = Hold(std::sqrt(half * half / 2));
    if (!r) return ClearInterOutputs(c);
    // Each top side shrinks by twice the height times the tangent of its fall angle: r=14.14, h=4
    // and 10° give about 12.73.
    auto topSide = [&](float angle) { return Hold(*r - 2.0 * *h * std::tan(static_cast<double>(angle))); };
    Value tE = topSide(*aE);
    Value tX = topSide(*aX);
    if (!tE || !tX) return ClearInterOutputs(c);
    // If either side would close before h, the height is replaced by DELK's largest intersection
    // height and both sides are worked out again.
    if (*tE < 0 || *tX < 0) {
        h = DELK::CalcMaxRockLoadHeightIntersection(*h, *SD, *AE, *AX);
        tE = topSide(*aE);
        tX = topSide(*aX);
        if (!tE || !tX) return ClearInterOutputs(c);
    }
    const double rr = static_cast<double>(*r) * *r;
    // Volume h/3·(r² + tE·tX + (tE·r + r·tX)/2), between the square at the roof line and the
    // rectangle on top.
    const Value V = Hold(*h / 3.0 * (rr + static_cast<double>(*tE) * *tX +
                                     (static_cast<double>(*tE) * *r + static_cast<double>(*r) * *tX) / 2));
    if (!V) return ClearInterOutputs(c);
    const Value load = Hold(static_cast<double>(*V) * *UW / (metric ? 1.0 : Units::PoundsPerTon));
    if (!load || *load <= 0) return ClearInterOutputs(c);

    // Intersection loads and results are shown whole, with pattern "0".
    c.txtRockLoadInter.fill(NumberText::FormatHeld(*load, "0"));

    // A total needs both the count and the per-unit value readable; otherwise ShowSystem shows
    // "--".
    auto total = [](Value n, Value each) -> std::optional<double> {
        if (!n || !each) return std::nullopt;
        return static_cast<double>(*n) * *each;
    };
    if (c.chkSecInter[0] == 1) {
        const Value P = CableCapacity(c.optCableCapModeSecInter, c.optCableCapacitySecInter, c.cmbCableDiamSecInter,
                                      c.cmbCableCapacitySecInter, c.txtCableCapacitySecInter, ctx);
        ShowSystem(c.txtSupportCapInter[0], c.txtStabFactorInter[0], total(Read(c.txtCableNumberSecInter), P), *load,
                   "0");
    }
    if (c.chkSecInter[1] == 1) {
        const Value T = Read(c.txtTrussCapacitySecInter);
        const Value theta = Read(c.txtTrussAngleSecInter);
        const Value n = Read(c.txtTrussNumberSecInter);
        std::optional<double> C;
        if (T && theta && n) C = 2.0 * *T * std::cos(*theta * Units::RadiansPerDegree) * *n;
        ShowSystem(c.txtSupportCapInter[1], c.txtStabFactorInter[1], C, *load, "0");
    }
    if (c.chkSecInter[2] == 1) {
        const BoltTexts texts = ChooseBolt(c.optBoltOptionsSecInter, c.VSFlexGridInter, c.optBoltDiameterSecInter,
                                           c.cmbBoltDiameterSecInter, c.txtBoltDiameterSecInter,
                                           c.optBoltGradeSecInter, c.cmbBoltGradeSecInter, c.txtBoltGradeSecInter);
        const Value n = Read(c.txtBoltNumberSecInter);
        const Value d = Read(texts.Diameter);
        const Value strength = Read(texts.Strength);
        std::optional<double> C;
        if (n && d && strength) C = RoofBoltCapacity(*n, YieldGrade(*strength, ctx), *d, ctx);
        ShowSystem(c.txtSupportCapInter[2], c.txtStabFactorInter[2], C, *load, "0");
    }
    if (c.chkSecInter[3] == 1) {
        ShowSystem(c.txtSupportCapInter[3], c.txtStabFactorInter[3],
                   total(Read(c.txtSupportNumberSecInter), Read(c.txtSupportCapSecInter)), *load, "0");
    }
}

void CalcAllReadouts(ParmsControls& c, const ReadoutContext& ctx) {
    CalcGeneralSuggestions(c, ctx);
    CalcPrimaryPSUP(c, ctx);
    CalcSecSupportEntries(c, ctx);
    CalcSecSupportInter(c, ctx);
}

}  // namespace Parms
