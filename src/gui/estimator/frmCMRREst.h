#pragma once
// The CMRR estimator: the user picks the coalfield location and the rock type of the immediate
// roof, and the roof rating tabulated for that pair goes back to the parameters dialog through
// the document's CMRRRegionSel, CMRRRockTypeSel, CMRREstResult and CMRRManualRow.
#include <QDialog>
#include <QTableWidget>


#include "estimator/MapPicture.h"
#include "parms/CMRREstimator.h"
#include "services/AppState.h"
#include "services/ShellServices.h"

class GridControl;
class OptionButtonArray;
class QLabel;
class QStackedWidget;

class frmCMRREst final : public QDialog {
    Q_OBJECT
public:
    // Loads the window on the document's preselected location and row. Show it with exec(): OK
    // writes the choice into the document; Cancel and the close box hand nothing back.
    frmCMRREst(AppState& app, ShellServices& shell, QWidget* parent = nullptr);
    ~frmCMRREst() override;

    void done(int result) override;

private:
    void BuildWindow();
    void optLocation_Click(int index);
    void VSFlexGrid1_Click(int row);
    // Shows the model's state: the location's picture and table, the current row, its CMRR.
    void ShowState();
    void FillGrid();

    AppState& app_;
    ShellServices& shell_;
    Utilities::MessageTitles callerTitles_;  // in force again when the window closes
    CMRREst::EstimatorState state_;
    bool closed_ = false;
    bool showing_ = false;  // quiets the grid's signals while the window fills it

    OptionButtonArray* optLocation_ = nullptr;
    QStackedWidget* pictures_ = nullptr;
    QTableWidget* grid_ = nullptr;
    GridControl* gridControl_ = nullptr;
    QLabel* txtCMRR_ = nullptr;
    int shownLocation_ = -1;
};
