/*
 * Turns the cost inputs into the bolting cost table and prints it as the cost report page.
 * CalcBoltingCost runs ComputeBoltingCost, then BoltingCostPage, and puts the text in
 * doc.OutBuf[1]. ComputeBoltingCost fills the per-bolt column of the five cost rows, derives the
 * other three columns from it, and sums the total row last.
 */
#include "design/BoltingCost.h"

#include <string_view>

#include "design/ReportPage.h"
#include "text/Utilities.h"

namespace DELK {

namespace {

// Each label is padded to the width of HeadingLabel so the value columns line up; the index
// follows CostRow.
constexpr std::array<std::string_view, CostRowCount> RowLabels{
    "Consumables Cost:      ", "Operating Labor Cost:  ", "Maintenance Cost:      ",
    "Transportation Cost:   ", "Machine Ownership Cost:", "TOTAL COST:            "};
constexpr std::string_view HeadingLabel = "OUTPUT TABLE           ";
constexpr std::array<std::string_view, CostColumnCount> EnglishHeadings{"$/Bolt", "$/ft", "$/shift", "$/ton"};
constexpr std::array<std::string_view, CostColumnCount> MetricHeadings{"$/Bolt", "$/m", "$/shift", "$/tn"};
constexpr int16_t FieldWidth = 10;

// Every formula is evaluated in double precision and held, as the model keeps it, as a float.
float Held(double value) { return static_cast<float>(value); }

}  // namespace

// The negated comparisons also turn away NaN. Example: 60 bolts a shift, 4 a row and 4 ft spacing
// give 60 / 4 x 4 = 60 ft.
std::optional<double> CalculatedAdvance(double boltsPerShift, double boltsPerRow, double rowSpacing) {
    if (!(rowSpacing > 0) || !(boltsPerRow > 0)) return std::nullopt;
    return boltsPerShift / boltsPerRow * rowSpacing;
}

BoltingCostTable ComputeBoltingCost(const CostParms& c) {
    BoltingCostTable t;
    // When the calculated advance cannot be made, Advance keeps 0, so Production and every per-ton
    // value on the calculated-production path stay 0.
    if (c.UseAdvanceCalc == 1) {
        if (const auto advance = CalculatedAdvance(c.nBoltsShift, c.nBoltsRow, c.RowSpacing)) t.Advance = Held(*advance);
    } else {
        t.Advance = c.AdvanceShift;
    }
    t.Production = Held(static_cast<double>(t.Advance) * c.AdvanceRate);

    auto& k = t.Cost;
    // Shifts a year; with ShiftsWeek or WeeksYear at 0, maintenance and ownership stay 0.
    const double shifts = static_cast<double>(c.ShiftsWeek) * c.WeeksYear;
    const bool perYear = Held(shifts) > 0;  // the guard compares the product held as a float
    // Without positive bolt counts the per-bolt column stays 0, and the derived columns, being
    // multiples of it, stay 0 too.
    if (c.nBoltsRow > 0 && c.nBoltsShift > 0) {
        const double bolts = c.nBoltsShift;
        // Bit cost is shared by the bolts of a shift and strap cost by the bolts of a row; e.g.
        // bits of 30 over 60 bolts add 0.50.
        k[Consumables][PerBolt] = Held(static_cast<double>(c.BoltCost) + c.PlateCost + c.ResinCost + c.HeaderCost +
                                       c.BitCost / bolts + static_cast<double>(c.StrapCost) / c.nBoltsRow);
        k[OperatingLabor][PerBolt] = Held(static_cast<double>(c.TotalLabor) * c.nOperShift * c.HoursShift / bolts);
        if (perYear)
            k[Maintenance][PerBolt] = Held((static_cast<double>(c.TotalLabor) * c.MaintainHrs * c.WeeksYear + c.MaintainCost) /
                                           shifts / bolts);
        k[Transportation][PerBolt] = Held(c.TranspCost / bolts);
        // Example: capital of 500000 over 5 years, 500 shifts and 100 bolts gives 2.00 a bolt.
        if (c.YearsDepr > 0 && perYear)
            k[MachineOwnership][PerBolt] = Held(static_cast<double>(c.CapitalCost) / c.YearsDepr / shifts / bolts);
    }
    for (int row = Consumables; row < TotalCost; ++row) {
        auto& r = k[row];
        // Example: 4 bolts a row at 2.00 over 4 ft spacing gives 2.00 a foot; a spacing not above
        // 0 leaves 0.
        if (c.RowSpacing > 0) r[PerLength] = Held(static_cast<double>(c.nBoltsRow) * r[PerBolt] / c.RowSpacing);
        r[PerShift] = Held(static_cast<double>(c.nBoltsShift) * r[PerBolt]);
        if (c.UseProductionCalc == 1) {
            if (t.Production > 0) r[PerTon] = Held(static_cast<double>(r[PerShift]) / t.Production);
        } else if (c.CleanProduction > 0) {
            r[PerTon] = Held(static_cast<double>(r[PerShift]) / c.CleanProduction);
        }
    }
    for (int column = PerBolt; column < CostColumnCount; ++column)
        k[TotalCost][column] = Held(static_cast<double>(k[OperatingLabor][column]) + k[Consumables][column] +
                                    k[Maintenance][column] + k[Transportation][column] + k[MachineOwnership][column]);
    return t;
}

const std::array<std::string_view, CostColumnCount>& CostColumnHeadings(int16_t unitSystem) {
    return unitSystem == 1 ? MetricHeadings : EnglishHeadings;
}

std::string BoltingCostPage(const BoltingCostTable& table, int16_t unitSystem) {
    std::string page;
    page.reserve(640);
    page += "[VORN COST CALCULATIONS]";
    page += Utilities::CrLf;
    page += Utilities::CrLf;
    page += HeadingLabel;
    for (std::string_view h : CostColumnHeadings(unitSystem)) page += Utilities::PadSpaces(h, FieldWidth);
    page += Utilities::CrLf;
    for (int row = Consumables; row < CostRowCount; ++row) {
        page += RowLabels[row];
        // Every value, totals included, is printed with pattern 0.00 in a field of FieldWidth.
        for (float value : table.Cost[row]) page += Utilities::PadSpaces(ReportPage::Patterned(value, "0.00"), FieldWidth);
        page += Utilities::CrLf;
    }
    return page;
}

// Overwrites doc.OutBuf[1], the slot CalcSupportDesign also writes.
bool CalcBoltingCost(Document& doc) {
    doc.OutBuf[1] = BoltingCostPage(ComputeBoltingCost(doc.WorkParms.Cost), doc.UnitSystem);
    return true;
}

}  // namespace DELK
