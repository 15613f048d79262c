#pragma once
// The roof-bolting cost dialog: edits the project's cost inputs, shows the calculated advance
// and production per shift while the user types, prices the inputs with Results without
// committing them, and commits them on OK. Modeless; its owner disables the main window while
// it is open and enables it again when Closed is emitted.
#include <QDialog>

#include <array>
#include <functional>

#include "services/AppState.h"
#include "services/ShellServices.h"
#include "tools/CostDialog.h"

class QCheckBox;
class QGroupBox;
class QGridLayout;
class QLineEdit;

class frmVORNCost final : public QDialog {
    Q_OBJECT
public:
    // Shows report page 1 (the cost page Results has just written) and returns when its window
    // closes.
    using ShowResults = std::function<void()>;

    frmVORNCost(AppState& app, ShellServices& shell, ShowResults showResults, QWidget* parent = nullptr);

    // "Results": checks the boxes, prices them on the work copy and shows the cost page.
    void cmdresults_Click();
    // "OK": checks the boxes and closes; closing then commits them to the project.
    void Command2_Click();

    QLineEdit* Box(int box) const { return boxes_[box]; }

signals:
    void Closed();

protected:
    void done(int result) override;

private:
    QGroupBox* Frame(const char* caption, QGridLayout*& grid);
    void AddBox(QGridLayout* grid, int box);
    QLineEdit* AddCalculated(QGridLayout* grid, const char* name, const std::string& label);
    QCheckBox* AddCheck(QGridLayout* grid, const char* name);
    void BoxEdited(int box);
    void ShowCalculated();
    // Shows the message of a refused box and puts the focus in it.
    void ShowFailure(const Cost::CostFailure& failure);

    AppState& app_;
    ShellServices& shell_;
    ShowResults showResults_;
    Cost::CostControls controls_;
    std::array<QLineEdit*, Cost::BoxCount> boxes_{};
    QLineEdit* txtAdvanceShiftCalc_ = nullptr;
    QLineEdit* txtCleanProductionCalc_ = nullptr;
    QCheckBox* chkAdvance_ = nullptr;
    QCheckBox* chkProduction_ = nullptr;
    bool loading_ = false;
    bool unloaded_ = false;
};
