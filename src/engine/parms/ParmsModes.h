#pragma once
// Which controls the dialog's input modes put in use: for every option array, the controls it
// shows, hides, enables and disables. The window shows its widgets as this says, so the
// switching rule is written once, here.
#include "parms/ParmsControls.h"

namespace Parms {

// A page's roof bolt: the standard-table frame or the manual frame, and in the manual frame
// the list or the typed box of the diameter and of the grade.
struct BoltSourceModes {
    bool StandardTableShown = true;  // fraBoltOptions...1 with the grid
    bool ManualShown = false;        // fraBoltOptions...0
    bool DiameterListShown = true;   // cmbBoltDiameter...; else txtBoltDiameter... is shown
    bool GradeListShown = true;      // cmbBoltGrade...; else txtBoltGrade... is shown
};

// A page's cable bolts: capacity from the diameter list, or given in the capacity frame as a
// listed or a typed capacity.
struct CableModes {
    bool DiameterListEnabled = true;    // cmbCableDiam...
    bool CapacityFrameEnabled = false;  // fraCableSpec... and its two option buttons
    bool CapacityListShown = false;     // cmbCableCapacity...
    bool CapacityBoxShown = false;      // txtCableCapacity...
};

// A page's standing support: a catalogue type, or a typed name and capacity.
struct SupportModes {
    bool ListEnabled = true;           // cmbSupportType...
    bool NameBoxEnabled = false;       // txtSupportType...
    bool CapacityBoxEnabled = false;   // txtSupportCap...
};

struct InputModes {
    BoltSourceModes Primary;
    BoltSourceModes Entry;
    BoltSourceModes Inter;
    CableModes CableEntry;
    CableModes CableInter;
    SupportModes SupportEntry;
    SupportModes SupportInter;
};

// An array with no button on reads as its first button, as the switching handlers read it.
InputModes ModesOf(const ParmsControls& c);

}  // namespace Parms
