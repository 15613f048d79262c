/*
 * Keeps the cost dialog's state in a CostControls. LoadCostControls fills the 22 box texts from a
 * CostParms through the Boxes() table, and the same member pointers drive ControlsToCost, so boxes
 * and record fields stay paired by index. The two calculated boxes are refreshed by
 * CalcAdvanceShift and then CalcCleanProduction, because the second may read the first.
 * OpenCostDialog and CloseCostDialog bracket the dialog by setting InputFormOpen and writing
 * history. PressResults writes only doc.WorkParms.Cost; the project record changes only when the
 * dialog closes after a passing OK.
 */
#include "tools/CostDialog.h"

#include "design/BoltingCost.h"
#include "text/NumberText.h"
#include "text/NumericBoxText.h"
#include "text/UnitLabels.h"

namespace Cost {

namespace {

// UnitLabels kinds for the label suffixes of the length boxes, the clean production box and the
// advance rate box.
constexpr int LengthKind = 0, ProductionKind = 6, AdvanceRateKind = 10;

// A box's text read as a number with NumberText::Val; both the calculations and the validation use
// this reading.
double Reading(const CostControls& c, int box) { return NumberText::Val(c.Text[box]); }

// The advance rate is tonnes per metre in a metric project: the cost model multiplies it by the
// metres of advance to get the production in tonnes.
std::string UnitSuffix(int kind, int16_t unitSystem) {
    // Metric projects (unitSystem 1) get " (tn/m)" for the advance rate instead of the generic
    // label of that kind.
    if (kind == AdvanceRateKind && unitSystem == 1) return " (tn/m)";
    return UnitLabels::UnitLabel(unitSystem, kind);
}

}  // namespace

// A function-local static, built once on the first call. Its order must match the Box enum, since
// each index is both a Box value and the row that names its CostParms field.
const std::array<BoxInfo, BoxCount>& Boxes() {
    static const std::array<BoxInfo, BoxCount> boxes{{
        {"txtBoltCost", "Consumables", "Bolt cost ($/bolt)", -1, "Invalid cost per bolt", &CostParms::BoltCost},
        {"txtPlateCost", "Consumables", "Plate cost ($/plate)", -1, "Invalid cost per plate", &CostParms::PlateCost},
        {"txtResinCost", "Consumables", "Resin cost ($/bolt)", -1, "Invalid cost per resin", &CostParms::ResinCost},
        {"txtBitCost", "Consumables", "Bit cost ($/shift)", -1, "Invalid cost per bit", &CostParms::BitCost},
        {"txtHeaderCost", "Consumables", "Header cost ($/bolt)", -1, "Invalid header cost", &CostParms::HeaderCost},
        {"txtStrapCost", "Consumables", "Strap/mesh cost ($/row)", -1, "Invalid strap/mesh cost", &CostParms::StrapCost},
        {"txtnboltsShift", "Production", "Number of bolts installed per shift", -1,
         "Invalid number of bolts per shift", &CostParms::nBoltsShift},
        {"txtnBoltsRow", "Production", "Number of bolts per row", -1, "Invalid number of bolts per row",
         &CostParms::nBoltsRow},
        {"txtRowSpacing", "Production", "Spacing between rows", LengthKind, "Invalid roof bolt row spacing",
         &CostParms::RowSpacing},
        {"txtnOperShift", "Operating Labor", "Number of operators/shift", -1, "Invalid number of operators per shift",
         &CostParms::nOperShift},
        {"txtTotalLabor", "Operating Labor", "Total labor cost ($/hr)", -1, "Invalid total labor cost per shift",
         &CostParms::TotalLabor},
        {"txtHoursShift", "Operating Labor", "Hours/shift", -1, "Invalid hours per shift", &CostParms::HoursShift},
        {"txtMaintainHrs", "Maintenance", "Preventative maintenance (labor hrs/day)", -1, "Invalid maintenance hours",
         &CostParms::MaintainHrs},
        {"txtMaintainCost", "Maintenance", "Maintenance supply cost ($/yr)", -1, "Invalid maintenance cost",
         &CostParms::MaintainCost},
        {"txtTranspCost", "Transportation", "Transportation of supplies ($/shift)", -1, "Invalid transportation cost",
         &CostParms::TranspCost},
        {"txtCapitalCost", "Machine Ownership", "Capital cost for machine ($)", -1, "Invalid machine capital cost",
         &CostParms::CapitalCost},
        {"txtYearsDepr", "Machine Ownership", "Years to depreciate", -1, "Invalid number of depreciation years",
         &CostParms::YearsDepr},
        {"txtAdvanceShift", "Production", "Input: Advance per shift", LengthKind, "Invalid advance per shift",
         &CostParms::AdvanceShift},
        {"txtAdvanceRate", "Production", "Clean production advance rate", AdvanceRateKind, "Invalid advance rate",
         &CostParms::AdvanceRate},
        {"txtCleanProduction", "Production", "Input: Clean production per shift", ProductionKind,
         "Invalid clean production", &CostParms::CleanProduction},
        {"txtShiftsWeek", "Production", "Production shifts/week", -1, "Invalid number of shifts per week",
         &CostParms::ShiftsWeek},
        {"txtWeeksYear", "Production", "Production weeks/year", -1, "Invalid number of weeks per year",
         &CostParms::WeeksYear},
    }};
    return boxes;
}

std::string BoxLabel(int box, int16_t unitSystem) {
    const BoxInfo& info = Boxes()[box];
    std::string label = info.Caption;
    // Boxes with UnitKind -1 keep their designed caption with no suffix.
    if (info.UnitKind >= 0) label += UnitSuffix(info.UnitKind, unitSystem);
    return label;
}

std::string AdvanceCalcLabel(int16_t unitSystem) {
    return "Calculated advance per shift" + UnitLabels::UnitLabel(unitSystem, LengthKind);
}

std::string ProductionCalcLabel(int16_t unitSystem) {
    return "Calculated clean production per shift" + UnitLabels::UnitLabel(unitSystem, ProductionKind);
}

CostControls LoadCostControls(const CostParms& cost) {
    CostControls c;
    // Each box text is the plain number text of the field its table row points at.
    for (int box = 0; box < BoxCount; ++box) c.Text[box] = NumberText::FloatText(cost.*Boxes()[box].Field);
    c.chkProduction = cost.UseProductionCalc;
    c.chkAdvance = cost.UseAdvanceCalc;
    // Advance comes first because, with chkAdvance at 1, the production reads txtAdvanceShiftCalc;
    // the other order would read its still-empty text.
    CalcAdvanceShift(c);
    CalcCleanProduction(c);
    return c;
}

void CalcAdvanceShift(CostControls& c) {
    const auto advance =
        DELK::CalculatedAdvance(Reading(c, txtnboltsShift), Reading(c, txtnBoltsRow), Reading(c, txtRowSpacing));
    // When CalculatedAdvance gives nothing, the previous calculated text stays in the box.
    if (advance) c.txtAdvanceShiftCalc = NumberText::DoubleText(*advance);
}

void CalcCleanProduction(CostControls& c) {
    // Example: with chkAdvance 0, an advance per shift of "100" and an advance rate of "2.5" give
    // 250; with chkAdvance 1 the calculated advance text is read back instead.
    const double advance = c.chkAdvance == 1 ? NumberText::Val(c.txtAdvanceShiftCalc) : Reading(c, txtAdvanceShift);
    c.txtCleanProductionCalc = NumberText::DoubleText(advance * Reading(c, txtAdvanceRate));
}

void BoxChanged(CostControls& c, int box) {
    switch (box) {
        case txtnboltsShift:
        case txtnBoltsRow:
        case txtRowSpacing:
            CalcAdvanceShift(c);
            CalcCleanProduction(c);  // the calculated advance box's own change
            break;
        case txtAdvanceRate:
        case txtAdvanceShift:
            CalcCleanProduction(c);
            break;
        default:
            break;
    }
}

void AdvanceCheckChanged(CostControls& c) { CalcCleanProduction(c); }

CostParms ControlsToCost(const CostControls& c) {
    CostParms cost;
    // Values pass through float, so any precision beyond a float's is lost in the record.
    for (int box = 0; box < BoxCount; ++box) cost.*Boxes()[box].Field = static_cast<float>(Reading(c, box));
    cost.UseAdvanceCalc = c.chkAdvance;
    cost.UseProductionCalc = c.chkProduction;
    return cost;
}

std::optional<CostFailure> ValidateCostInputs(const CostControls& c) {
    for (int box = 0; box < BoxCount; ++box) {
        const double value = Reading(c, box);
        // Stops at the first failing box in record order and reports its index with that box's
        // message from the table.
        if (!Utilities::ReadsWhole(c.Text[box]) || value < 0 || !NumberText::ToFloat(value)) return CostFailure{box, Boxes()[box].Message};
    }
    return std::nullopt;
}

CostControls OpenCostDialog(Document& doc, History& history) {
    // -1 marks the input form as open while the dialog shows; CloseCostDialog sets it back to 0.
    doc.InputFormOpen = -1;
    doc.InputKind = InputKindCost;
    CostControls c = LoadCostControls(doc.ProjectParms.Cost);
    history.AddHistory(EditingHistoryLine);
    return c;
}

std::optional<CostFailure> PressOK(CostControls& c) {
    auto failure = ValidateCostInputs(c);
    // OKPressed is set only when the input passes; CloseCostDialog reads it to decide whether the
    // project record is replaced.
    if (!failure) c.OKPressed = true;
    return failure;
}

std::optional<CostFailure> PressResults(const CostControls& c, Document& doc) {
    if (auto failure = ValidateCostInputs(c)) return failure;
    // Results works on the copy in WorkParms, so the project parameters and their saved and empty
    // flags stay untouched.
    doc.WorkParms.Cost = ControlsToCost(c);
    DELK::CalcBoltingCost(doc);
    doc.MaxOutPage = 1;
    doc.InputKind = InputKindCost;
    return std::nullopt;
}

void CloseCostDialog(CostControls& c, Document& doc, History& history) {
    // Without a passing OK (Cancel, Escape or the close box), the project is left as it was and
    // only the history line is written.
    if (c.OKPressed) {
        doc.ProjectParms.Cost = ControlsToCost(c);
        doc.ProjSaved = FlagFalse;
        doc.ProjEmpty = FlagFalse;
        c.ParmsChanged = true;
        doc.ProjHasData = FlagTrue;
    }
    // ParmsChanged chooses the history line; in this code only a passing OK sets it.
    history.AddHistory(c.ParmsChanged ? ModifiedHistoryLine : NotModifiedHistoryLine);
    doc.InputFormOpen = 0;
}

}  // namespace Cost
