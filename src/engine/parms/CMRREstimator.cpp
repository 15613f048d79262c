/*
 * Keeps the CMRR estimator's state in EstimatorState. Open takes a known location and an in-range
 * row from the document. ChooseLocation and ChooseRow change them, keeping the row inside the
 * table. ShowSelectedCMRR refreshes the CMRR text and the manual-row flag after each change. Close
 * hands the state back to the document only when OK was pressed.
 */
#include "parms/CMRREstimator.h"

#include "text/NumberText.h"

namespace CMRREst {

namespace {

// Valid locations index the catalogue's region tables, from 0 to RegionCount - 1.
bool LocationKnown(int16_t location) { return location >= 0 && location < Catalogues::RegionCount; }

}  // namespace

int16_t RowCount(int16_t location) {
    if (!LocationKnown(location)) return 0;
    // Example: location 2 has 8 rows, location 4 has 7.
    return location <= 3 ? 8 : 7;
}

std::vector<TableRow> Table(const Catalogues& cat, int16_t location) {
    std::vector<TableRow> rows;
    const int16_t count = RowCount(location);
    rows.reserve(static_cast<std::size_t>(count));
    for (int16_t r = 0; r < count; ++r)
        rows.push_back({NumberText::IntText(r + 1), cat.RockTypeName[location][r], cat.RockTypeCMRR[location][r]});
    return rows;
}

EstimatorState Open(const Document& doc, const Catalogues& cat, History& history) {
    EstimatorState s;
    const int16_t location = OpeningLocation(doc);
    int16_t row = doc.CMRRRockTypeSel;
    // OpeningLocation replaced the stored location, so the stored row belongs to another table and
    // is dropped.
    if (location != doc.CMRRRegionSel) {
        history.AddHistory("CMRR Estimator: stored location " + NumberText::IntText(doc.CMRRRegionSel) +
                           " is unknown; showing the first location");
        row = 0;
    }
    ChooseLocation(s, cat, location);
    if (row < 0 || row >= s.Rows) {
        history.AddHistory("CMRR Estimator: stored rock type row " + NumberText::IntText(row) +
                           " is not in the table of " + cat.CMRRRegionName[location] +
                           "; showing its first row");
        row = 0;
    }
    ChooseRow(s, cat, row);
    return s;
}

int16_t OpeningLocation(const Document& doc) { return LocationKnown(doc.CMRRRegionSel) ? doc.CMRRRegionSel : 0; }

void ChooseLocation(EstimatorState& s, const Catalogues& cat, int16_t location) {
    if (!LocationKnown(location)) return;
    s.Location = location;
    s.Rows = RowCount(location);
    // Example: row 7 on a location with 7 rows moves to row 6, the last.
    if (s.Row >= s.Rows) s.Row = static_cast<int16_t>(s.Rows - 1);
    if (s.Row < 0) s.Row = 0;
    ShowSelectedCMRR(s, cat);
}

void ChooseRow(EstimatorState& s, const Catalogues& cat, int16_t row) {
    if (row < 0 || row >= s.Rows) return;
    s.Row = row;
    ShowSelectedCMRR(s, cat);
}

void ShowSelectedCMRR(EstimatorState& s, const Catalogues& cat) {
    if (!LocationKnown(s.Location) || s.Row < 0 || s.Row >= s.Rows) return;
    s.txtCMRR = cat.RockTypeCMRR[s.Location][s.Row];
    // The last row of every table counts as the manual row.
    s.ManualRow = s.Row == s.Rows - 1 ? 1 : 0;
}

void Close(const EstimatorState& s, Document& doc, History& history) {
    if (!s.OKPressed) {
        // Even without OK, the manual-row flag is cleared.
        doc.CMRRManualRow = 0;
        history.AddHistory(NotModifiedLine);
        return;
    }
    // The tabulated CMRR texts are whole numbers; anything else would read as no answer.
    doc.CMRREstResult = NumberText::ToInt16(NumberText::Val(s.txtCMRR)).value_or(0);
    doc.CMRRRegionSel = s.Location;
    doc.CMRRRockTypeSel = s.Row;
    doc.CMRRManualRow = s.ManualRow;
    history.AddHistory(ModifiedLine);
    // The project is marked as unsaved and not empty.
    doc.ProjSaved = FlagFalse;
    doc.ProjEmpty = FlagFalse;
}

}  // namespace CMRREst
