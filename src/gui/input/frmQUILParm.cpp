#include "input/frmQUILParm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

#include "controls/NumericInput.h"
#include "controls/TabControl.h"
#include "controls/TextLengthLimit.h"
#include "input/ParmsBinding.h"
#include "input/ParmsDialogPages.h"
#include "parms/ParmsCaptions.h"
#include "parms/ParmsCommands.h"
#include "parms/ParmsEvents.h"
#include "parms/ParmsFields.h"
#include "parms/ParmsLoad.h"
#include "parms/ParmsStore.h"
#include "parms/ParmsWiring.h"
#include "services/AccessibleNames.h"
#include "services/EstimatorParts.h"
#include "services/MsgBoxLog.h"
#include "services/WindowServices.h"

namespace {

constexpr int16_t ParametersFormNo = 2;

}  // namespace

frmQUILParm::frmQUILParm(AppState& app, ShellServices& shell, QWidget* parent)
    : QDialog(parent), app_(app), shell_(shell) {
    Build();
    Form_Load();
}

void frmQUILParm::Build() {
    setObjectName(QStringLiteral("frmQUILParm"));
    setProperty("HelpContextID", 2200);  // F1 anywhere in the dialog opens its help page
    setWindowTitle(QStringLiteral("Parameters"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    ParmsDialogPages::Build(this);

    ParmsBinding::Handlers handlers;
    handlers.TextChanged = [this](std::string_view name) { TextChanged(name); };
    handlers.ComboTyped = [this](std::string_view name) { ComboChanged(name, false); };
    handlers.ComboChosen = [this](std::string_view name) { ComboChanged(name, true); };
    handlers.CheckClicked = [this](std::string_view array, int index) { CheckClicked(array, index); };
    handlers.OptionClicked = [this](std::string_view name) { OptionClicked(name); };
    handlers.GridRowChosen = [this](std::string_view name) { GridRowChosen(name); };
    handlers.TabClicked = [this](int tabControl) { TabClicked(tabControl); };
    binding_ = std::make_unique<ParmsBinding>(this, c_, std::move(handlers));

    SetUpTextBoxes();

    auto button = [this](const char* name) { return findChild<QPushButton*>(QString::fromLatin1(name)); };
    connect(button("cmdresults"), &QPushButton::clicked, this, &frmQUILParm::cmdresults_Click);
    connect(button("Command2"), &QPushButton::clicked, this, &frmQUILParm::Command2_Click);
    connect(button("Command1"), &QPushButton::clicked, this, &frmQUILParm::Command1_Click);
    connect(button("Command3"), &QPushButton::clicked, this, &frmQUILParm::Command3_Click);
    connect(button("Command5"), &QPushButton::clicked, this, &frmQUILParm::Command5_Click);
    connect(button("cmdCMRR"), &QPushButton::clicked, this, &frmQUILParm::cmdCMRR_Click);
    button("Command2")->setDefault(true);
    button("cmdView")->setVisible(false);  // carries no action
}

frmQUILParm::~frmQUILParm() {
    // The widgets go after the binding: nothing they signal while they are taken down may reach it.
    for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void frmQUILParm::Form_Load() {
    Utilities::SetMessageTitles(shell_.titles, ParametersFormNo);
    Parms::ParmsOpening opening = Parms::OpenParms(app_.Doc, app_.Cat, shell_.history);
    c_ = std::move(opening.Controls);
    ApplyCaptions();
    binding_->ShowAll();
    for (const std::string& message : opening.Messages)
        Utilities::MsgBoxLog(shell_, message, MsgBox::OKOnly, shell_.titles.RangeErrorTitle);

    FitToScreen();
}

void frmQUILParm::FitToScreen() {
    // The pages scroll where the screen is smaller.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    resize(std::min(1120, screen.width() - 40), std::min(730, screen.height() - 60));
    Utilities::CenterForm(this);
}

void frmQUILParm::SetUpTextBoxes() {
    static const char* const SetUp = "delkSetUp";
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        const std::string name = edit->objectName().toStdString();
        if (name.empty() || edit->property(SetUp).toBool()) continue;
        edit->setProperty(SetUp, true);
        Utilities::LimitTypedLength(edit, Parms::MaxTextLength(name));
        if (Parms::FiltersKeystrokes(name)) Utilities::HoldToNumbers(edit);
        if (Parms::SelectsTextOnFocus(name)) edit->installEventFilter(new SelectAllOnFocus(edit));
    }
}

void frmQUILParm::EnsurePagesBuilt() {
    for (int page = 1; page <= 3; ++page) ParmsDialogPages::BuildPage(this, page);
    if (pagesBuilt_) return;
    pagesBuilt_ = true;
    WidenForPages();
    SetUpTextBoxes();
    binding_->Attach();
    ApplyCaptions();
    // The pages were built after the buttons: the buttons come last in the Tab order again,
    // after the last control that takes the focus (setTabOrder ignores one that does not).
    QWidget* last = previousInFocusChain();
    while (last != this && !(last->focusPolicy() & Qt::TabFocus)) last = last->previousInFocusChain();
    for (const char* name : {"cmdresults", "Command5", "Command1", "Command2", "Command3", "cmdView"}) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(name));
        if (button == last) continue;
        setTabOrder(last, button);
        last = button;
    }
}

void frmQUILParm::WidenForPages() {
    // A page a few pixels wider than its room would scroll sideways for nothing: the dialog
    // grows by the widest page's shortfall, as far as the screen allows, and stays centred.
    auto* tabs = findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    auto* shown = tabs ? qobject_cast<QScrollArea*>(tabs->currentWidget()) : nullptr;
    if (!shown) return;
    // Every page has the room of the page on screen; the others are not laid out yet.
    const int roomForPage = shown->maximumViewportSize().width();
    int shortfall = 0;
    for (int page = 0; page < tabs->count(); ++page) {
        auto* scroll = qobject_cast<QScrollArea*>(tabs->widget(page));
        if (scroll && scroll->widget())
            shortfall = std::max(shortfall, scroll->widget()->minimumSizeHint().width() - roomForPage);
    }
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const int room = screen.width() - frameGeometry().width();
    const int grow = std::min(shortfall, room);
    if (grow <= 0) return;
    setGeometry(geometry().adjusted(-grow / 2, 0, grow - grow / 2, 0));
    if (frameGeometry().left() < screen.left()) Utilities::MoveFrameTo(*this, QPoint(screen.left(), frameGeometry().top()));
}

void frmQUILParm::showEvent(QShowEvent* event) {
    // Shown, the first page has its room; the dialog is not on the screen yet, so it widens for
    // the other pages before the user sees it.
    QDialog::showEvent(event);
    EnsurePagesBuilt();
}

void frmQUILParm::ApplyCaptions() {
    for (const Parms::Caption& caption : Parms::OpeningCaptions(app_.Doc.UnitSystem, app_.Doc.GradeBasis))
        binding_->SetCaption(caption.Control, QString::fromStdString(caption.Text));
    // A cable diameter list is described by the caption of its option, unit included, not by
    // its frame's title.
    for (const std::string side : {"Entry", "Inter"}) {
        const auto* option = qobject_cast<QAbstractButton*>(binding_->Find("optCableCapModeSec" + side + "(0)"));
        QWidget* list = binding_->Find("cmbCableDiamSec" + side);
        if (option && list) Utilities::NameAfterCaption(*list, option->text());
    }
}

void frmQUILParm::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Parms::CloseParms(c_, app_.Doc, app_.Cat, shell_.history);
    emit unloaded();
}

void frmQUILParm::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmQUILParm::reject() { close(); }

// ---------------------------------------------------------------------------------------------
// Control events

void frmQUILParm::RunReadouts(std::string_view control, bool click) {
    Parms::RunReadoutsFor(control, click ? Parms::ControlEvent::Click : Parms::ControlEvent::Change, c_,
                          Parms::ReadoutContext{app_.Doc.UnitSystem, app_.Doc.GradeBasis, app_.Cat});
    binding_->ShowReadouts();
}

void frmQUILParm::TextChanged(std::string_view name) { RunReadouts(name, false); }

void frmQUILParm::ComboChanged(std::string_view name, bool chosen) {
    // A chosen standing support brings its catalogue capacity into the capacity box, whose own
    // change runs the page's read-out.
    if (name == "cmbSupportTypeSecEntry") {
        if (Parms::cmbSupportTypeSecEntry_Click(c_)) binding_->ShowText("txtSupportCapSecEntry");
        return;
    }
    if (name == "cmbSupportTypeSecInter") {
        if (Parms::cmbSupportTypeSecInter_Click(c_)) binding_->ShowText("txtSupportCapSecInter");
        return;
    }
    RunReadouts(name, chosen);
}

void frmQUILParm::CheckClicked(std::string_view array, int index) {
    if (array == "chkCMRRManual") Parms::chkCMRRManual_Click(c_);
    else if (array == "chkPrimSupport") Parms::chkPrimSupport_Click(c_);
    else if (array == "chkSecondSupEntries") Parms::chkSecondSupEntries_Click(c_);
    else if (array == "chkSecondSupInter") Parms::chkSecondSupInter_Click(c_);
    else if (array == "chkSecEntries") Parms::chkSecEntries_Click(c_, index);
    else if (array == "chkSecInter") Parms::chkSecInter_Click(c_, index);
    binding_->ShowModes();
    binding_->ShowPages();
    RunReadouts(array, true);
}

void frmQUILParm::OptionClicked(std::string_view name) {
    if (name == "optSupportTypeSecEntry") {
        Parms::optSupportTypeSecEntry_Click(c_);
        binding_->ShowCombo("cmbSupportTypeSecEntry");
        binding_->ShowText("txtSupportCapSecEntry");
    } else if (name == "optSupportTypeSecInter") {
        Parms::optSupportTypeSecInter_Click(c_);
        binding_->ShowCombo("cmbSupportTypeSecInter");
        binding_->ShowText("txtSupportCapSecInter");
    }
    binding_->ShowModes();
    RunReadouts(name, true);
}

void frmQUILParm::GridRowChosen(std::string_view name) { RunReadouts(name, true); }

void frmQUILParm::TabClicked(int tabControl) {
    if (tabControl == 1) EnsurePagesBuilt();
    int16_t* selected[] = {&c_.SSTab1Tab, &c_.SSTab2Tab, &c_.SSTab3Tab};
    *selected[tabControl - 1] = static_cast<int16_t>(binding_->Tab(tabControl)->Tab());
}

// ---------------------------------------------------------------------------------------------
// Commands

bool frmQUILParm::ShowFailures(const std::vector<Parms::ParmsFailure>& failures) {
    if (!failures.empty()) EnsurePagesBuilt();
    for (const Parms::ParmsFailure& failure : failures) {
        // Each message is shown over the page, inner page and field it speaks of.
        binding_->Tab(1)->SetTab(failure.Page);
        if (failure.SubPage >= 0 && (failure.Page == 2 || failure.Page == 3))
            binding_->Tab(failure.Page)->SetTab(failure.SubPage);
        if (QWidget* focus = binding_->Find(failure.Focus)) focus->setFocus(Qt::OtherFocusReason);
        Utilities::MsgBoxLog(shell_, failure.Message, MsgBox::OKOnly + MsgBox::Critical, failure.Title);
    }
    return failures.empty();
}

void frmQUILParm::cmdresults_Click() {
    const Parms::ResultsOutcome outcome = Parms::PressResults(c_, app_.Doc, app_.Cat, app_.Set.PrintModuleHeader);
    if (!ShowFailures(outcome.Failures)) return;
    binding_->ShowReadouts();
    if (!outcome.PagesWritten) {
        Utilities::MsgBoxLog(shell_, outcome.Message, MsgBox::OKOnly + MsgBox::Critical, shell_.titles.ErrorTitle);
        return;
    }
    emit resultsReady();
}

void frmQUILParm::Command2_Click() {
    if (!ShowFailures(Parms::PressOK(c_, app_.Doc.UnitSystem))) return;
    close();
}

void frmQUILParm::Command1_Click() { close(); }

void frmQUILParm::Command3_Click() { Utilities::ShowHelpHint(shell_); }

void frmQUILParm::Command5_Click() { Utilities::CaptureWindowToClipboard(shell_, this); }

void frmQUILParm::cmdCMRR_Click() {
    if (!estimator_) estimator_ = LoadEstimatorParts(shell_, app_.ProgramTitle);
    if (!estimator_) return;  // the user was told; nothing changes
    app_.Doc.CMRREstResult = 0;
    estimator_->Run(app_, shell_, this);
    // The estimator titles its own messages: this dialog's titles are in force again.
    Utilities::SetMessageTitles(shell_.titles, ParametersFormNo);
    const bool cmrrChanged = Parms::TakeEstimatorAnswer(c_, app_.Doc.CMRRManualRow != 0, app_.Doc.CMRREstResult,
                                                        app_.Doc.CMRRRegionSel, app_.Doc.CMRRRockTypeSel);
    binding_->ShowText("txtRegion");
    binding_->ShowText("txtOption");
    binding_->ShowCheck("chkCMRRManual");
    binding_->ShowModes();
    if (cmrrChanged) binding_->ShowText("txtCMRR");  // its change runs the General read-out
    emit projectFlagsChanged();  // the estimator's OK counts as a change to the project
}
