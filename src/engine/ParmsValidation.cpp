/*
 * Checks the parameters dialog's inputs and returns every failure found, each with its message,
 * title, page, sub-page and the name of the control to focus. CheckParms runs the general,
 * primary, entries and intersections checkers in that order. Each checker opens a Section per page
 * or sub-page, and a Section keeps only its first failure. Pages whose tick box is not ticked are
 * skipped. CheckStorable runs last and adds an "outside input range" failure for any stored number
 * that does not fit a 32-bit float, but only in a section that has no failure yet. An empty result
 * means the inputs passed.
 */
#include "ParmsValidation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "NumberText.h"
#include "ParmsFields.h"
#include "UnitLabels.h"

namespace Parms {

namespace {

// Longest bolt and largest manual bolt diameter, by unit system, held as 32-bit floats.
constexpr float MaxBoltLen[2] = {10.0f, 3.3f};
// Index 0 holds the limits for unit system 0 (feet, inches) and index 1 those for any other
// (metres, millimetres), since CheckParms folds the unit system to 0 or 1 before indexing.
constexpr float MaxBoltDiam[2] = {1.0f, 25.0f};

double Num(const std::string& text) { return NumberText::Val(text); }

// A number that cannot be held as a 32-bit float is never a valid value.
bool TooLarge(double v) { return !NumberText::ToFloat(v).has_value(); }
// Zero, negative values and values beyond float range all fail.
bool NotPositive(double v) { return v <= 0 || TooLarge(v); }

// Only the value 1 counts as ticked; any other value leaves the section it gates unchecked.
bool Ticked(CheckValue v) { return v == 1; }

// The runtime's default number text of a 32-bit float limit: 10, 3.3, 1, 25.
std::string LimitText(float limit) { return NumberText::FloatText(limit); }

// One section's checks: the first failure ends the section.
class Section {
public:
    // A subPage of -1 marks the inputs shared by a whole page, not one support type's sub-page.
    Section(std::vector<ParmsFailure>& out, int16_t page, int16_t subPage)
        : out_(out), page_(page), subPage_(subPage) {}

    // Records a failure when `fails` and this section has none yet.
    void Check(bool fails, std::string message, std::string focus) {
        // The order of Check calls decides which message wins. In CheckGeneral an invalid CMRR
        // hides a bad unit weight, because the later checks still run but are ignored.
        if (failed_ || !fails) return;
        failed_ = true;
        // Page and sub-page are stored so CheckStorable can later tell that this section already
        // failed.
        out_.push_back(ParmsFailure{std::move(message), RangeErrorTitle, page_, subPage_, std::move(focus)});
    }

private:
    std::vector<ParmsFailure>& out_;
    int16_t page_;
    int16_t subPage_;
    bool failed_ = false;
};

// For unit system 1 this gives "...Maximum length allowed is 3.3" followed by that system's length
// label.
std::string BoltLengthMessage(int16_t unitSystem) {
    return "Invalid actual bolt length. Maximum length allowed is " + LimitText(MaxBoltLen[unitSystem]) +
           UnitLabels::UnitLabel(unitSystem, UnitLabels::Length);
}

bool BadBoltLength(double v, int16_t unitSystem) {
    // The value is cast to float before comparing. Typed as 3.3, it parses to a double slightly
    // above 3.3f and would fail against the limit. As a float it equals 3.3f and passes.
    return v <= 0 || TooLarge(v) || static_cast<float>(v) > MaxBoltLen[unitSystem];
}

bool BadBoltDiameter(double v, int16_t unitSystem) {
    return v <= 0 || TooLarge(v) || static_cast<float>(v) > MaxBoltDiam[unitSystem];
}

void CheckGeneral(const ParmsControls& c, int16_t us, std::vector<ParmsFailure>& out) {
    // Page 0, sub-page -1: all general inputs share one section, so at most one of them is
    // reported.
    Section s(out, 0, -1);
    // Any unit system other than 0 is metric here.
    const bool metric = us != 0;
    const double cmrr = Num(c.txtCMRR);
    // A disabled box cannot take the focus; the CMRR then comes from the estimator button.
    s.Check(cmrr <= 0 || cmrr >= 100, "Invalid CMRR", c.txtCMRREnabled ? "txtCMRR" : "cmdCMRR");
    const double uw = Num(c.txtUnitWeight);
    // Only one of the two unit-weight checks can fire, since each is guarded by the unit system.
    s.Check(!metric && (uw < 100 || uw > 200), "Invalid Unit Weight for Rock. Valid range 100-200 lbs/cf",
            "txtUnitWeight");
    s.Check(metric && (uw < 15 || uw > 30), "Invalid Unit Weight for Rock. Valid range 15-30 kN/m3",
            "txtUnitWeight");
    s.Check(NotPositive(Num(c.txtDepthofCover)), "Invalid depth of cover", "txtDepthofCover");
    const double width = Num(c.txtEntryWidth);
    const double diagonals = Num(c.txtActualSpanDiagonals);
    // The diagonals must exceed the width times the square root of 2. For a width of 20 the bound
    // is about 28.28, so diagonals of 28 fail.
    s.Check(width * std::sqrt(2.0) >= diagonals,
            "Invalid sum of diagonals at intersection. Should be greater than 1.4 x Entry Width",
            "txtActualSpanDiagonals");
    s.Check(!metric && (diagonals < 40 || diagonals > 80),
            "Invalid sum of diagonals at intersection. Should be between 40 and 80 feet", "txtActualSpanDiagonals");
    s.Check(metric && (diagonals < 13 || diagonals > 27),
            "Invalid sum of diagonals at intersection. Should be between 13 and 27 m", "txtActualSpanDiagonals");
    // A width of exactly 10 ft, or 3.3 m below, fails. This check runs after the diagonal checks,
    // so a bad width is reported only when the diagonals passed.
    s.Check(!metric && width <= 10, "Invalid entry width. Should be greater than 10 ft", "txtEntryWidth");
    s.Check(metric && width <= 3.3, "Invalid entry width. Should be greater than 3.3 m", "txtEntryWidth");
}

void CheckPrimary(const ParmsControls& c, int16_t us, std::vector<ParmsFailure>& out) {
    // An unticked primary support skips these checks, though CheckStorable still checks its stored
    // numbers.
    if (!Ticked(c.chkPrimSupport)) return;
    Section s(out, 1, -1);
    const bool manual = ArrayIndex(c.optBoltOptionsPrimary) == 1;
    const int16_t diameterOpt = ArrayIndex(c.optBoltDiameterPrimary);
    const int16_t gradeOpt = ArrayIndex(c.optBoltGradePrimary);
    s.Check(NotPositive(Num(c.txtStabilityFactor)), "Invalid stability factor", "txtStabilityFactor");
    s.Check(BadBoltLength(Num(c.txtBoltLengthPrimary), us), BoltLengthMessage(us), "txtBoltLengthPrimary");
    s.Check(NotPositive(Num(c.txtBoltsperRowPrimary)), "Invalid number of bolts per row", "txtBoltsperRowPrimary");
    s.Check(NotPositive(Num(c.txtRowSpacingPrimary)), "Invalid roof bolt row spacing", "txtRowSpacingPrimary");
    // The diameter and grade checks apply only when bolt option 1 is chosen; the four checks above
    // apply to either option.
    if (!manual) return;
    // Diameter option 0 takes the value from the combo, and a ListIndex below 0 means nothing is
    // picked.
    s.Check(diameterOpt == 0 && c.cmbBoltDiameterPrimary.ListIndex < 0,
            "Roof bolt diameter NOT selected from available options", "cmbBoltDiameterPrimary");
    s.Check(gradeOpt == 0 && c.cmbBoltGradePrimary.ListIndex < 0,
            "Roof bolt grade NOT selected from available options", "cmbBoltGradePrimary");
    // With the typed diameter, the value must be positive and no larger than this unit system's
    // limit.
    s.Check(diameterOpt != 0 && BadBoltDiameter(Num(c.txtBoltDiameterPrimary), us),
            "Invalid bolt diameter. Maximum value = " + LimitText(MaxBoltDiam[us]), "txtBoltDiameterPrimary");
    s.Check(gradeOpt != 0 && NotPositive(Num(c.txtBoltGradePrimary)), "Invalid bolt grade", "txtBoltGradePrimary");
}

// The roof-bolt choice of a secondary page: combo picks and manual values.
struct BoltChoice {
    // The members are references into the controls, so a BoltChoice is valid only while those
    // controls live. The four names are the focus targets.
    OptionIndex source;
    OptionIndex diameterOpt;
    OptionIndex gradeOpt;
    const ComboBox& diameterCombo;
    const ComboBox& gradeCombo;
    const std::string& diameterText;
    const std::string& gradeText;
    std::string_view diameterComboName, gradeComboName, diameterTextName, gradeTextName;
};

void CheckBoltChoice(Section& s, const BoltChoice& b, int16_t us) {
    // As on the primary page, the combo and typed checks run only for source option 1.
    if (ArrayIndex(b.source) != 1) return;
    const bool diameterStd = ArrayIndex(b.diameterOpt) == 0;
    const bool gradeStd = ArrayIndex(b.gradeOpt) == 0;
    s.Check(diameterStd && b.diameterCombo.ListIndex < 0, "Roof bolt diameter NOT selected from available options",
            std::string(b.diameterComboName));
    s.Check(gradeStd && b.gradeCombo.ListIndex < 0, "Roof bolt grade NOT selected from available options",
            std::string(b.gradeComboName));
    // Unlike the primary page, this message names both unit systems' limits whatever the unit
    // system.
    s.Check(!diameterStd && BadBoltDiameter(Num(b.diameterText), us),
            "Invalid roof bolt diameter. Valid Range: max 1 in or 25 mm", std::string(b.diameterTextName));
    s.Check(!gradeStd && NotPositive(Num(b.gradeText)), "Invalid roof bolt grade", std::string(b.gradeTextName));
}

void CheckEntries(const ParmsControls& c, int16_t us, std::vector<ParmsFailure>& out) {
    // The shared inputs of page 2 form section -1. Each ticked support type then gets its own
    // Section, so one failure can be reported per support type besides the shared one.
    if (!Ticked(c.chkSecondSupEntries)) return;
    {
        Section s(out, 2, -1);
        s.Check(NotPositive(Num(c.txtRockLoadHeight)), "Invalid rock load height", "txtRockLoadHeight");
        const double angle = Num(c.txtRockFallAngle);
        // Angles of 0 and 60 are accepted.
        s.Check(angle < 0 || angle > 60, "Invalid roof fall angle", "txtRockFallAngle");
    }
    if (Ticked(c.chkSecEntries[0])) {
        Section s(out, 2, 0);
        // Mode 0 takes the cable diameter from its combo. Mode 1 takes the capacity from its combo
        // with option 0, or from the typed box with option 1.
        const int16_t mode = ArrayIndex(c.optCableCapModeSecEntry);
        const int16_t option = ArrayIndex(c.optCableCapacitySecEntry);
        s.Check(NotPositive(Num(c.txtCableLengthSecEntry)), "Invalid cable length", "txtCableLengthSecEntry");
        s.Check(mode == 1 && option == 1 && NotPositive(Num(c.txtCableCapacitySecEntry)), "Invalid cable capacity",
                "txtCableCapacitySecEntry");
        s.Check(NotPositive(Num(c.txtCableBoltsPerRowSecEntry)), "Invalid cable bolts per row",
                "txtCableBoltsPerRowSecEntry");
        s.Check(NotPositive(Num(c.txtCableRowSpacingSecEntry)), "Invalid cable bolt row spacing",
                "txtCableRowSpacingSecEntry");
        s.Check(mode == 0 && c.cmbCableDiamSecEntry.ListIndex < 0,
                "Cable Diameter not Selected from Available Options", "cmbCableDiamSecEntry");
        s.Check(mode == 1 && option == 0 && c.cmbCableCapacitySecEntry.ListIndex < 0,
                "Cable Capacity not Selected from Available Options", "cmbCableCapacitySecEntry");
    }
    if (Ticked(c.chkSecEntries[1])) {
        Section s(out, 2, 1);
        s.Check(NotPositive(Num(c.txtTrussLengthMemberSecEntry)), "Invalid truss member length",
                "txtTrussLengthMemberSecEntry");
        const double angle = Num(c.txtTrussAngleSecEntry);
        s.Check(angle < 0 || angle > 90, "Invalid truss member angle", "txtTrussAngleSecEntry");
        s.Check(NotPositive(Num(c.txtTrussCapacitySecEntry)), "Invalid truss capacity", "txtTrussCapacitySecEntry");
        s.Check(NotPositive(Num(c.txtTrussSpacingSecEntry)), "Invalid truss spacing", "txtTrussSpacingSecEntry");
    }
    if (Ticked(c.chkSecEntries[2])) {
        Section s(out, 2, 2);
        s.Check(BadBoltLength(Num(c.txtBoltLengthSecEntry), us), BoltLengthMessage(us), "txtBoltLengthSecEntry");
        s.Check(NotPositive(Num(c.txtBoltsperRowSecEntry)), "Invalid number of roof bolts per row",
                "txtBoltsperRowSecEntry");
        s.Check(NotPositive(Num(c.txtRowSpacingSecEntry)), "Invalid roof bolt row spacing", "txtRowSpacingSecEntry");
        CheckBoltChoice(s,
                        {c.optBoltOptionsSecEntry, c.optBoltDiameterSecEntry, c.optBoltGradeSecEntry,
                         c.cmbBoltDiameterSecEntry, c.cmbBoltGradeSecEntry, c.txtBoltDiameterSecEntry,
                         c.txtBoltGradeSecEntry, "cmbBoltDiameterSecEntry", "cmbBoltGradeSecEntry",
                         "txtBoltDiameterSecEntry", "txtBoltGradeSecEntry"},
                        us);
    }
    if (Ticked(c.chkSecEntries[3])) {
        Section s(out, 2, 3);
        const bool standard = ArrayIndex(c.optSupportTypeSecEntry) == 0;
        s.Check(standard && c.cmbSupportTypeSecEntry.ListIndex < 0, "Invalid standing support specification",
                "cmbSupportTypeSecEntry");
        // The capacity is checked whether the support type is standard or typed.
        s.Check(NotPositive(Num(c.txtSupportCapSecEntry)), "Invalid standing support capacity",
                standard ? "cmbSupportTypeSecEntry" : "txtSupportCapSecEntry");
        s.Check(NotPositive(Num(c.txtNumberSupPerRowSecEntry)), "Invalid standing supports per row",
                "txtNumberSupPerRowSecEntry");
        s.Check(NotPositive(Num(c.txtSupportRowSpacingSecEntry)), "Invalid standing support row spacing",
                "txtSupportRowSpacingSecEntry");
    }
}

void CheckIntersections(const ParmsControls& c, int16_t us, std::vector<ParmsFailure>& out) {
    // Same layout as the entries on page 3, with separate fall angles for entry and crosscut.
    if (!Ticked(c.chkSecondSupInter)) return;
    {
        Section s(out, 3, -1);
        s.Check(NotPositive(Num(c.txtRockLoadHeightInter)), "Invalid rock load height", "txtRockLoadHeightInter");
        const double entry = Num(c.txtRockFallAngleEntry);
        s.Check(entry < 0 || entry > 60, "Invalid roof fall angle for entry", "txtRockFallAngleEntry");
        const double xcut = Num(c.txtRockFallAngleXcut);
        s.Check(xcut < 0 || xcut > 60, "Invalid roof fall angle for crosscut", "txtRockFallAngleXcut");
    }
    if (Ticked(c.chkSecInter[0])) {
        Section s(out, 3, 0);
        const int16_t mode = ArrayIndex(c.optCableCapModeSecInter);
        const int16_t option = ArrayIndex(c.optCableCapacitySecInter);
        s.Check(NotPositive(Num(c.txtCableLengthSecInter)), "Invalid cable length", "txtCableLengthSecInter");
        s.Check(mode == 1 && option == 1 && NotPositive(Num(c.txtCableCapacitySecInter)), "Invalid cable capacity",
                "txtCableCapacitySecInter");
        // The intersection pages count whole supports rather than supports per row with a row
        // spacing.
        s.Check(NotPositive(Num(c.txtCableNumberSecInter)), "Invalid number of cable bolts", "txtCableNumberSecInter");
        s.Check(mode == 0 && c.cmbCableDiamSecInter.ListIndex < 0,
                "Cable Diameter not Selected from Available Options", "cmbCableDiamSecInter");
        s.Check(mode == 1 && option == 0 && c.cmbCableCapacitySecInter.ListIndex < 0,
                "Cable Capacity not Selected from Available Options", "cmbCableCapacitySecInter");
    }
    if (Ticked(c.chkSecInter[1])) {
        Section s(out, 3, 1);
        s.Check(NotPositive(Num(c.txtTrussLengthMemberSecInter)), "Invalid truss member length",
                "txtTrussLengthMemberSecInter");
        const double angle = Num(c.txtTrussAngleSecInter);
        s.Check(angle < 0 || angle > 90, "Invalid truss member angle", "txtTrussAngleSecInter");
        s.Check(NotPositive(Num(c.txtTrussCapacitySecInter)), "Invalid truss capacity", "txtTrussCapacitySecInter");
        s.Check(NotPositive(Num(c.txtTrussNumberSecInter)), "Invalid number of trusses in intersection",
                "txtTrussNumberSecInter");
    }
    if (Ticked(c.chkSecInter[2])) {
        Section s(out, 3, 2);
        s.Check(BadBoltLength(Num(c.txtBoltLengthSecInter), us), BoltLengthMessage(us), "txtBoltLengthSecInter");
        s.Check(NotPositive(Num(c.txtBoltNumberSecInter)), "Invalid number of bolts in intersection",
                "txtBoltNumberSecInter");
        CheckBoltChoice(s,
                        {c.optBoltOptionsSecInter, c.optBoltDiameterSecInter, c.optBoltGradeSecInter,
                         c.cmbBoltDiameterSecInter, c.cmbBoltGradeSecInter, c.txtBoltDiameterSecInter,
                         c.txtBoltGradeSecInter, "cmbBoltDiameterSecInter", "cmbBoltGradeSecInter",
                         "txtBoltDiameterSecInter", "txtBoltGradeSecInter"},
                        us);
    }
    if (Ticked(c.chkSecInter[3])) {
        Section s(out, 3, 3);
        const bool standard = ArrayIndex(c.optSupportTypeSecInter) == 0;
        s.Check(standard && c.cmbSupportTypeSecInter.ListIndex < 0, "Invalid standing support specification",
                "cmbSupportTypeSecInter");
        s.Check(NotPositive(Num(c.txtSupportCapSecInter)), "Invalid standing support capacity",
                standard ? "cmbSupportTypeSecInter" : "txtSupportCapSecInter");
        s.Check(NotPositive(Num(c.txtSupportNumberSecInter)), "Invalid number of standing supports in intersection",
                "txtSupportNumberSecInter");
    }
}

// Only spaces and tabs are removed; an all-blank text gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    // For "  12 " the first character kept is at 2 and the last at 3, so substr(2, 2) gives "12".
    return text.substr(first, last - first + 1);
}

// Every stored number, whether or not its section is checked, must fit its field. A section
// that has already failed is left to that message (one message per section); nothing is
// stored while any failure stands.
void CheckStorable(const ParmsControls& c, std::vector<ParmsFailure>& out) {
    for (const NumericField& field : StoredNumericFields()) {
        const std::string& text = field.Text(c);
        // Only fields whose number cannot be held as a float are considered, whether or not their
        // section is ticked.
        if (!TooLarge(Num(text))) continue;
        // The scan also sees failures this loop has already added, so each section gets at most
        // one storable failure.
        const bool sectionReported = std::any_of(out.begin(), out.end(), [&](const ParmsFailure& f) {
            return f.Page == field.Page && f.SubPage == field.SubPage;
        });
        if (sectionReported) continue;
        std::string focus(field.Name);
        // The same focus rule as the CMRR check: a disabled box hands the focus to the estimator
        // button.
        if (focus == "txtCMRR" && !c.txtCMRREnabled) focus = "cmdCMRR";
        out.push_back(ParmsFailure{"Value '" + Trimmed(text) + "' is outside input range", RangeErrorTitle,
                                   field.Page, field.SubPage, std::move(focus)});
    }
}

}  // namespace

std::vector<ParmsFailure> CheckParms(const ParmsControls& c, int16_t unitSystem) {
    // Any non-zero unit system becomes 1, keeping the limit arrays' index at 0 or 1.
    const int16_t us = unitSystem == 0 ? int16_t{0} : int16_t{1};
    std::vector<ParmsFailure> failures;
    CheckGeneral(c, us, failures);
    CheckPrimary(c, us, failures);
    CheckEntries(c, us, failures);
    CheckIntersections(c, us, failures);
    // This runs last so it can see which sections the range checks already reported.
    CheckStorable(c, failures);
    return failures;
}

}  // namespace Parms
