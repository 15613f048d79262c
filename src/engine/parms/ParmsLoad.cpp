/*
 * Builds the parameters dialog's controls from a project. OpenParms resets the tab pages, chooses
 * the bolt-type catalogue, and fills the grids and lists. LoadProjectParms then copies each stored
 * parameter into the controls, running the click handlers the dialog's load would raise. The lists
 * must be filled first, since combos find their positions and standing supports their names by
 * searching them. Option values out of range are reported into the opening's messages instead of
 * failing, and the read-outs are computed once at the end.
 */
#include "parms/ParmsLoad.h"

#include <algorithm>

#include "parms/ParmsEvents.h"
#include "parms/ParmsReadouts.h"
#include "text/NumberText.h"

namespace Parms {

// Returns the last entry equal to the edit text, or -1; List {"1","2","1"} with Text "1" gives 2.
// The scan stops at 32767, so the index fits int16_t.
int16_t FindComboIndex(const ComboBox& combo) {
    int16_t index = -1;
    for (std::size_t i = 0; i < combo.List.size() && i <= 32767; ++i)
        if (combo.List[i] == combo.Text) index = static_cast<int16_t>(i);
    return index;
}

namespace {

// Rebuilds the grid from scratch with a header row, then count rows numbered from 1 that hold the
// table's first three columns. A count of 2 gives three rows, numbered 1 and 2. The callers clamp
// count to the table's rows.
void FillGrid(BoltGrid& grid, const Catalogues::BoltTypeTable& table, int count) {
    grid.Rows.clear();
    grid.Rows.push_back({"No", "Description", "Dia.", "Grade"});
    for (int i = 0; i < count; ++i) {
        const auto& type = table[static_cast<std::size_t>(i)];
        grid.Rows.push_back({NumberText::IntText(i + 1), type[0], type[1], type[2]});
    }
    grid.Row = 0;
}

// Formats entries 0 through the last usable index and appends each one to every combo in turn, so
// all the combos get the same items in the same order. Items are appended, never replaced, so
// filling twice would duplicate them.
void AddItems(const Catalogues::List& list, int16_t lastIndex, std::initializer_list<ComboBox*> combos) {
    const int last = DELK::LastUsableIndex(lastIndex, Catalogues::ListCapacity);
    for (int i = 0; i <= last; ++i) {
        const std::string text = NumberText::FloatText(list[static_cast<std::size_t>(i)]);
        for (ComboBox* combo : combos) combo->List.push_back(text);
    }
}

// Utilities.SetArrayIndex on a two-button array: an index outside it leaves no button on.
OptionIndex SetArrayIndex(int16_t field, std::vector<std::string>& messages) {
    // Only 0 and 1 are valid. A stored 2 adds SetArrayIndexMessage and gives -1, which ArrayIndex
    // later reads as the first button; each bad field adds its own message.
    if (field < 0 || field > 1) {
        messages.emplace_back(SetArrayIndexMessage);
        return -1;
    }
    return field;
}

// The combo's edit text takes the value, then its list position follows the text.
void LoadCombo(ComboBox& combo, float value) {
    // A stored value matches a list item only when both format identically through FloatText;
    // otherwise ListIndex is -1 and the value stays as edit text.
    combo.Text = NumberText::FloatText(value);
    combo.ListIndex = FindComboIndex(combo);
}

std::string Text(float value) { return NumberText::FloatText(value); }

// The grid's current row is the stored table row + 1; a row the table does not have (a
// metric project saved with row 5, opened with the two-row Australian table) opens on the
// first bolt type rather than failing.
void LoadGridRow(BoltGrid& grid, int16_t tableRow) {
    // A grid of header plus two types has last 2, so a stored 4 gives row 5, which is out of
    // range, and Row becomes 1; a stored 0 gives Row 1. A grid holding only its header keeps Row
    // 0.
    const int32_t last = static_cast<int32_t>(grid.Rows.size()) - 1;
    const int32_t row = static_cast<int32_t>(tableRow) + 1;
    if (last < 1) grid.Row = 0;
    else grid.Row = (row >= 1 && row <= last) ? row : 1;
}

// A check box set from code raises its click when its value changes.
template <typename Click>
void LoadCheck(CheckValue& box, int16_t field, Click click) {
    // Freshly built controls start at 0, so a stored 0 raises no click, and the page keeps the
    // state OpenParms gave it.
    const bool changed = box != field;
    box = field;
    if (changed) click();
}

// The standing-support rule: a catalogue type is found by name and shows the catalogue
// capacity; a typed type, or a name the catalogue lacks, shows the stored capacity.
void LoadStandingSupport(ComboBox& list, std::string& typedName, std::string& capacity, int16_t option,
                         const std::string& name, float storedCapacity, bool (*listClick)(ParmsControls&),
                         ParmsControls& c) {
    // In typed mode the name goes to the typed box and the stored capacity is shown, while the
    // list stays untouched.
    if (option != 0) {
        typedName = name;
        capacity = Text(storedCapacity);
        return;
    }
    // The first item with exactly this name is chosen. listClick then copies that item's ItemData,
    // so the catalogue capacity replaces the stored one.
    const auto found = std::find(list.List.begin(), list.List.end(), name);
    if (found != list.List.end()) {
        list.ListIndex = static_cast<int16_t>(found - list.List.begin());
        list.Text = *found;
        listClick(c);
        return;
    }
    // A name the catalogue lacks stays as edit text with no position chosen, so the list's click
    // copies nothing and the stored capacity is shown.
    list.Text = name;
    list.ListIndex = -1;
    capacity = Text(storedCapacity);
}

}  // namespace

void FillBoltTableGrids(ParmsControls& c, const Catalogues& cat, int16_t unitSystem) {
    const bool english = unitSystem == 0;
    // Any unitSystem other than 0 takes the metric table and count. The clamp keeps FillGrid
    // inside the table, and all three grids get the same rows.
    const auto& table = english ? cat.BoltTypeENG : cat.BoltTypeMET;
    const int count =
        std::clamp<int>(english ? cat.BoltTypeCountENG : cat.BoltTypeCountMET, 0, Catalogues::BoltTypeRows);
    for (BoltGrid* grid : {&c.VSFlexGridPrimary, &c.VSFlexGridEntry, &c.VSFlexGridInter}) FillGrid(*grid, table, count);
}

void FillBoltLists(ParmsControls& c, const Catalogues& cat, int16_t unitSystem, int16_t gradeBasis) {
    const bool english = unitSystem == 0;
    // Grades come from the UTS lists when gradeBasis is nonzero and from the grade lists
    // otherwise. The cable diameter and capacity combos share one last index, so they get the same
    // number of items.
    AddItems(english ? cat.BoltDiamENG : cat.BoltDiamMET, english ? cat.BoltDiamIndexENG : cat.BoltDiamIndexMET,
             {&c.cmbBoltDiameterPrimary, &c.cmbBoltDiameterSecEntry, &c.cmbBoltDiameterSecInter});
    const std::initializer_list<ComboBox*> grades{&c.cmbBoltGradePrimary, &c.cmbBoltGradeSecEntry,
                                                  &c.cmbBoltGradeSecInter};
    if (gradeBasis != 0)
        AddItems(english ? cat.BoltUTSENG : cat.BoltUTSMET, english ? cat.BoltUTSIndexENG : cat.BoltUTSIndexMET, grades);
    else
        AddItems(english ? cat.BoltGradeENG : cat.BoltGradeMET,
                 english ? cat.BoltGradeIndexENG : cat.BoltGradeIndexMET, grades);
    const int16_t cableLast = english ? cat.CableIndexENG : cat.CableIndexMET;
    AddItems(english ? cat.CableDiamENG : cat.CableDiamMET, cableLast,
             {&c.cmbCableDiamSecEntry, &c.cmbCableDiamSecInter});
    AddItems(english ? cat.CableCapENG : cat.CableCapMET, cableLast,
             {&c.cmbCableCapacitySecEntry, &c.cmbCableCapacitySecInter});
}

void FillSupportTypeLists(ParmsControls& c, const Catalogues& cat, int16_t unitSystem) {
    // List and ItemData grow together, so ItemData[i] is item i's capacity, which
    // CopySupportCapacity relies on. Column 0 is used for English and column 1 for any other
    // system; a capacity text that is not a 32-bit integer gives 0.
    const int last = DELK::LastUsableIndex(cat.StandSupportIndex, Catalogues::StandSupportCapacity);
    const std::size_t column = unitSystem == 0 ? 0 : 1;
    for (int i = 0; i <= last; ++i) {
        const auto row = static_cast<std::size_t>(i);
        const int32_t capacity = NumberText::ToInt32(cat.StandSupportCap[row][column]).value_or(0);
        for (ComboBox* combo : {&c.cmbSupportTypeSecEntry, &c.cmbSupportTypeSecInter}) {
            combo->List.push_back(cat.StandSupportType[row]);
            combo->ItemData.push_back(capacity);
        }
    }
}

void LoadProjectParms(ParmsControls& c, Document& doc, std::vector<std::string>& messages) {
    // doc is written as well as read, because the estimator's selections are copied into it.
    const GeneralParms& g = doc.ProjectParms.General;
    const PrimaryParms& p = doc.ProjectParms.Primary;
    const SecEntryParms& e = doc.ProjectParms.SecEntry;
    const SecInterParms& x = doc.ProjectParms.SecInter;

    // General.
    c.txtCMRR = NumberText::IntText(g.CMRR);
    c.chkCMRRManual = g.CMRRManual;
    chkCMRRManual_Click(c);  // runs whether or not the value changed
    // Region and rock type go to the document's estimator selections, not to txtRegion and
    // txtOption.
    doc.CMRRRegionSel = g.CMRRRegion;
    doc.CMRRRockTypeSel = g.CMRRRockType;
    c.txtDepthofCover = Text(g.DepthofCover);
    c.txtUnitWeight = Text(g.UnitWeight);
    c.txtActualSpanDiagonals = Text(g.ActualSpanDiagonals);
    c.txtEntryWidth = Text(g.EntryWidth);
    LoadCheck(c.chkPrimSupport, g.PrimSupport, [&] { chkPrimSupport_Click(c); });
    LoadCheck(c.chkSecondSupEntries, g.SecondSupEntries, [&] { chkSecondSupEntries_Click(c); });
    LoadCheck(c.chkSecondSupInter, g.SecondSupInter, [&] { chkSecondSupInter_Click(c); });

    // Primary roof bolts.
    c.txtStabilityFactor = Text(p.StabilityFactor);
    c.txtBoltLengthPrimary = Text(p.BoltLengthPrimary);
    c.txtBoltsperRowPrimary = Text(p.BoltsperRowPrimary);
    c.txtRowSpacingPrimary = Text(p.RowSpacingPrimary);
    c.optBoltOptionsPrimary = SetArrayIndex(p.BoltOptionsPrimary, messages);
    LoadGridRow(c.VSFlexGridPrimary, p.BoltTableRowPrimary);
    c.optBoltDiameterPrimary = SetArrayIndex(p.BoltDiameterOptPrimary, messages);
    LoadCombo(c.cmbBoltDiameterPrimary, p.BoltDiameterStdPrimary);
    c.txtBoltDiameterPrimary = Text(p.BoltDiameterPrimary);
    c.optBoltGradePrimary = SetArrayIndex(p.BoltGradeOptPrimary, messages);
    LoadCombo(c.cmbBoltGradePrimary, p.BoltGradeStdPrimary);
    c.txtBoltGradePrimary = Text(p.BoltGradePrimary);
    // These pages are set directly because LoadCheck raises no click for an unchanged value. Only
    // 1 turns a page on, which matches the click handlers.
    c.SSTab1PageOn[1] = g.PrimSupport == 1;
    c.SSTab1PageOn[2] = g.SecondSupEntries == 1;
    c.SSTab1PageOn[3] = g.SecondSupInter == 1;

    // Secondary support in entries.
    for (int i = 0; i < 4; ++i)
        LoadCheck(c.chkSecEntries[static_cast<std::size_t>(i)], e.SecEntriesSys[static_cast<std::size_t>(i)],
                  [&] { chkSecEntries_Click(c, i); });
    c.txtRockLoadHeight = Text(e.RockLoadHeight);
    c.txtRockFallAngle = Text(e.RockFallAngle);
    c.txtCableLengthSecEntry = Text(e.CableLengthSecEntry);
    // A metric project reaches this point with mode 1 already forced by OpenParms.
    c.optCableCapModeSecEntry = SetArrayIndex(e.CableCapModeSecEntry, messages);
    c.optCableCapacitySecEntry = SetArrayIndex(e.CableCapacityOptSecEntry, messages);
    LoadCombo(c.cmbCableDiamSecEntry, e.CableDiamSecEntry);
    LoadCombo(c.cmbCableCapacitySecEntry, e.CableCapacityStdSecEntry);
    c.txtCableCapacitySecEntry = Text(e.CableCapacitySecEntry);
    c.txtCableBoltsPerRowSecEntry = Text(e.CableBoltsPerRowSecEntry);
    c.txtCableRowSpacingSecEntry = Text(e.CableRowSpacingSecEntry);
    c.txtTrussLengthMemberSecEntry = Text(e.TrussLengthMemberSecEntry);
    c.txtTrussAngleSecEntry = Text(e.TrussAngleSecEntry);
    c.txtTrussCapacitySecEntry = Text(e.TrussCapacitySecEntry);
    c.txtTrussSpacingSecEntry = Text(e.TrussSpacingSecEntry);
    c.optBoltOptionsSecEntry = SetArrayIndex(e.BoltOptionsSecEntry, messages);
    LoadGridRow(c.VSFlexGridEntry, e.BoltTableRowSecEntry);
    c.txtBoltLengthSecEntry = Text(e.BoltLengthSecEntry);
    c.optBoltDiameterSecEntry = SetArrayIndex(e.BoltDiameterOptSecEntry, messages);
    LoadCombo(c.cmbBoltDiameterSecEntry, e.BoltDiameterStdSecEntry);
    c.txtBoltDiameterSecEntry = Text(e.BoltDiameterSecEntry);
    c.optBoltGradeSecEntry = SetArrayIndex(e.BoltGradeOptSecEntry, messages);
    LoadCombo(c.cmbBoltGradeSecEntry, e.BoltGradeStdSecEntry);
    c.txtBoltGradeSecEntry = Text(e.BoltGradeSecEntry);
    c.txtBoltsperRowSecEntry = Text(e.BoltsperRowSecEntry);
    c.txtRowSpacingSecEntry = Text(e.RowSpacingSecEntry);
    c.optSupportTypeSecEntry = SetArrayIndex(e.SupportTypeOptSecEntry, messages);
    // The option's click runs before the list is positioned, as on the form; LoadStandingSupport
    // then sets the list or the typed box from the stored name.
    optSupportTypeSecEntry_Click(c);
    // Through ArrayIndex, a rejected option (-1) loads as catalogue selection.
    LoadStandingSupport(c.cmbSupportTypeSecEntry, c.txtSupportTypeSecEntry, c.txtSupportCapSecEntry,
                        ArrayIndex(c.optSupportTypeSecEntry), e.SupportTypeSecEntry, e.SupportCapSecEntry,
                        cmbSupportTypeSecEntry_Click, c);
    c.txtNumberSupPerRowSecEntry = Text(e.NumberSupPerRowSecEntry);
    c.txtSupportRowSpacingSecEntry = Text(e.SupportRowSpacingSecEntry);

    // Secondary support in intersections.
    for (int i = 0; i < 4; ++i)
        LoadCheck(c.chkSecInter[static_cast<std::size_t>(i)], x.SecInterSys[static_cast<std::size_t>(i)],
                  [&] { chkSecInter_Click(c, i); });
    c.txtRockLoadHeightInter = Text(x.RockLoadHeightInter);
    c.txtRockFallAngleEntry = Text(x.RockFallAngleEntry);
    c.txtRockFallAngleXcut = Text(x.RockFallAngleXcut);
    c.txtCableLengthSecInter = Text(x.CableLengthSecInter);
    c.optCableCapModeSecInter = SetArrayIndex(x.CableCapModeSecInter, messages);
    c.optCableCapacitySecInter = SetArrayIndex(x.CableCapacityOptSecInter, messages);
    LoadCombo(c.cmbCableDiamSecInter, x.CableDiamSecInter);
    c.txtCableCapacitySecInter = Text(x.CableCapacitySecInter);
    LoadCombo(c.cmbCableCapacitySecInter, x.CableCapacityStdSecInter);
    c.txtCableNumberSecInter = Text(x.CableNumberSecInter);
    c.txtTrussLengthMemberSecInter = Text(x.TrussLengthMemberSecInter);
    c.txtTrussAngleSecInter = Text(x.TrussAngleSecInter);
    c.txtTrussCapacitySecInter = Text(x.TrussCapacitySecInter);
    c.txtTrussNumberSecInter = Text(x.TrussNumberSecInter);
    c.txtBoltLengthSecInter = Text(x.BoltLengthSecInter);
    c.txtBoltNumberSecInter = Text(x.BoltNumberSecInter);
    c.optBoltOptionsSecInter = SetArrayIndex(x.BoltOptionsSecInter, messages);
    LoadGridRow(c.VSFlexGridInter, x.BoltTableRowSecInter);
    c.optBoltDiameterSecInter = SetArrayIndex(x.BoltDiameterOptSecInter, messages);
    LoadCombo(c.cmbBoltDiameterSecInter, x.BoltDiameterStdSecInter);
    c.txtBoltDiameterSecInter = Text(x.BoltDiameterSecInter);
    c.optBoltGradeSecInter = SetArrayIndex(x.BoltGradeOptSecInter, messages);
    LoadCombo(c.cmbBoltGradeSecInter, x.BoltGradeStdSecInter);
    c.txtBoltGradeSecInter = Text(x.BoltGradeSecInter);
    c.optSupportTypeSecInter = SetArrayIndex(x.SupportTypeOptSecInter, messages);
    // For the intersections, the click only empties the list text in typed mode; catalogue mode is
    // left to LoadStandingSupport.
    optSupportTypeSecInter_Click(c);
    LoadStandingSupport(c.cmbSupportTypeSecInter, c.txtSupportTypeSecInter, c.txtSupportCapSecInter,
                        ArrayIndex(c.optSupportTypeSecInter), x.SupportTypeSecInter, x.SupportCapSecInter,
                        cmbSupportTypeSecInter_Click, c);
    c.txtSupportNumberSecInter = Text(x.SupportNumberSecInter);
}

ParmsOpening OpenParms(Document& doc, Catalogues& cat, History& history) {
    // Works on a fresh ParmsOpening, so every combo list is empty before the fills append to it.
    ParmsOpening opening;
    ParmsControls& c = opening.Controls;
    doc.InputFormOpen = -1;
    c.Loading = true;
    c.OKPressed = false;
    c.ParmsChanged = false;
    doc.InputKind = InputKindParameters;

    c.SSTab1Tab = c.SSTab2Tab = c.SSTab3Tab = 0;
    // Before loading, only page 0 of each tab is selectable; the check boxes loaded afterwards
    // turn the other pages on.
    for (auto* pages : {&c.SSTab1PageOn, &c.SSTab2PageOn, &c.SSTab3PageOn}) *pages = {true, false, false, false};

    // A metric project always gives its cable bolts by capacity.
    if (doc.UnitSystem == 1) {
        // The forced mode changes the project's parameters, not only the controls, and option 0 is
        // disabled so it cannot be chosen again.
        doc.ProjectParms.SecEntry.CableCapModeSecEntry = 1;
        c.optCableCapModeSecEntry0Enabled = false;
        doc.ProjectParms.SecInter.CableCapModeSecInter = 1;
        c.optCableCapModeSecInter0Enabled = false;
    }
    // The Australian table takes precedence over the unit system; an English project without it
    // gets no bolt-type call here.
    if (doc.UseAUSTable == 1) DELK::InitBoltTypesAUS(cat);
    else if (doc.UnitSystem == 1) DELK::InitBoltTypesMET(cat);

    // The grids and lists must be full before LoadProjectParms, which searches them for stored
    // rows, values and names.
    FillBoltTableGrids(c, cat, doc.UnitSystem);
    FillBoltLists(c, cat, doc.UnitSystem, doc.GradeBasis);
    FillSupportTypeLists(c, cat, doc.UnitSystem);
    LoadProjectParms(c, doc, opening.Messages);
    history.AddHistory(EditingHistoryLine);
    c.Loading = false;
    // Read-outs are computed once, after Loading is cleared, from the finished controls, using the
    // same unit system, grade basis and catalogues that filled the lists.
    CalcAllReadouts(c, ReadoutContext{doc.UnitSystem, doc.GradeBasis, cat});
    return opening;
}

}  // namespace Parms
