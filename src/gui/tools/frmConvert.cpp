/*
 * Builds the modal conversion dialog from two option arrays and three buttons, greys out the unit
 * system the project already uses, and hands the chosen target to Convert::PressConvert. The units
 * array picks the target. The file option array is restored from the app state in the constructor
 * and stored back in done, so it is kept whether the dialog is accepted or cancelled. Convert
 * shows the conversion's message and then accepts.
 */
#include "tools/frmConvert.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/OptionButtonArray.h"
#include "services/MsgBoxLog.h"
#include "services/WindowServices.h"
#include "tools/ConvertDialog.h"

namespace {

constexpr int HelpContextConvert = 4600;

}  // namespace

frmConvert::frmConvert(AppState& app, ShellServices& shell, QWidget* parent)
    : QDialog(parent), app_(app), shell_(shell) {
    setObjectName(QStringLiteral("frmConvert"));
    setWindowTitle(QStringLiteral("File Conversion Utility"));
    setModal(true);
    setProperty("HelpContextID", HelpContextConvert);
    Utilities::SetMessageTitles(shell_.titles, 13);
    // The history line is added before any control is built.
    shell_.history.AddHistory(Convert::LoadingHistoryLine);

    auto* frames = new QVBoxLayout;
    option1_ = AddOptionFrame(this, frames, "Frame1", "Units", "Option1", {"feet, psi, pcf", "meters, MPa, kN/m3"},
                              HelpContextConvert);
    option2_ = AddOptionFrame(this, frames, "Frame3", "File options", "Option2",
                              {"Load converted project ", "Keep original project"}, HelpContextConvert);

    auto* convert = new QPushButton(QStringLiteral("Convert"), this);
    convert->setObjectName(QStringLiteral("Command2"));
    convert->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command1"));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Command3"));
    for (QPushButton* b : {convert, cancel, help}) b->setProperty("HelpContextID", HelpContextConvert);
    connect(convert, &QPushButton::clicked, this, &frmConvert::Command2_Click);
    // Cancel goes through reject, so it reaches done like Convert does.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);  // Esc as well
    connect(help, &QPushButton::clicked, this, [this] { Utilities::ShowHelpHint(shell_); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(convert);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch();
    auto* row = new QHBoxLayout(this);
    row->addLayout(frames, 1);
    row->addLayout(buttons);

    // Only the other unit system can be chosen.
    const int own = app_.Doc.UnitSystem == 1 ? 1 : 0;
    const int target = Convert::OfferedTarget(app_.Doc.UnitSystem);
    // own is 1 only when UnitSystem is 1; any other value counts as 0, and that button is greyed
    // out.
    option1_->Button(own)->setEnabled(false);
    // The offered target is selected before the user sees the dialog, so Convert always has a unit
    // chosen.
    option1_->SetIndex(target);
    Utilities::SetArrayIndex(shell_, *option2_, app_.ConvertFileOption);
    // The second file option is greyed out after the stored value has been set.
    option2_->Button(1)->setEnabled(false);

    adjustSize();
    Utilities::CenterForm(this);
}

void frmConvert::Command2_Click() {
    // The index of the units array is the unit system code passed on: 0 English, 1 metric.
    const int16_t target = static_cast<int16_t>(Utilities::GetArrayIndex(*option1_));
    const std::string message = Convert::PressConvert(app_.Doc, target, app_.Cat);
    Utilities::MsgBoxLog(shell_, message, MsgBox::OKOnly);
    // accept runs done, which stores the file option.
    accept();
}

void frmConvert::done(int result) {
    // done runs for Convert, Cancel and Esc alike, so the file option is stored on every close.
    app_.ConvertFileOption = static_cast<int16_t>(Utilities::GetArrayIndex(*option2_));
    QDialog::done(result);
}
