#pragma once
// The roof-bolting cost model: what consumables, operating labour, maintenance, transport and
// machine ownership come to per bolt, per unit length of advance, per shift and per ton of
// clean production, and the cost page that shows them. No unit is converted: every input is
// taken in the unit the cost dialog shows it in, feet and tons in an English project, metres
// and tonnes in a metric one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "project/Document.h"
#include "project/ProjectRecord.h"

namespace DELK {

// Rows and columns of the cost table, in the order the page prints them.
enum CostRow : int { Consumables = 0, OperatingLabor, Maintenance, Transportation, MachineOwnership, TotalCost };
enum CostColumn : int { PerBolt = 0, PerLength, PerShift, PerTon };
inline constexpr int CostRowCount = 6;
inline constexpr int CostColumnCount = 4;

// The advance a crew makes in one shift: bolts per shift / bolts per row x row spacing,
// evaluated in this order; nothing unless the row spacing and the bolts per row are above 0.
std::optional<double> CalculatedAdvance(double boltsPerShift, double boltsPerRow, double rowSpacing);

struct BoltingCostTable {
    float Advance = 0;     // advance per shift used by the model
    float Production = 0;  // calculated clean production per shift: Advance x AdvanceRate
    std::array<std::array<float, CostColumnCount>, CostRowCount> Cost{};
};

// The cost table of the inputs. The advance is the calculated one while UseAdvanceCalc is 1,
// else the typed AdvanceShift; the per-ton column divides by the calculated production while
// UseProductionCalc is 1, else by CleanProduction. Every value is held as a 32-bit float, and
// a divisor that is not above 0 leaves what depends on it at 0.
BoltingCostTable ComputeBoltingCost(const CostParms& c);

// The headings of the page's columns: "$/Bolt", "$/ft", "$/shift", "$/ton" in an English
// project; "$/m" and "$/tn" (the program's metric production unit) in a metric one
// (unitSystem 1).
const std::array<std::string_view, CostColumnCount>& CostColumnHeadings(int16_t unitSystem);

// The page headed "[VORN COST CALCULATIONS]" with the headings of unitSystem, every line ended
// by CR LF.
std::string BoltingCostPage(const BoltingCostTable& table, int16_t unitSystem);

// Report page 1 from doc.WorkParms.Cost in doc.UnitSystem; nothing else of doc changes. Always
// true.
bool CalcBoltingCost(Document& doc);

}  // namespace DELK
