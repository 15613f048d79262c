/*
 * Builds the disclaimer dialog and records whether it ended accepted. Only the accept button sets
 * accepted_ true. The refuse button, Esc (through reject) and the close box each set it false.
 * Accepted() is therefore true only after that button was clicked. DoNotShowAgain also requires
 * acceptance, so a ticked box on a refused dialog counts for nothing.
 */
#include "help/frmDisclaimer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/WindowServices.h"
#include "help/ProgramTexts.h"

frmDisclaimer::frmDisclaimer(const QString& executableName, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDisclaimer"));
    // The topic is set on the dialog here and on every child below, so F1 anywhere in it resolves
    // to 5020 without walking parents.
    setProperty("HelpContextID", HelpContext);
    setWindowTitle(QString::fromStdString(HelpModule::DisclaimerCaption(executableName.toStdString())));
    setModal(true);

    lblDisclaimer_ = new QLabel(this);
    lblDisclaimer_->setObjectName(QStringLiteral("lblDisclaimer"));
    // The system's fixed-pitch font is used at 9.75 points for the disclaimer text.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(9.75);
    lblDisclaimer_->setFont(fixed);
    lblDisclaimer_->setWordWrap(true);
    // The text's CR LF pairs make its paragraphs; the label wraps the long one itself.
    lblDisclaimer_->setText(QString::fromStdString(HelpModule::DisclaimerText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
    // The minimum width is 72 advances of 'x': at 7 pixels each, the label is at least 504 pixels
    // wide before it wraps.
    lblDisclaimer_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QLatin1Char('x')) * 72);

    chkShow_ = new QCheckBox(
        QStringLiteral("I accept this disclaimer for this and any subsequent use of this program. Please do not show "
                       "this disclaimer again."),
        this);
    chkShow_->setObjectName(QStringLiteral("chkShow"));
    // The box starts unticked on every showing, so "do not show again" needs a fresh tick each
    // time.
    chkShow_->setChecked(false);

    auto* accept = new QPushButton(QStringLiteral("Accept and Continue"), this);
    accept->setObjectName(QStringLiteral("Command1"));
    auto* refuse = new QPushButton(QStringLiteral("Do not Accept and Exit"), this);
    refuse->setObjectName(QStringLiteral("cmdNoAccept"));
    // With auto-default off, focus on the refuse button does not turn Enter into a refusal.
    accept->setAutoDefault(false);
    refuse->setAutoDefault(false);
    connect(accept, &QPushButton::clicked, this, &frmDisclaimer::Command1_Click);
    connect(refuse, &QPushButton::clicked, this, &frmDisclaimer::cmdNoAccept_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(refuse);
    buttons->addStretch();
    buttons->addWidget(accept);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblDisclaimer_);
    column->addSpacing(8);
    column->addWidget(chkShow_);
    column->addLayout(buttons);
    // This runs after every child exists, so each control gets the dialog's topic.
    for (QWidget* w : findChildren<QWidget*>()) w->setProperty("HelpContextID", HelpContext);
    // Accepting is the default and comes first: Enter, or Tab and Space, never quit the program.
    accept->setDefault(true);
    setTabOrder(accept, chkShow_);
    setTabOrder(chkShow_, refuse);
    accept->setFocus();
    Utilities::CenterForm(this);
}

bool frmDisclaimer::DoNotShowAgain() const { return accepted_ && chkShow_->isChecked(); }

void frmDisclaimer::Command1_Click() {
    accepted_ = true;
    done(QDialog::Accepted);
}

void frmDisclaimer::cmdNoAccept_Click() {
    accepted_ = false;
    // The result is Rejected, which the caller reads through Accepted() as a refusal.
    done(QDialog::Rejected);
}

// Esc ends the dialog refused, through the same path as the refuse button.
void frmDisclaimer::reject() { cmdNoAccept_Click(); }

void frmDisclaimer::closeEvent(QCloseEvent* event) {
    // The close box refuses, as the refuse button does.
    accepted_ = false;
    QDialog::closeEvent(event);
}
