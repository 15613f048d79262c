#pragma once
// The file conversion dialog: converts the open project to the other unit system in memory,
// under a new name and flagged as unsaved. Modal.
#include <QDialog>

#include "services/AppState.h"
#include "services/ShellServices.h"

class OptionButtonArray;

class frmConvert final : public QDialog {
    Q_OBJECT
public:
    // Offers the other unit system as the only target and restores the file option.
    frmConvert(AppState& app, ShellServices& shell, QWidget* parent = nullptr);

    // "Convert": converts, says how it went, closes.
    void Command2_Click();

protected:
    void done(int result) override;

private:
    AppState& app_;
    ShellServices& shell_;
    OptionButtonArray* option1_ = nullptr;  // target: 0 English, 1 metric
    OptionButtonArray* option2_ = nullptr;  // file option
};
