#pragma once
// The project description dialog: the project's title and description, its unit system and
// bolt-strength basis, and the Australian bolt table. Modal; OK and Next Form store, Cancel and
// the close box store nothing.
#include <QDialog>

#include <string>

#include "parms/DescriptionDialog.h"
#include "services/AppState.h"
#include "services/ShellServices.h"

class OptionButtonArray;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

class frmVORNDesc final : public QDialog {
    Q_OBJECT
public:
    frmVORNDesc(AppState& app, ShellServices& shell, QWidget* parent = nullptr);
    ~frmVORNDesc() override;

    // True after "Next Form": the caller opens the parameters dialog next.
    bool NextFormPressed() const { return nextForm_; }
    // True after OK or Next Form: the document holds the dialog's values.
    bool Stored() const { return controls_.OKPressed; }

    void done(int result) override;

private:
    void BuildWindow();
    void ShowControls();
    void GatherControls();
    void Option1_Click(int index);
    // Typing and pasting stop at the description's length limit.
    void Text2_Change();

    AppState& app_;
    ShellServices& shell_;
    Description::DescriptionControls controls_;
    bool closed_ = false;
    bool nextForm_ = false;
    bool limiting_ = false;
    std::string text2Before_;

    QLineEdit* text1_ = nullptr;
    QPlainTextEdit* text2_ = nullptr;
    OptionButtonArray* option1_ = nullptr;
    OptionButtonArray* option2_ = nullptr;
    QCheckBox* check1_ = nullptr;
};
