#pragma once
// The roof-bolting cost dialog without its window: what its boxes hold, how they load from
// the project, the two calculated boxes, the checks, and what OK, Results and closing do.
// The window binds its widgets to a CostControls; tests and delk-report take the same path.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "messages/History.h"
#include "project/Document.h"
#include "project/ProjectRecord.h"

namespace Cost {

// The 22 numeric boxes in record order, which is also the order of loading, checking and
// storing.
enum Box : int {
    txtBoltCost = 0, txtPlateCost, txtResinCost, txtBitCost, txtHeaderCost, txtStrapCost,
    txtnboltsShift, txtnBoltsRow, txtRowSpacing, txtnOperShift, txtTotalLabor, txtHoursShift,
    txtMaintainHrs, txtMaintainCost, txtTranspCost, txtCapitalCost, txtYearsDepr,
    txtAdvanceShift, txtAdvanceRate, txtCleanProduction, txtShiftsWeek, txtWeeksYear,
};
inline constexpr int BoxCount = 22;

struct BoxInfo {
    const char* Name;     // the control's name
    const char* Frame;    // caption of the frame it sits in
    const char* Caption;  // its label as designed
    int UnitKind;         // UnitLabels kind of the label's unit suffix, -1 for none
    const char* Message;  // shown when the value is refused
    float CostParms::*Field;
};
const std::array<BoxInfo, BoxCount>& Boxes();

// A label with its unit suffix for the project's unit system; the metric advance rate is in
// tonnes per metre, " (tn/m)".
std::string BoxLabel(int box, int16_t unitSystem);
std::string AdvanceCalcLabel(int16_t unitSystem);     // "Calculated advance per shift (ft)"
std::string ProductionCalcLabel(int16_t unitSystem);  // "Calculated clean production per shift (tons)"

inline constexpr const char* EditingHistoryLine = "Editing Project Parameters";
inline constexpr const char* ModifiedHistoryLine = "Project Parameters Modified";
inline constexpr const char* NotModifiedHistoryLine = "Project Parameters Not Modified";

struct CostControls {
    bool OKPressed = false;
    bool ParmsChanged = false;
    std::array<std::string, BoxCount> Text;
    int16_t chkAdvance = 0;     // 1: use the calculated advance per shift
    int16_t chkProduction = 0;  // 1: use the calculated clean production
    std::string txtAdvanceShiftCalc;     // locked, bound to no field
    std::string txtCleanProductionCalc;  // locked, bound to no field
};

// The boxes from the record (plain number text of each float), the check boxes, and the two
// calculated boxes.
CostControls LoadCostControls(const CostParms& cost);

// Calculated advance: bolts per shift / bolts per row x row spacing, shown with up to 15
// significant digits; unchanged while the row spacing or the bolts per row is not above 0.
void CalcAdvanceShift(CostControls& c);
// Calculated production: the advance in use (the calculated one while chkAdvance is 1, else
// the typed one) x the advance rate.
void CalcCleanProduction(CostControls& c);
// The recalculation that follows a change of a box's text.
void BoxChanged(CostControls& c, int box);
// The recalculation that follows a click of the advance check box.
void AdvanceCheckChanged(CostControls& c);

// The boxes as a cost record: each text's number rule reading held as a float.
CostParms ControlsToCost(const CostControls& c);

struct CostFailure {
    int Box = 0;
    std::string Message;
};
// The first box, in record order, holding text that is not a whole number, a negative value or
// one too large to be held; nothing when every box passes (zero and empty boxes pass).
std::optional<CostFailure> ValidateCostInputs(const CostControls& c);

// Opening: InputFormOpen := -1, InputKind := 2, the boxes from doc.ProjectParms.Cost, the
// history line "Editing Project Parameters".
CostControls OpenCostDialog(Document& doc, History& history);

// OK: the failure to show, or nothing when OKPressed is set and the dialog closes.
std::optional<CostFailure> PressOK(CostControls& c);

// Results: checks the boxes; when they pass, they become doc.WorkParms.Cost, page 1 is the
// cost page, MaxOutPage := 1 and InputKind := 2. The open project is left as it was.
std::optional<CostFailure> PressResults(const CostControls& c, Document& doc);

// Closing, however the dialog closes: after OK the boxes become doc.ProjectParms.Cost and
// the project is flagged as changed and holding data; the history line says which; then
// InputFormOpen := 0.
void CloseCostDialog(CostControls& c, Document& doc, History& history);

}  // namespace Cost
