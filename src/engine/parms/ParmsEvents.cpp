/*
 * Carries out what the parameters dialog's check-box, option-button and combo events do to a
 * ParmsControls, with no window involved. The check boxes switch which CMRR input is enabled and
 * which pages of the three tab controls can be selected. The standing-support handlers copy a
 * catalogue item's whole-number capacity from ItemData into the capacity box. TakeEstimatorAnswer
 * copies the CMRR estimator's result into the General page. Handlers that can change a read-out's
 * input return whether that text changed, so the caller knows whether to recompute.
 */
#include "parms/ParmsEvents.h"

#include "text/NumberText.h"

namespace Parms {

void chkCMRRManual_Click(ParmsControls& c) {
    // Only the value 1 counts as manual; 0 and grayed 2 both lock the typed box and enable the
    // estimator button.
    const bool manual = c.chkCMRRManual == 1;
    c.txtCMRREnabled = manual;
    c.cmdCMRREnabled = !manual;
}

void chkPrimSupport_Click(ParmsControls& c) { c.SSTab1PageOn[1] = c.chkPrimSupport == 1; }
void chkSecondSupEntries_Click(ParmsControls& c) { c.SSTab1PageOn[2] = c.chkSecondSupEntries == 1; }
void chkSecondSupInter_Click(ParmsControls& c) { c.SSTab1PageOn[3] = c.chkSecondSupInter == 1; }

void chkSecEntries_Click(ParmsControls& c, int index) {
    // An index outside 0 to 3 is ignored; inside it, any nonzero value, grayed included, makes the
    // inner page selectable.
    if (index < 0 || index > 3) return;
    c.SSTab2PageOn[static_cast<std::size_t>(index)] = c.chkSecEntries[static_cast<std::size_t>(index)] != 0;
}

void chkSecInter_Click(ParmsControls& c, int index) {
    if (index < 0 || index > 3) return;
    c.SSTab3PageOn[static_cast<std::size_t>(index)] = c.chkSecInter[static_cast<std::size_t>(index)] != 0;
}

namespace {

bool CopySupportCapacity(const ComboBox& combo, std::string& capacity) {
    // No chosen position, or a position that ItemData does not reach, leaves the capacity text
    // alone and reports no change.
    if (combo.ListIndex < 0 || static_cast<std::size_t>(combo.ListIndex) >= combo.ItemData.size()) return false;
    std::string text = NumberText::IntText(combo.ItemData[static_cast<std::size_t>(combo.ListIndex)]);
    // The same text counts as no change, so the caller skips recomputing; item data 200 already
    // shown as IntText(200) returns false.
    if (text == capacity) return false;
    capacity = std::move(text);
    return true;
}

}  // namespace

bool cmbSupportTypeSecEntry_Click(ParmsControls& c) {
    return CopySupportCapacity(c.cmbSupportTypeSecEntry, c.txtSupportCapSecEntry);
}

bool cmbSupportTypeSecInter_Click(ParmsControls& c) {
    return CopySupportCapacity(c.cmbSupportTypeSecInter, c.txtSupportCapSecInter);
}

namespace {

// Text put into a support-type list from code raises the list's change handling, which takes
// the capacity of the item still chosen (emptying the text leaves the position chosen).
void SetSupportListText(ComboBox& list, std::string text, std::string& capacity) {
    // Unchanged text raises no change handling, so nothing is copied; an emptied text keeps
    // ListIndex, so the old item's capacity is still copied.
    if (list.Text == text) return;
    list.Text = std::move(text);
    CopySupportCapacity(list, capacity);
}

}  // namespace

void optSupportTypeSecEntry_Click(ParmsControls& c) {
    ComboBox& list = c.cmbSupportTypeSecEntry;
    // ArrayIndex reads -1 as 0, so a project with no button on behaves like the standard-selection
    // option.
    if (ArrayIndex(c.optSupportTypeSecEntry) != 0) {
        SetSupportListText(list, {}, c.txtSupportCapSecEntry);
    } else if (list.ListIndex >= 0 && static_cast<std::size_t>(list.ListIndex) < list.List.size()) {
        // The item's name is put back only for a chosen position inside List; with nothing chosen,
        // the text stays as it is.
        SetSupportListText(list, list.List[static_cast<std::size_t>(list.ListIndex)], c.txtSupportCapSecEntry);
    }
}

void optSupportTypeSecInter_Click(ParmsControls& c) {
    // In the intersections, catalogue mode leaves the list text as it is; only typed mode empties
    // it.
    if (ArrayIndex(c.optSupportTypeSecInter) != 0) SetSupportListText(c.cmbSupportTypeSecInter, {}, c.txtSupportCapSecInter);
}

bool TakeEstimatorAnswer(ParmsControls& c, bool manualRow, int16_t result, int16_t regionSel,
                         int16_t rockTypeSel) {
    // The manual row ticks the manual box and runs its click as a user's tick would, so the typed
    // CMRR stays and false is returned.
    if (manualRow) {
        c.txtRegion = NumberText::IntText(regionSel);
        c.txtOption = NumberText::IntText(rockTypeSel);
        c.chkCMRRManual = 1;
        chkCMRRManual_Click(c);
        return false;
    }
    // A result of 0 means no answer, so region and rock type are left unchanged as well.
    if (result == 0) return false;
    const std::string cmrr = NumberText::IntText(result);
    // Compared before assigning, so the return value tells whether the General read-out must
    // follow.
    const bool changed = cmrr != c.txtCMRR;
    c.txtCMRR = cmrr;
    c.txtRegion = NumberText::IntText(regionSel);
    c.txtOption = NumberText::IntText(rockTypeSel);
    return changed;
}

}  // namespace Parms
