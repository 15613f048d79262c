/*
 * Turns the dialog's option arrays into show, hide, enable and disable flags for their controls.
 * ModesOf hands each page's arrays to one helper per kind of input: roof-bolt source with its
 * diameter and grade choices, cable capacity mode with its listed-or-typed choice, and
 * standing-support type. Every helper compares ArrayIndex with 0, so the first button of each
 * array picks the list or standard-table side.
 */
#include "parms/ParmsModes.h"

namespace Parms {

namespace {

BoltSourceModes BoltSource(OptionIndex source, OptionIndex diameter, OptionIndex grade) {
    BoltSourceModes m;
    m.StandardTableShown = ArrayIndex(source) == 0;
    m.ManualShown = !m.StandardTableShown;
    m.DiameterListShown = ArrayIndex(diameter) == 0;
    m.GradeListShown = ArrayIndex(grade) == 0;
    return m;
}

CableModes Cable(OptionIndex mode, OptionIndex capacity) {
    CableModes m;
    const bool byCapacity = ArrayIndex(mode) != 0;
    m.DiameterListEnabled = !byCapacity;
    m.CapacityFrameEnabled = byCapacity;
    // The listed and typed capacity are shown only while the capacity frame is in use; with mode 0
    // both are hidden.
    m.CapacityListShown = byCapacity && ArrayIndex(capacity) == 0;
    m.CapacityBoxShown = byCapacity && ArrayIndex(capacity) != 0;
    return m;
}

SupportModes Support(OptionIndex type) {
    SupportModes m;
    const bool typed = ArrayIndex(type) != 0;
    m.ListEnabled = !typed;
    m.NameBoxEnabled = typed;
    m.CapacityBoxEnabled = typed;
    return m;
}

}  // namespace

InputModes ModesOf(const ParmsControls& c) {
    InputModes m;
    m.Primary = BoltSource(c.optBoltOptionsPrimary, c.optBoltDiameterPrimary, c.optBoltGradePrimary);
    m.Entry = BoltSource(c.optBoltOptionsSecEntry, c.optBoltDiameterSecEntry, c.optBoltGradeSecEntry);
    m.Inter = BoltSource(c.optBoltOptionsSecInter, c.optBoltDiameterSecInter, c.optBoltGradeSecInter);
    m.CableEntry = Cable(c.optCableCapModeSecEntry, c.optCableCapacitySecEntry);
    m.CableInter = Cable(c.optCableCapModeSecInter, c.optCableCapacitySecInter);
    m.SupportEntry = Support(c.optSupportTypeSecEntry);
    m.SupportInter = Support(c.optSupportTypeSecInter);
    return m;
}

}  // namespace Parms
