/*
 * Writes the dialog's controls into a ProjectRecord field by field, with one transfer per page.
 * Numbers go through Number, which stores 0 for text that cannot be held, and each option array
 * stores its ArrayIndex. The secondary pages' rock loads, capacities and factors are taken from
 * the read-out captions, so both store paths first rerun the two secondary read-outs.
 * SaveWorkParms fills doc.WorkParms only; StoreProjectParms fills doc.ProjectParms and marks the
 * document and dialog as changed, which CloseParms does only when OK was pressed, before writing
 * the history line.
 */
#include "parms/ParmsStore.h"

#include "parms/ParmsReadouts.h"
#include "text/NumberText.h"

namespace Parms {

namespace {

// Validation has refused any number that does not fit in a field it checks; what still cannot
// be held (in a field switched off or out of its mode) stores 0.
float Number(const std::string& text) { return NumberText::ToFloat(NumberText::Val(text)).value_or(0.0f); }
// A combo stores the number at the start of its edit text, not its list position.
float Number(const ComboBox& combo) { return Number(combo.Text); }
// A read-out caption; "--", "---" and an empty caption read as 0.
float Result(const std::string& caption) { return Number(caption); }

int16_t Option(OptionIndex option) { return ArrayIndex(option); }

struct GridPick {
    int16_t Row;
    std::string Desc;
    float Diam;
    float Grade;
};

GridPick Pick(const BoltGrid& grid) {
    // Grid rows count from 1 and the stored row from 0: current row 3 stores 2. Column 1 gives the
    // description, 2 the diameter and 3 the grade.
    return {static_cast<int16_t>(grid.Row - 1), grid.Cell(grid.Row, 1), Number(grid.Cell(grid.Row, 2)),
            Number(grid.Cell(grid.Row, 3))};
}

void TransferGeneral(const ParmsControls& c, int16_t regionSel, int16_t rockTypeSel, GeneralParms& g) {
    // CMRR is held as a 16-bit integer; a value that does not fit stores 0.
    g.CMRR = NumberText::ToInt16(NumberText::Val(c.txtCMRR)).value_or(0);
    // Region and rock type come from the caller, not from the controls.
    g.CMRRRegion = regionSel;
    g.CMRRRockType = rockTypeSel;
    g.CMRRManual = c.chkCMRRManual;
    g.DepthofCover = Number(c.txtDepthofCover);
    g.UnitWeight = Number(c.txtUnitWeight);
    g.ActualSpanDiagonals = Number(c.txtActualSpanDiagonals);
    g.EntryWidth = Number(c.txtEntryWidth);
    g.PrimSupport = c.chkPrimSupport;
    g.SecondSupEntries = c.chkSecondSupEntries;
    g.SecondSupInter = c.chkSecondSupInter;
}

void TransferPrimary(const ParmsControls& c, PrimaryParms& p) {
    p.StabilityFactor = Number(c.txtStabilityFactor);
    p.BoltLengthPrimary = Number(c.txtBoltLengthPrimary);
    // The listed and the typed diameter and grade are all stored whatever the options are, beside
    // the options themselves.
    p.BoltOptionsPrimary = Option(c.optBoltOptionsPrimary);
    const GridPick pick = Pick(c.VSFlexGridPrimary);
    p.BoltTableRowPrimary = pick.Row;
    p.BoltTableDescPrimary = pick.Desc;
    p.BoltTableDiamPrimary = pick.Diam;
    p.BoltTableGradePrimary = pick.Grade;
    p.BoltDiameterStdPrimary = Number(c.cmbBoltDiameterPrimary);
    p.BoltDiameterPrimary = Number(c.txtBoltDiameterPrimary);
    p.BoltDiameterOptPrimary = Option(c.optBoltDiameterPrimary);
    p.BoltGradeStdPrimary = Number(c.cmbBoltGradePrimary);
    p.BoltGradePrimary = Number(c.txtBoltGradePrimary);
    p.BoltGradeOptPrimary = Option(c.optBoltGradePrimary);
    p.BoltsperRowPrimary = Number(c.txtBoltsperRowPrimary);
    p.RowSpacingPrimary = Number(c.txtRowSpacingPrimary);
}

void TransferEntries(const ParmsControls& c, SecEntryParms& e) {
    e.RockLoadHeight = Number(c.txtRockLoadHeight);
    e.RockFallAngle = Number(c.txtRockFallAngle);
    // Only the first rock-load caption is stored; the read-out fills all of them with the same
    // text.
    e.RockLoadEntry = Result(c.txtRockLoadEntry[0]);
    e.SecEntriesSys = c.chkSecEntries;

    e.CableLengthSecEntry = Number(c.txtCableLengthSecEntry);
    e.CableCapModeSecEntry = Option(c.optCableCapModeSecEntry);
    e.CableCapacityOptSecEntry = Option(c.optCableCapacitySecEntry);
    e.CableDiamSecEntry = Number(c.cmbCableDiamSecEntry);
    e.CableCapacityStdSecEntry = Number(c.cmbCableCapacitySecEntry);
    e.CableCapacitySecEntry = Number(c.txtCableCapacitySecEntry);
    e.CableBoltsPerRowSecEntry = Number(c.txtCableBoltsPerRowSecEntry);
    e.CableRowSpacingSecEntry = Number(c.txtCableRowSpacingSecEntry);

    e.TrussLengthMemberSecEntry = Number(c.txtTrussLengthMemberSecEntry);
    e.TrussAngleSecEntry = Number(c.txtTrussAngleSecEntry);
    e.TrussCapacitySecEntry = Number(c.txtTrussCapacitySecEntry);
    e.TrussSpacingSecEntry = Number(c.txtTrussSpacingSecEntry);

    e.BoltLengthSecEntry = Number(c.txtBoltLengthSecEntry);
    e.BoltOptionsSecEntry = Option(c.optBoltOptionsSecEntry);
    const GridPick pick = Pick(c.VSFlexGridEntry);
    e.BoltTableRowSecEntry = pick.Row;
    e.BoltTableDescSecEntry = pick.Desc;
    e.BoltTableDiamSecEntry = pick.Diam;
    e.BoltTableGradeSecEntry = pick.Grade;
    e.BoltDiameterStdSecEntry = Number(c.cmbBoltDiameterSecEntry);
    e.BoltDiameterSecEntry = Number(c.txtBoltDiameterSecEntry);
    e.BoltDiameterOptSecEntry = Option(c.optBoltDiameterSecEntry);
    e.BoltGradeStdSecEntry = Number(c.cmbBoltGradeSecEntry);
    e.BoltGradeSecEntry = Number(c.txtBoltGradeSecEntry);
    e.BoltGradeOptSecEntry = Option(c.optBoltGradeSecEntry);
    e.BoltsperRowSecEntry = Number(c.txtBoltsperRowSecEntry);
    e.RowSpacingSecEntry = Number(c.txtRowSpacingSecEntry);

    e.SupportTypeOptSecEntry = Option(c.optSupportTypeSecEntry);
    // The support type is stored as text: the combo's edit text with option 0, otherwise the typed
    // name.
    e.SupportTypeSecEntry = e.SupportTypeOptSecEntry == 0 ? c.cmbSupportTypeSecEntry.Text : c.txtSupportTypeSecEntry;
    e.SupportCapSecEntry = Number(c.txtSupportCapSecEntry);
    e.NumberSupPerRowSecEntry = Number(c.txtNumberSupPerRowSecEntry);
    e.SupportRowSpacingSecEntry = Number(c.txtSupportRowSpacingSecEntry);

    // Pointers let one loop copy caption i into the record's field numbered i+1, in the order
    // cable, truss, roof bolt, standing support.
    float* capacities[4] = {&e.SupportCapEntry1, &e.SupportCapEntry2, &e.SupportCapEntry3, &e.SupportCapEntry4};
    float* factors[4] = {&e.StabFactorEntry1, &e.StabFactorEntry2, &e.StabFactorEntry3, &e.StabFactorEntry4};
    for (std::size_t i = 0; i < 4; ++i) {
        *capacities[i] = Result(c.txtSupportCapEntry[i]);
        *factors[i] = Result(c.txtStabFactorEntry[i]);
    }
}

void TransferIntersections(const ParmsControls& c, SecInterParms& x) {
    x.RockLoadHeightInter = Number(c.txtRockLoadHeightInter);
    x.RockFallAngleEntry = Number(c.txtRockFallAngleEntry);
    x.RockFallAngleXcut = Number(c.txtRockFallAngleXcut);
    // As on the entry page, the first rock-load caption stands for all of them.
    x.RockLoadInter = Result(c.txtRockLoadInter[0]);
    x.SecInterSys = c.chkSecInter;

    x.CableLengthSecInter = Number(c.txtCableLengthSecInter);
    x.CableCapModeSecInter = Option(c.optCableCapModeSecInter);
    x.CableCapacityOptSecInter = Option(c.optCableCapacitySecInter);
    x.CableDiamSecInter = Number(c.cmbCableDiamSecInter);
    x.CableCapacityStdSecInter = Number(c.cmbCableCapacitySecInter);
    x.CableCapacitySecInter = Number(c.txtCableCapacitySecInter);
    x.CableNumberSecInter = Number(c.txtCableNumberSecInter);

    x.TrussLengthMemberSecInter = Number(c.txtTrussLengthMemberSecInter);
    x.TrussAngleSecInter = Number(c.txtTrussAngleSecInter);
    x.TrussCapacitySecInter = Number(c.txtTrussCapacitySecInter);
    x.TrussNumberSecInter = Number(c.txtTrussNumberSecInter);

    x.BoltLengthSecInter = Number(c.txtBoltLengthSecInter);
    x.BoltNumberSecInter = Number(c.txtBoltNumberSecInter);
    x.BoltOptionsSecInter = Option(c.optBoltOptionsSecInter);
    const GridPick pick = Pick(c.VSFlexGridInter);
    x.BoltTableRowSecInter = pick.Row;
    x.BoltTableDescSecInter = pick.Desc;
    x.BoltTableDiamSecInter = pick.Diam;
    x.BoltTableGradeSecInter = pick.Grade;
    x.BoltDiameterStdSecInter = Number(c.cmbBoltDiameterSecInter);
    x.BoltDiameterSecInter = Number(c.txtBoltDiameterSecInter);
    x.BoltDiameterOptSecInter = Option(c.optBoltDiameterSecInter);
    x.BoltGradeStdSecInter = Number(c.cmbBoltGradeSecInter);
    x.BoltGradeSecInter = Number(c.txtBoltGradeSecInter);
    x.BoltGradeOptSecInter = Option(c.optBoltGradeSecInter);

    x.SupportTypeOptSecInter = Option(c.optSupportTypeSecInter);
    x.SupportTypeSecInter = x.SupportTypeOptSecInter == 0 ? c.cmbSupportTypeSecInter.Text : c.txtSupportTypeSecInter;
    x.SupportCapSecInter = Number(c.txtSupportCapSecInter);
    x.SupportNumberSecInter = Number(c.txtSupportNumberSecInter);

    float* capacities[4] = {&x.SupportCapInter1, &x.SupportCapInter2, &x.SupportCapInter3, &x.SupportCapInter4};
    float* factors[4] = {&x.StabFactorInter1, &x.StabFactorInter2, &x.StabFactorInter3, &x.StabFactorInter4};
    for (std::size_t i = 0; i < 4; ++i) {
        *capacities[i] = Result(c.txtSupportCapInter[i]);
        *factors[i] = Result(c.txtStabFactorInter[i]);
    }
}

// The stored results come from the captions: bring them up to date with the controls first.
void RefreshStoredReadouts(ParmsControls& c, const Document& doc, const Catalogues& cat) {
    // Only the secondary read-outs are rerun, because only their captions are copied into the
    // record.
    const ReadoutContext ctx{doc.UnitSystem, doc.GradeBasis, cat};
    CalcSecSupportEntries(c, ctx);
    CalcSecSupportInter(c, ctx);
}

}  // namespace

// Pages are written in order general, primary, entries, intersections; none of the transfers reads
// another's fields.
void TransferControls(const ParmsControls& c, int16_t regionSel, int16_t rockTypeSel, ProjectRecord& target) {
    TransferGeneral(c, regionSel, rockTypeSel, target.General);
    TransferPrimary(c, target.Primary);
    TransferEntries(c, target.SecEntry);
    TransferIntersections(c, target.SecInter);
}

void SaveWorkParms(ParmsControls& c, Document& doc, const Catalogues& cat) {
    RefreshStoredReadouts(c, doc, cat);
    TransferControls(c, doc.CMRRRegionSel, doc.CMRRRockTypeSel, doc.WorkParms);
}

void StoreProjectParms(ParmsControls& c, Document& doc, const Catalogues& cat) {
    RefreshStoredReadouts(c, doc, cat);
    TransferControls(c, doc.CMRRRegionSel, doc.CMRRRockTypeSel, doc.ProjectParms);
    // The project now holds unsaved, non-empty parameters; ParmsChanged is what CloseParms uses to
    // pick the history line.
    doc.ProjSaved = FlagFalse;
    doc.ProjEmpty = FlagFalse;
    c.ParmsChanged = true;
}

void CloseParms(ParmsControls& c, Document& doc, const Catalogues& cat, History& history) {
    // Cancel stores nothing and leaves ProjHasData as it was.
    if (c.OKPressed) {
        StoreProjectParms(c, doc, cat);
        doc.ProjHasData = FlagTrue;
    }
    // The modified line is written when ParmsChanged is set, as StoreProjectParms does.
    history.AddHistory(c.ParmsChanged ? ModifiedHistoryLine : NotModifiedHistoryLine);
    // The form is marked closed last, after the record and the history are written.
    doc.InputFormOpen = 0;
}

}  // namespace Parms
