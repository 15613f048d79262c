#pragma once
// The CMRR estimator: the user picks the coalfield location and the rock type of the immediate
// roof, and the roof rating tabulated for that pair goes back to the parameters dialog through
// the document's CMRRRegionSel, CMRRRockTypeSel, CMRREstResult and CMRRManualRow.
#include <QDialog>

#include "AppState.h"
#include "ShellServices.h"

class frmCMRREst final : public QDialog {
    Q_OBJECT
public:
    // Loads the window on the document's preselected location and row. Show it with exec():
    // OK writes the choice into the document; Cancel and the close box leave it as it was.
    frmCMRREst(AppState& app, ShellServices& shell, QWidget* parent = nullptr);

private:
    AppState& app_;
    ShellServices& shell_;
};
