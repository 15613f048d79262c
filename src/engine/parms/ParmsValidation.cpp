/*
 * Validates the parameters dialog's controls before they are stored, turning each problem into a
 * ParmsFailure that carries a message, the tab page and sub-page to show, and the control to
 * focus. CheckParms normalises the unit system and runs the section checks in a fixed order:
 * general, primary, entry supports, intersection supports, then a last pass over the stored
 * numeric fields. Each section check builds a Section that keeps only its first failing condition,
 * so the order of Check calls decides which message the user sees. The last pass reuses the same
 * messages and focus choices, and skips any section already reported, so each section yields at
 * most one failure.
 */
#include "parms/ParmsValidation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "parms/ParmsFields.h"
#include "parms/ParmsModes.h"
#include "text/NumberText.h"
#include "text/NumericBoxText.h"
#include "text/UnitLabels.h"

namespace Parms {

namespace {

// Longest bolt and largest manual bolt diameter, by unit system, held as 32-bit floats.
constexpr float MaxBoltLen[2] = {10.0f, 3.3f};
// Both tables are indexed by the normalised unit system (0 English, 1 metric), so CheckParms must
// map the caller's value to 0 or 1 before any lookup.
constexpr float MaxBoltDiam[2] = {1.0f, 25.0f};

// The messages of the checks below, each naming its field.
const std::string InvalidCMRR = "Invalid CMRR";
const std::string InvalidUnitWeightEnglish = "Invalid Unit Weight for Rock. Valid range 100-200 lbs/cf";
const std::string InvalidUnitWeightMetric = "Invalid Unit Weight for Rock. Valid range 15-30 kN/m3";
const std::string InvalidDepth = "Invalid depth of cover";
// The messages are namespace-scope objects because FieldMessage's table holds pointers to them;
// they must live as long as that table.
const std::string DiagonalsBelowRootTwoWidths = "Invalid sum of diagonals at intersection. Should be greater than 1.4 x Entry Width";
const std::string InvalidDiagonalsEnglish = "Invalid sum of diagonals at intersection. Should be between 40 and 80 feet";
const std::string InvalidDiagonalsMetric = "Invalid sum of diagonals at intersection. Should be between 13 and 27 m";
const std::string InvalidWidthEnglish = "Invalid entry width. Should be greater than 10 ft";
const std::string InvalidWidthMetric = "Invalid entry width. Should be greater than 3.3 m";
const std::string InvalidStandingSupportMessage = "Invalid standing support specification";
const std::string InvalidStabilityFactor = "Invalid stability factor";
const std::string InvalidBoltsPerRow = "Invalid number of bolts per row";
const std::string InvalidRoofBoltRowSpacing = "Invalid roof bolt row spacing";
const std::string DiameterNotSelected = "Roof bolt diameter NOT selected from available options";
const std::string GradeNotSelected = "Roof bolt grade NOT selected from available options";
const std::string InvalidBoltGrade = "Invalid bolt grade";
const std::string InvalidRockLoadHeight = "Invalid rock load height";
const std::string InvalidRoofFallAngle = "Invalid roof fall angle";
const std::string InvalidCableLength = "Invalid cable length";
const std::string InvalidCableCapacity = "Invalid cable capacity";
const std::string InvalidCableBoltsPerRow = "Invalid cable bolts per row";
const std::string InvalidCableRowSpacing = "Invalid cable bolt row spacing";
const std::string CableDiameterNotSelected = "Cable Diameter not Selected from Available Options";
const std::string CableCapacityNotSelected = "Cable Capacity not Selected from Available Options";
const std::string InvalidTrussLength = "Invalid truss member length";
const std::string InvalidTrussAngle = "Invalid truss member angle";
const std::string InvalidTrussCapacity = "Invalid truss capacity";
const std::string InvalidTrussSpacing = "Invalid truss spacing";
const std::string InvalidRoofBoltsPerRow = "Invalid number of roof bolts per row";
const std::string InvalidRoofBoltDiameter = "Invalid roof bolt diameter. Valid Range: max 1 in or 25 mm";
const std::string InvalidRoofBoltGrade = "Invalid roof bolt grade";
const std::string InvalidSupportCapacity = "Invalid standing support capacity";
const std::string InvalidSupportsPerRow = "Invalid standing supports per row";
const std::string InvalidSupportRowSpacing = "Invalid standing support row spacing";
const std::string InvalidFallAngleEntry = "Invalid roof fall angle for entry";
const std::string InvalidFallAngleXcut = "Invalid roof fall angle for crosscut";
const std::string InvalidCableNumber = "Invalid number of cable bolts";
const std::string InvalidTrussNumber = "Invalid number of trusses in intersection";
const std::string InvalidBoltNumber = "Invalid number of bolts in intersection";
const std::string InvalidSupportNumber = "Invalid number of standing supports in intersection";

// Every number in this file goes through this one reader, so the section checks and the storable
// pass read a given box the same way.
double Num(const std::string& text) { return NumberText::Val(text); }

// A number that cannot be held as a 32-bit float is never a valid value.
bool TooLarge(double v) { return !NumberText::ToFloat(v).has_value(); }
// Zero, any negative value, and any value too large for a 32-bit float all fail.
bool NotPositive(double v) { return v <= 0 || TooLarge(v); }

// Only the value 1 counts as ticked; every other CheckValue leaves the section or system switched
// off and unchecked.
bool Ticked(CheckValue v) { return v == 1; }

// The runtime's default number text of a 32-bit float limit: 10, 3.3, 1, 25.
std::string LimitText(float limit) { return NumberText::FloatText(limit); }

// One section's checks: the first failure ends the section.
class Section {
public:
    // Holds a reference to the caller's failure list, so each Section lives only as a local inside
    // one check function. Each section or support system gets its own Section, and so its own
    // one-failure allowance.
    Section(std::vector<ParmsFailure>& out, int16_t page, int16_t subPage)
        : out_(out), page_(page), subPage_(subPage) {}

    // Records a failure when `fails` and this section has none yet.
    void Check(bool fails, std::string message, std::string focus) {
        // After the first failure, later conditions in the same section are still evaluated and
        // their message strings are still built, but they are discarded. Swapping two Check calls
        // therefore changes which message is shown when both conditions fail.
        if (failed_ || !fails) return;
        failed_ = true;
        out_.push_back(ParmsFailure{std::move(message), RangeErrorTitle, page_, subPage_, std::move(focus)});
    }

private:
    std::vector<ParmsFailure>& out_;
    int16_t page_;
    int16_t subPage_;
    // Set once and never cleared, because a Section is never reused.
    bool failed_ = false;
};

// For example, with unit system 1 the message reads "…allowed is 3.3" followed by the length label
// for that unit system.
std::string BoltLengthMessage(int16_t unitSystem) {
    return "Invalid actual bolt length. Maximum length allowed is " + LimitText(MaxBoltLen[unitSystem]) +
           UnitLabels::UnitLabel(unitSystem, UnitLabels::Length);
}

std::string BoltDiameterMessage(int16_t unitSystem) {
    // Unlike the length message, this one carries no unit label.
    return "Invalid bolt diameter. Maximum value = " + LimitText(MaxBoltDiam[unitSystem]);
}

bool BadBoltLength(double v, int16_t unitSystem) {
    // The value is narrowed to float before the comparison against the float limit. A metric
    // length typed as 3.3 then equals 3.3f and passes. Compared as a double, 3.3 would exceed the
    // promoted 3.3f, which is slightly below 3.3, and would fail.
    return v <= 0 || TooLarge(v) || static_cast<float>(v) > MaxBoltLen[unitSystem];
}

bool BadBoltDiameter(double v, int16_t unitSystem) {
    return v <= 0 || TooLarge(v) || static_cast<float>(v) > MaxBoltDiam[unitSystem];
}

// Page 0 is always checked. Its single Section means only the first of the general problems is
// reported.
void CheckGeneral(const ParmsControls& c, int16_t us, std::vector<ParmsFailure>& out) {
    Section s(out, 0, -1);
    const bool metric = us != 0;
    // Both ends are excluded: 0 and 100 fail, and 99.9 passes.
    const double cmrr = Num(c.txtCMRR);
    // A disabled box cannot take the focus; the CMRR then comes from the estimator button.
    s.Check(cmrr <= 0 || cmrr >= 100, InvalidCMRR, c.txtCMRREnabled ? "txtCMRR" : "cmdCMRR");
    const double uw = Num(c.txtUnitWeight);
    // The English range is inclusive: 100 and 200 pass, and 99.5 fails. Only one of these two unit
    // checks can apply, because `metric` picks one.
    s.Check(!metric && (uw < 100 || uw > 200), InvalidUnitWeightEnglish, "txtUnitWeight");
    s.Check(metric && (uw < 15 || uw > 30), InvalidUnitWeightMetric, "txtUnitWeight");
    // Depth has no upper bound beyond fitting a 32-bit float.
    s.Check(NotPositive(Num(c.txtDepthofCover)), InvalidDepth, "txtDepthofCover");
    const double width = Num(c.txtEntryWidth);
    const double diagonals = Num(c.txtActualSpanDiagonals);
    // The diagonals must exceed the entry width times √2. For example, width 20 gives 28.28, so
    // diagonals of 28 fail here and 30 pass. This test comes before the range test, so a sum that
    // breaks both reports this message.
    s.Check(width * std::sqrt(2.0) >= diagonals, DiagonalsBelowRootTwoWidths, "txtActualSpanDiagonals");
    s.Check(!metric && (diagonals < 40 || diagonals > 80), InvalidDiagonalsEnglish, "txtActualSpanDiagonals");
    s.Check(metric && (diagonals < 13 || diagonals > 27), InvalidDiagonalsMetric, "txtActualSpanDiagonals");
    // The width test comes last in the section. With width 8 ft and diagonals 50, the √2 test
    // passes (11.3 < 50), the range passes, and this check reports the width.
    s.Check(!metric && width <= 10, InvalidWidthEnglish, "txtEntryWidth");
    s.Check(metric && width <= 3.3, InvalidWidthMetric, "txtEntryWidth");
}

void CheckPrimary(const ParmsControls& c, int16_t us, std::vector<ParmsFailure>& out) {
    // When primary support is unticked, nothing on page 1 is judged here.
    if (!Ticked(c.chkPrimSupport)) return;
    Section s(out, 1, -1);
    // Option index 1 of the bolt-source group selects manual bolt values. Any other index skips
    // the diameter and grade checks below.
    const bool manual = ArrayIndex(c.optBoltOptionsPrimary) == 1;
    const int16_t diameterOpt = ArrayIndex(c.optBoltDiameterPrimary);
    const int16_t gradeOpt = ArrayIndex(c.optBoltGradePrimary);
    s.Check(NotPositive(Num(c.txtStabilityFactor)), InvalidStabilityFactor, "txtStabilityFactor");
    s.Check(BadBoltLength(Num(c.txtBoltLengthPrimary), us), BoltLengthMessage(us), "txtBoltLengthPrimary");
    s.Check(NotPositive(Num(c.txtBoltsperRowPrimary)), InvalidBoltsPerRow, "txtBoltsperRowPrimary");
    s.Check(NotPositive(Num(c.txtRowSpacingPrimary)), InvalidRoofBoltRowSpacing, "txtRowSpacingPrimary");
    if (!manual) return;
    // Option 0 means the diameter comes from the list, so a list with no pick (ListIndex below 0)
    // fails. Any other option means the typed value is judged instead, two checks further down.
    s.Check(diameterOpt == 0 && c.cmbBoltDiameterPrimary.ListIndex < 0,
            DiameterNotSelected, "cmbBoltDiameterPrimary");
    s.Check(gradeOpt == 0 && c.cmbBoltGradePrimary.ListIndex < 0,
            GradeNotSelected, "cmbBoltGradePrimary");
    // The primary page uses the message that names the unit maximum. The secondary pages use the
    // fixed InvalidRoofBoltDiameter text for the same test.
    s.Check(diameterOpt != 0 && BadBoltDiameter(Num(c.txtBoltDiameterPrimary), us),
            BoltDiameterMessage(us), "txtBoltDiameterPrimary");
    s.Check(gradeOpt != 0 && NotPositive(Num(c.txtBoltGradePrimary)), InvalidBoltGrade, "txtBoltGradePrimary");
}

// The roof-bolt choice of a secondary page: combo picks and manual values.
struct BoltChoice {
    // Option group whose index 1 means manual values. Checks on the other members run only in that
    // case.
    OptionIndex source;
    OptionIndex diameterOpt;
    OptionIndex gradeOpt;
    // The members are references into the ParmsControls being checked, so a BoltChoice must not
    // outlive the call it is built for. The name views point at string literals and become the
    // focus names.
    const ComboBox& diameterCombo;
    const ComboBox& gradeCombo;
    const std::string& diameterText;
    const std::string& gradeText;
    std::string_view diameterComboName, gradeComboName, diameterTextName, gradeTextName;
};

void CheckBoltChoice(Section& s, const BoltChoice& b, int16_t us) {
    // Combo picks are checked before typed values, so a missing diameter pick is reported ahead of
    // a bad grade value.
    if (ArrayIndex(b.source) != 1) return;
    const bool diameterStd = ArrayIndex(b.diameterOpt) == 0;
    const bool gradeStd = ArrayIndex(b.gradeOpt) == 0;
    s.Check(diameterStd && b.diameterCombo.ListIndex < 0, DiameterNotSelected,
            std::string(b.diameterComboName));
    s.Check(gradeStd && b.gradeCombo.ListIndex < 0, GradeNotSelected,
            std::string(b.gradeComboName));
    s.Check(!diameterStd && BadBoltDiameter(Num(b.diameterText), us),
            InvalidRoofBoltDiameter, std::string(b.diameterTextName));
    s.Check(!gradeStd && NotPositive(Num(b.gradeText)), InvalidRoofBoltGrade, std::string(b.gradeTextName));
}

void CheckEntries(const ParmsControls& c, int16_t us, std::vector<ParmsFailure>& out) {
    // The page-level fields and each of the four support systems use separate Sections, so page 2
    // can yield up to five failures, one from each.
    if (!Ticked(c.chkSecondSupEntries)) return;
    {
        Section s(out, 2, -1);
        s.Check(NotPositive(Num(c.txtRockLoadHeight)), InvalidRockLoadHeight, "txtRockLoadHeight");
        const double angle = Num(c.txtRockFallAngle);
        // Both ends are inclusive: 0 and 60 pass. A value too large for a float also fails here,
        // since it exceeds 60.
        s.Check(angle < 0 || angle > 60, InvalidRoofFallAngle, "txtRockFallAngle");
    }
    // Elements 0 to 3 of chkSecEntries gate cable bolts, trusses, roof bolts and standing
    // supports, matching SubPage 0 to 3 of the failures.
    if (Ticked(c.chkSecEntries[0])) {
        Section s(out, 2, 0);
        // Mode 0 takes the cable from the diameter list. Mode 1 takes a capacity, either from the
        // list (option 0) or typed (option 1).
        const int16_t mode = ArrayIndex(c.optCableCapModeSecEntry);
        const int16_t option = ArrayIndex(c.optCableCapacitySecEntry);
        s.Check(NotPositive(Num(c.txtCableLengthSecEntry)), InvalidCableLength, "txtCableLengthSecEntry");
        s.Check(mode == 1 && option == 1 && NotPositive(Num(c.txtCableCapacitySecEntry)), InvalidCableCapacity,
                "txtCableCapacitySecEntry");
        s.Check(NotPositive(Num(c.txtCableBoltsPerRowSecEntry)), InvalidCableBoltsPerRow,
                "txtCableBoltsPerRowSecEntry");
        s.Check(NotPositive(Num(c.txtCableRowSpacingSecEntry)), InvalidCableRowSpacing,
                "txtCableRowSpacingSecEntry");
        // The list picks are checked after all the number boxes, so a missing pick is reported
        // only when those boxes pass.
        s.Check(mode == 0 && c.cmbCableDiamSecEntry.ListIndex < 0,
                CableDiameterNotSelected, "cmbCableDiamSecEntry");
        s.Check(mode == 1 && option == 0 && c.cmbCableCapacitySecEntry.ListIndex < 0,
                CableCapacityNotSelected, "cmbCableCapacitySecEntry");
    }
    if (Ticked(c.chkSecEntries[1])) {
        Section s(out, 2, 1);
        s.Check(NotPositive(Num(c.txtTrussLengthMemberSecEntry)), InvalidTrussLength,
                "txtTrussLengthMemberSecEntry");
        const double angle = Num(c.txtTrussAngleSecEntry);
        // Truss angles are accepted from 0 to 90 inclusive, a wider range than the 60° fall-angle
        // limit.
        s.Check(angle < 0 || angle > 90, InvalidTrussAngle, "txtTrussAngleSecEntry");
        s.Check(NotPositive(Num(c.txtTrussCapacitySecEntry)), InvalidTrussCapacity, "txtTrussCapacitySecEntry");
        s.Check(NotPositive(Num(c.txtTrussSpacingSecEntry)), InvalidTrussSpacing, "txtTrussSpacingSecEntry");
    }
    if (Ticked(c.chkSecEntries[2])) {
        Section s(out, 2, 2);
        s.Check(BadBoltLength(Num(c.txtBoltLengthSecEntry), us), BoltLengthMessage(us), "txtBoltLengthSecEntry");
        s.Check(NotPositive(Num(c.txtBoltsperRowSecEntry)), InvalidRoofBoltsPerRow,
                "txtBoltsperRowSecEntry");
        s.Check(NotPositive(Num(c.txtRowSpacingSecEntry)), InvalidRoofBoltRowSpacing, "txtRowSpacingSecEntry");
        // The bolt length, bolts per row and spacing are checked first, so a bad length takes
        // precedence over any missing pick in the shared Section.
        CheckBoltChoice(s,
                        {c.optBoltOptionsSecEntry, c.optBoltDiameterSecEntry, c.optBoltGradeSecEntry,
                         c.cmbBoltDiameterSecEntry, c.cmbBoltGradeSecEntry, c.txtBoltDiameterSecEntry,
                         c.txtBoltGradeSecEntry, "cmbBoltDiameterSecEntry", "cmbBoltGradeSecEntry",
                         "txtBoltDiameterSecEntry", "txtBoltGradeSecEntry"},
                        us);
    }
    if (Ticked(c.chkSecEntries[3])) {
        Section s(out, 2, 3);
        // Option 0 is the standard support type picked from the list.
        const bool standard = ArrayIndex(c.optSupportTypeSecEntry) == 0;
        s.Check(standard && c.cmbSupportTypeSecEntry.ListIndex < 0, InvalidStandingSupportMessage,
                "cmbSupportTypeSecEntry");
        // The capacity is judged in both modes. With the standard type, focus goes to the list
        // rather than the capacity box.
        s.Check(NotPositive(Num(c.txtSupportCapSecEntry)), InvalidSupportCapacity,
                standard ? "cmbSupportTypeSecEntry" : "txtSupportCapSecEntry");
        s.Check(NotPositive(Num(c.txtNumberSupPerRowSecEntry)), InvalidSupportsPerRow,
                "txtNumberSupPerRowSecEntry");
        s.Check(NotPositive(Num(c.txtSupportRowSpacingSecEntry)), InvalidSupportRowSpacing,
                "txtSupportRowSpacingSecEntry");
    }
}

// Mirrors CheckEntries on page 3. It uses counts of cables, trusses, bolts and supports in the
// intersection where the entries use per-row counts and spacings, and it has two fall angles
// instead of one.
void CheckIntersections(const ParmsControls& c, int16_t us, std::vector<ParmsFailure>& out) {
    if (!Ticked(c.chkSecondSupInter)) return;
    {
        // The entry and crosscut fall angles share one Section, so only the first bad angle is
        // named.
        Section s(out, 3, -1);
        s.Check(NotPositive(Num(c.txtRockLoadHeightInter)), InvalidRockLoadHeight, "txtRockLoadHeightInter");
        const double entry = Num(c.txtRockFallAngleEntry);
        s.Check(entry < 0 || entry > 60, InvalidFallAngleEntry, "txtRockFallAngleEntry");
        const double xcut = Num(c.txtRockFallAngleXcut);
        s.Check(xcut < 0 || xcut > 60, InvalidFallAngleXcut, "txtRockFallAngleXcut");
    }
    if (Ticked(c.chkSecInter[0])) {
        Section s(out, 3, 0);
        const int16_t mode = ArrayIndex(c.optCableCapModeSecInter);
        const int16_t option = ArrayIndex(c.optCableCapacitySecInter);
        s.Check(NotPositive(Num(c.txtCableLengthSecInter)), InvalidCableLength, "txtCableLengthSecInter");
        s.Check(mode == 1 && option == 1 && NotPositive(Num(c.txtCableCapacitySecInter)), InvalidCableCapacity,
                "txtCableCapacitySecInter");
        // Where the entry page checks bolts per row and row spacing, the intersection page checks
        // a single cable count.
        s.Check(NotPositive(Num(c.txtCableNumberSecInter)), InvalidCableNumber, "txtCableNumberSecInter");
        s.Check(mode == 0 && c.cmbCableDiamSecInter.ListIndex < 0,
                CableDiameterNotSelected, "cmbCableDiamSecInter");
        s.Check(mode == 1 && option == 0 && c.cmbCableCapacitySecInter.ListIndex < 0,
                CableCapacityNotSelected, "cmbCableCapacitySecInter");
    }
    if (Ticked(c.chkSecInter[1])) {
        Section s(out, 3, 1);
        s.Check(NotPositive(Num(c.txtTrussLengthMemberSecInter)), InvalidTrussLength,
                "txtTrussLengthMemberSecInter");
        const double angle = Num(c.txtTrussAngleSecInter);
        s.Check(angle < 0 || angle > 90, InvalidTrussAngle, "txtTrussAngleSecInter");
        s.Check(NotPositive(Num(c.txtTrussCapacitySecInter)), InvalidTrussCapacity, "txtTrussCapacitySecInter");
        s.Check(NotPositive(Num(c.txtTrussNumberSecInter)), InvalidTrussNumber,
                "txtTrussNumberSecInter");
    }
    // No row spacing exists here. The bolt count replaces bolts per row and spacing.
    if (Ticked(c.chkSecInter[2])) {
        Section s(out, 3, 2);
        s.Check(BadBoltLength(Num(c.txtBoltLengthSecInter), us), BoltLengthMessage(us), "txtBoltLengthSecInter");
        s.Check(NotPositive(Num(c.txtBoltNumberSecInter)), InvalidBoltNumber,
                "txtBoltNumberSecInter");
        CheckBoltChoice(s,
                        {c.optBoltOptionsSecInter, c.optBoltDiameterSecInter, c.optBoltGradeSecInter,
                         c.cmbBoltDiameterSecInter, c.cmbBoltGradeSecInter, c.txtBoltDiameterSecInter,
                         c.txtBoltGradeSecInter, "cmbBoltDiameterSecInter", "cmbBoltGradeSecInter",
                         "txtBoltDiameterSecInter", "txtBoltGradeSecInter"},
                        us);
    }
    // No row spacing is checked for intersection supports, only capacity and count.
    if (Ticked(c.chkSecInter[3])) {
        Section s(out, 3, 3);
        const bool standard = ArrayIndex(c.optSupportTypeSecInter) == 0;
        s.Check(standard && c.cmbSupportTypeSecInter.ListIndex < 0, InvalidStandingSupportMessage,
                "cmbSupportTypeSecInter");
        s.Check(NotPositive(Num(c.txtSupportCapSecInter)), InvalidSupportCapacity,
                standard ? "cmbSupportTypeSecInter" : "txtSupportCapSecInter");
        s.Check(NotPositive(Num(c.txtSupportNumberSecInter)), InvalidSupportNumber,
                "txtSupportNumberSecInter");
    }
}

// The message of a stored field's own range error: the one its check above gives.
std::string FieldMessage(std::string_view field, int16_t us) {
    // Gives the message a field's own section check would give, so the storable pass and the
    // section checks never disagree. For example, "txtEntryWidth" with unit system 1 gives the 3.3
    // m width message.
    const bool metric = us != 0;
    // Unit-dependent messages are resolved before the table, which holds only fixed texts.
    if (field == "txtBoltLengthPrimary" || field == "txtBoltLengthSecEntry" || field == "txtBoltLengthSecInter")
        return BoltLengthMessage(us);
    if (field == "txtBoltDiameterPrimary") return BoltDiameterMessage(us);
    if (field == "txtUnitWeight") return metric ? InvalidUnitWeightMetric : InvalidUnitWeightEnglish;
    if (field == "txtActualSpanDiagonals") return metric ? InvalidDiagonalsMetric : InvalidDiagonalsEnglish;
    if (field == "txtEntryWidth") return metric ? InvalidWidthMetric : InvalidWidthEnglish;
    // Built once, on the first call. The entries point at the namespace-scope messages above
    // rather than copying them.
    static const std::pair<std::string_view, const std::string*> Own[] = {
        {"txtCMRR", &InvalidCMRR},
        {"txtDepthofCover", &InvalidDepth},
        {"txtStabilityFactor", &InvalidStabilityFactor},
        {"txtBoltsperRowPrimary", &InvalidBoltsPerRow},
        {"txtRowSpacingPrimary", &InvalidRoofBoltRowSpacing},
        {"cmbBoltDiameterPrimary", &DiameterNotSelected},
        {"cmbBoltGradePrimary", &GradeNotSelected},
        {"txtBoltGradePrimary", &InvalidBoltGrade},
        {"txtRockLoadHeight", &InvalidRockLoadHeight},
        {"txtRockFallAngle", &InvalidRoofFallAngle},
        {"txtCableLengthSecEntry", &InvalidCableLength},
        {"cmbCableDiamSecEntry", &CableDiameterNotSelected},
        {"cmbCableCapacitySecEntry", &CableCapacityNotSelected},
        {"txtCableCapacitySecEntry", &InvalidCableCapacity},
        {"txtCableBoltsPerRowSecEntry", &InvalidCableBoltsPerRow},
        {"txtCableRowSpacingSecEntry", &InvalidCableRowSpacing},
        {"txtTrussLengthMemberSecEntry", &InvalidTrussLength},
        {"txtTrussAngleSecEntry", &InvalidTrussAngle},
        {"txtTrussCapacitySecEntry", &InvalidTrussCapacity},
        {"txtTrussSpacingSecEntry", &InvalidTrussSpacing},
        {"cmbBoltDiameterSecEntry", &DiameterNotSelected},
        {"txtBoltDiameterSecEntry", &InvalidRoofBoltDiameter},
        {"cmbBoltGradeSecEntry", &GradeNotSelected},
        {"txtBoltGradeSecEntry", &InvalidRoofBoltGrade},
        {"txtBoltsperRowSecEntry", &InvalidRoofBoltsPerRow},
        {"txtRowSpacingSecEntry", &InvalidRoofBoltRowSpacing},
        {"txtSupportCapSecEntry", &InvalidSupportCapacity},
        {"txtNumberSupPerRowSecEntry", &InvalidSupportsPerRow},
        {"txtSupportRowSpacingSecEntry", &InvalidSupportRowSpacing},
        {"txtRockLoadHeightInter", &InvalidRockLoadHeight},
        {"txtRockFallAngleEntry", &InvalidFallAngleEntry},
        {"txtRockFallAngleXcut", &InvalidFallAngleXcut},
        {"txtCableLengthSecInter", &InvalidCableLength},
        {"cmbCableDiamSecInter", &CableDiameterNotSelected},
        {"cmbCableCapacitySecInter", &CableCapacityNotSelected},
        {"txtCableCapacitySecInter", &InvalidCableCapacity},
        {"txtCableNumberSecInter", &InvalidCableNumber},
        {"txtTrussLengthMemberSecInter", &InvalidTrussLength},
        {"txtTrussAngleSecInter", &InvalidTrussAngle},
        {"txtTrussCapacitySecInter", &InvalidTrussCapacity},
        {"txtTrussNumberSecInter", &InvalidTrussNumber},
        {"txtBoltNumberSecInter", &InvalidBoltNumber},
        {"cmbBoltDiameterSecInter", &DiameterNotSelected},
        {"txtBoltDiameterSecInter", &InvalidRoofBoltDiameter},
        {"cmbBoltGradeSecInter", &GradeNotSelected},
        {"txtBoltGradeSecInter", &InvalidRoofBoltGrade},
        {"txtSupportCapSecInter", &InvalidSupportCapacity},
        {"txtSupportNumberSecInter", &InvalidSupportNumber},
    };
    // A linear search over the table; the first matching name wins.
    for (const auto& [name, message] : Own)
        if (name == field) return *message;
    return {};  // every stored field is listed above (a test walks them all)
}

// The control a field's failure focuses, as its check above chooses it.
std::string FocusOf(std::string_view field, const ParmsControls& c) {
    // Repeats the focus choices made inside CheckGeneral and the standing-support checks. If
    // either changes, this must change with it.
    if (field == "txtCMRR" && !c.txtCMRREnabled) return "cmdCMRR";
    if (field == "txtSupportCapSecEntry" && ArrayIndex(c.optSupportTypeSecEntry) == 0) return "cmbSupportTypeSecEntry";
    if (field == "txtSupportCapSecInter" && ArrayIndex(c.optSupportTypeSecInter) == 0) return "cmbSupportTypeSecInter";
    return std::string(field);
}

// Whether a field's page, and its support system, is switched on, as the checks above ask.
bool SwitchedOn(const ParmsControls& c, const NumericField& field) {
    // A SubPage below 0 marks a page-level field, which needs only the page's own tick. Otherwise
    // the field's support system must be ticked too.
    const auto system = [&](const std::array<CheckValue, 4>& systems) {
        return field.SubPage < 0 || Ticked(systems[static_cast<std::size_t>(field.SubPage)]);
    };
    // For example, Page 2 with SubPage 1 requires chkSecondSupEntries and chkSecEntries[1]. Page 0
    // and any unlisted page count as always on.
    switch (field.Page) {
        case 1: return Ticked(c.chkPrimSupport);
        case 2: return Ticked(c.chkSecondSupEntries) && system(c.chkSecEntries);
        case 3: return Ticked(c.chkSecondSupInter) && system(c.chkSecInter);
        default: return true;
    }
}

// Whether the input modes of a field's page put it in use, as the checks above ask: a list or
// box that the modes hide or disable is not checked.
bool InMode(const NumericField& field, const InputModes& m) {
    // Pages 1 and 2 pick their own bolt modes; every other page, 0 included, falls to the
    // intersection modes. Only modes tied to bolt or cable fields read these bindings.
    const BoltSourceModes& bolt = field.Page == 1 ? m.Primary : field.Page == 2 ? m.Entry : m.Inter;
    const CableModes& cable = field.Page == 2 ? m.CableEntry : m.CableInter;
    // Each list mode pairs with a box mode, so exactly one of a list or its box counts as in use
    // while the bolt's manual section is shown.
    switch (field.Mode) {
        case FieldMode::Always: return true;
        case FieldMode::BoltDiameterList: return bolt.ManualShown && bolt.DiameterListShown;
        case FieldMode::BoltDiameterBox: return bolt.ManualShown && !bolt.DiameterListShown;
        case FieldMode::BoltGradeList: return bolt.ManualShown && bolt.GradeListShown;
        case FieldMode::BoltGradeBox: return bolt.ManualShown && !bolt.GradeListShown;
        case FieldMode::CableDiameterList: return cable.DiameterListEnabled;
        case FieldMode::CableCapacityList: return cable.CapacityListShown;
        case FieldMode::CableCapacityBox: return cable.CapacityBoxShown;
    }
    // Reached only for a Mode value outside the listed enumerators, which is then treated as in
    // use.
    return true;
}

// Every stored number that the checks above judge must be a whole number (a blank box reads
// as 0, as the checks have it) and fit its field; one that is not is a range error of that
// field, with the field's own message. A section that has already failed is left to that
// message (one message per section); nothing is stored while any failure stands. A field
// the checks leave alone (its section or system switched off, or out of its page's mode) is
// not checked: the user cannot reach it to mend it, and it is stored as its text reads.
void CheckStorable(const ParmsControls& c, int16_t us, std::vector<ParmsFailure>& out) {
    // The modes are worked out once from the controls and shared by every field in the loop.
    const InputModes modes = ModesOf(c);
    for (const NumericField& field : StoredNumericFields()) {
        // Skipped fields raise nothing, even when their text is not a number.
        if (!SwitchedOn(c, field) || !InMode(field, modes)) continue;
        const std::string& text = field.Text(c);
        // A field passes only when its text is whole and fits a 32-bit float.
        if (Utilities::ReadsWhole(text) && !TooLarge(Num(text))) continue;
        // The search covers both the earlier section failures and this loop's own additions. After
        // one storable failure, later fields of the same page and sub-page are passed over.
        const bool sectionReported = std::any_of(out.begin(), out.end(), [&](const ParmsFailure& f) {
            return f.Page == field.Page && f.SubPage == field.SubPage;
        });
        if (sectionReported) continue;
        // The message and focus are rebuilt from the field's name, so they match what the section
        // check would have produced.
        out.push_back(ParmsFailure{FieldMessage(field.Name, us), RangeErrorTitle, field.Page, field.SubPage,
                                   FocusOf(field.Name, c)});
    }
}

}  // namespace

std::vector<ParmsFailure> CheckParms(const ParmsControls& c, int16_t unitSystem) {
    // Every non-zero unit system is treated as metric. For example, 2 maps to 1, which keeps the
    // limit-table indices in range.
    const int16_t us = unitSystem == 0 ? int16_t{0} : int16_t{1};
    std::vector<ParmsFailure> failures;
    // General, primary, entries and intersections append in that order, which is the order the
    // failures come back in.
    CheckGeneral(c, us, failures);
    CheckPrimary(c, us, failures);
    CheckEntries(c, us, failures);
    CheckIntersections(c, us, failures);
    // Must run after the section checks, because it reads their failures to leave already reported
    // sections alone.
    CheckStorable(c, us, failures);
    return failures;
}

}  // namespace Parms
