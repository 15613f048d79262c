/*
 * Drives the options dialog's default-parameter boxes from three tables. Infos and Members are
 * indexed by Quantity and must keep the enum's order: Infos gives each box's name, caption, unit
 * and flags, and Members points at the English and metric DesignDefaults fields. Checks gives the
 * order of the validations. FillDefaultBoxes turns the defaults into box texts and captions.
 * CheckDefaultBoxes and DefaultBoxWarnings read the boxes back for OK, and StoreDefaultBoxes
 * writes them into DesignDefaults once the checks have passed.
 */
#include "options/DefaultParmsBoxes.h"

#include <array>
#include <cstddef>

#include "text/NumberText.h"
#include "text/NumericBoxText.h"
#include "text/UnitLabels.h"

namespace Options {
namespace {

// Marks a quantity whose caption takes no unit suffix; FillDefaultBoxes tests for it.
constexpr int NoUnit = -1;

// One entry per Quantity in enum order: box name, caption, unit kind, frame, linked, numeric.
constexpr std::array<QuantityInfo, QuantityCount> Infos{{
    {"txtCMRR", "Coal Mine Roof Rating", NoUnit, 0, true, true},
    {"txtDepthofCover", "Depth of Cover", UnitLabels::Length, 0, false, true},
    // Checked and stored like the others, so it filters keys like them.
    {"txtUnitWeight", "Unit Weight", UnitLabels::UnitWeight, 0, false, true},
    {"txtEntryWidth", "Entry Width", UnitLabels::Length, 1, false, true},
    {"txtActualSpan", "Actual Intersection Sum of Diagonals", UnitLabels::Length, 1, false, true},
    {"txtStabilityFactor", "Stability Factor", NoUnit, 2, true, true},
    {"txtActualBoltLength", "Actual Bolt Length", UnitLabels::Length, 2, false, true},
    {"txtBoltDiameter", "Bolt Diameter", UnitLabels::Diameter, 2, false, true},
    {"txtBoltGrade", "Bolt Grade", UnitLabels::Strength, 2, false, true},
    {"txtBoltUTS", "Bolt UTS", UnitLabels::Strength, 2, false, false},
    {"txtBoltsperRow", "Number of Bolts per Row", NoUnit, 2, true, true},
    {"txtRowSpacing", "Row Spacing", UnitLabels::Length, 2, false, true},
}};

// The single-precision defaults of each quantity, English and metric; CMRR and bolts per row
// are whole numbers and handled apart.
struct FloatPair {
    float DesignDefaults::*eng;
    float DesignDefaults::*met;
};
// Same order as Infos. CMRR and bolts per row are null because each is one 16-bit whole-number
// field stored apart. The stability factor names one member twice.
constexpr std::array<FloatPair, QuantityCount> Members{{
    {nullptr, nullptr},
    {&DesignDefaults::DefaultENGDepthofCover, &DesignDefaults::DefaultMETDepthofCover},
    {&DesignDefaults::DefaultENGUnitWeight, &DesignDefaults::DefaultMETUnitWeight},
    {&DesignDefaults::DefaultENGEntryWidth, &DesignDefaults::DefaultMETEntryWidth},
    {&DesignDefaults::DefaultENGActualInterSpan, &DesignDefaults::DefaultMETActualInterSpan},
    {&DesignDefaults::DefaultStabilityFactor, &DesignDefaults::DefaultStabilityFactor},
    {&DesignDefaults::DefaultENGActualBoltLength, &DesignDefaults::DefaultMETActualBoltLength},
    {&DesignDefaults::DefaultENGboltDiameter, &DesignDefaults::DefaultMETboltDiameter},
    {&DesignDefaults::DefaultENGBoltGrade, &DesignDefaults::DefaultMETBoltGrade},
    {&DesignDefaults::DefaultENGBoltUTS, &DesignDefaults::DefaultMETBoltUTS},
    {nullptr, nullptr},
    {&DesignDefaults::DefaultENGrowSpacing, &DesignDefaults::DefaultMETrowSpacing},
}};

enum class Rule {
    Positive,    // above 0 (and storable)
    CMRR,        // above 0 and below 100
    BoltCount,   // above 0, and a whole number of at least 1 that a 16-bit count holds
    Storable,    // anything a single-precision number holds
};

// One validation: which box of which quantity, the rule it must pass and the message reported when
// it fails.
struct Check {
    Quantity q;
    int index;
    Rule rule;
    const char* message;
};

// The order in which the checks run; the first failure is the one reported.
constexpr Check Checks[] = {
    {QStabilityFactor, 0, Rule::Positive, "Invalid stability factor"},
    {QActualBoltLength, 0, Rule::Positive, "Invalid actual bolt length"},
    {QActualBoltLength, 1, Rule::Positive, "Invalid actual bolt length"},
    {QBoltDiameter, 0, Rule::Positive, "Invalid bolt diameter"},
    {QBoltDiameter, 1, Rule::Positive, "Invalid bolt diameter"},
    {QBoltGrade, 0, Rule::Positive, "Invalid bolt grade"},
    {QBoltGrade, 1, Rule::Positive, "Invalid bolt grade"},
    {QBoltsperRow, 0, Rule::BoltCount, "Invalid number of roof bolts per row"},
    {QBoltsperRow, 1, Rule::BoltCount, "Invalid number of roof bolts per row"},
    {QRowSpacing, 0, Rule::Positive, "Invalid roof bolt row spacing"},
    {QRowSpacing, 1, Rule::Positive, "Invalid roof bolt row spacing"},
    {QCMRR, 0, Rule::CMRR, "Invalid CMRR"},
    {QCMRR, 1, Rule::CMRR, "Invalid CMRR"},
    {QDepthofCover, 0, Rule::Positive, "Invalid depth of cover"},
    {QDepthofCover, 1, Rule::Positive, "Invalid depth of cover"},
    {QUnitWeight, 0, Rule::Positive, "Invalid unit weight"},
    {QUnitWeight, 1, Rule::Positive, "Invalid unit weight"},
    {QActualSpan, 0, Rule::Positive, "Invalid actual intersection span"},
    {QActualSpan, 1, Rule::Positive, "Invalid actual intersection span"},
    {QEntryWidth, 0, Rule::Positive, "Invalid entry width"},
    {QEntryWidth, 1, Rule::Positive, "Invalid entry width"},
    {QBoltUTS, 0, Rule::Storable, "Invalid bolt UTS"},
    {QBoltUTS, 1, Rule::Storable, "Invalid bolt UTS"},
};

// Storable means ToFloat yields a value, and Positive also needs v above 0, so 0 and negative
// numbers fail. CMRR needs no separate storable test because any value between 0 and 100 fits a
// float.
bool Passes(Rule rule, double v) {
    const bool storable = NumberText::ToFloat(v).has_value();
    switch (rule) {
        case Rule::Positive: return storable && v > 0;
        case Rule::CMRR: return v > 0 && v < 100;
        case Rule::BoltCount: {
            const auto whole = NumberText::ToInt16(v);
            return v > 0 && whole && *whole >= 1;
        }
        case Rule::Storable: return storable;
    }
    // Reached only for a Rule value outside the four cases.
    return false;
}

// The value comes from the box text through NumberText::Val, never from a stored default.
double BoxValue(const DefaultBoxes& boxes, Quantity q, int index) {
    return NumberText::Val(boxes.Text[static_cast<std::size_t>(q)][static_cast<std::size_t>(index)]);
}

// Box 0 is English and stands on page 1, box 1 is metric on page 2; failures and warnings report
// this page.
int16_t PageOf(int index) { return index == 0 ? PageEnglish : PageMetric; }

}  // namespace

const QuantityInfo& InfoOf(Quantity q) { return Infos[static_cast<std::size_t>(q)]; }

// Example: QCMRR with index 0 gives "txtCMRR_0".
std::string BoxName(Quantity q, int index) { return std::string(InfoOf(q).Box) + "_" + NumberText::IntText(index); }

void FillDefaultBoxes(DefaultBoxes& boxes, const DesignDefaults& d) {
    for (int q = 0; q < QuantityCount; ++q) {
        const QuantityInfo& info = Infos[static_cast<std::size_t>(q)];
        const FloatPair& m = Members[static_cast<std::size_t>(q)];
        for (int index = 0; index < 2; ++index) {
            std::string text;
            // CMRR and bolts per row have no Members entry, so the same whole value fills both the
            // English and the metric box.
            if (q == QCMRR) {
                text = NumberText::IntText(d.DefaultCMRR);
            } else if (q == QBoltsperRow) {
                text = NumberText::IntText(d.DefaultNumberBoltsPerRow);
            } else {
                // The index picks the English or metric member; for the stability factor both name
                // one field, so both boxes show the same text.
                text = NumberText::FloatText(d.*(index == 0 ? m.eng : m.met));
            }
            boxes.Text[static_cast<std::size_t>(q)][static_cast<std::size_t>(index)] = text;
            std::string caption = info.Caption;
            // The suffix depends on the unit system, so one quantity gets different captions on
            // the English and metric pages.
            if (info.UnitKind != NoUnit) caption += UnitLabels::UnitLabel(index, info.UnitKind);
            boxes.Caption[static_cast<std::size_t>(q)][static_cast<std::size_t>(index)] = caption;
        }
    }
}

bool LinkPair(DefaultBoxes& boxes, Quantity q, int index) {
    // Only linked quantities copy, and only for index 0 or 1; anything else changes nothing.
    if (!InfoOf(q).Linked || index < 0 || index > 1) return false;
    auto& pair = boxes.Text[static_cast<std::size_t>(q)];
    std::string& other = pair[index == 0 ? 1 : 0];
    // Equal texts report no change, so copying back and forth between the two boxes stops after
    // one step.
    if (other == pair[static_cast<std::size_t>(index)]) return false;
    other = pair[static_cast<std::size_t>(index)];
    return true;
}

std::optional<OptionsFailure> CheckDefaultBoxes(const DefaultBoxes& boxes) {
    for (const Check& check : Checks) {
        const std::string& text = boxes.Text[static_cast<std::size_t>(check.q)][static_cast<std::size_t>(check.index)];
        // A box passes only when ReadsWhole accepts its text and its value meets the rule;
        // otherwise the loop stops at this first failing check.
        if (Utilities::ReadsWhole(text) && Passes(check.rule, BoxValue(boxes, check.q, check.index))) continue;
        // The failure carries the box's page and object name, such as "txtCMRR_1" on the metric
        // page.
        return OptionsFailure{check.message, PageOf(check.index), BoxName(check.q, check.index)};
    }
    return std::nullopt;
}

std::vector<OptionsWarning> DefaultBoxWarnings(const DefaultBoxes& boxes) {
    std::vector<OptionsWarning> warnings;
    // CMRR and the stability factor are linked pairs, so only the English box is read. Example: a
    // CMRR of 30 warns, while 35 and above does not.
    const double cmrr = BoxValue(boxes, QCMRR, 0);
    if (cmrr > 0 && cmrr < 35)
        warnings.push_back({"WARNING:  CMRR outside range of case history data base.  DELK may not be valid.  "
                            "Accept Value ?",
                            PageEnglish, BoxName(QCMRR, 0)});
    // Example: a stability factor of 0.8 warns, and 1.0 does not.
    const double sf = BoxValue(boxes, QStabilityFactor, 0);
    if (sf > 0 && sf < 1.0)
        warnings.push_back({"WARNING:  Stability Factor is less than 1.0 DELK is probably not valid.", PageEnglish,
                            BoxName(QStabilityFactor, 0)});
    return warnings;
}

void StoreDefaultBoxes(const DefaultBoxes& boxes, DesignDefaults& d) {
    // A value that ToInt16 rejects keeps the current default unchanged.
    d.DefaultCMRR = NumberText::ToInt16(BoxValue(boxes, QCMRR, 0)).value_or(d.DefaultCMRR);
    // Bolts per row is a linked pair, so it is read from the metric box.
    d.DefaultNumberBoltsPerRow =
        NumberText::ToInt16(BoxValue(boxes, QBoltsperRow, 1)).value_or(d.DefaultNumberBoltsPerRow);
    for (int q = 0; q < QuantityCount; ++q) {
        const FloatPair& m = Members[static_cast<std::size_t>(q)];
        // Skips CMRR and bolts per row, whose null members were handled above.
        if (!m.eng) continue;
        // The stability factor has one variable: the English box (both show the same text).
        d.*m.met = NumberText::ToFloat(BoxValue(boxes, static_cast<Quantity>(q), 1)).value_or(0.0f);
        // This is written after the metric member, so for the stability factor, whose two members
        // are one field, this English value is the one that stays. A value that ToFloat rejects is
        // stored as 0.
        d.*m.eng = NumberText::ToFloat(BoxValue(boxes, static_cast<Quantity>(q), 0)).value_or(0.0f);
    }
}

}  // namespace Options
