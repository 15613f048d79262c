/*
 * Builds the roof-bolting cost dialog and keeps its work copy, controls_ from OpenCostDialog, in
 * step with what the user types. Each box edit copies its text into controls_.Text, lets
 * Cost::BoxChanged recompute, then refreshes the two read-only calculated boxes. Results and OK
 * pass the copy to Cost::PressResults or PressOK; a refused box gets a message and the focus. The
 * loading_ flag mutes the edit and check handlers while the constructor fills the boxes, and done
 * runs CloseCostDialog and emits Closed once, however the dialog ends.
 */
#include "tools/frmVORNCost.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/NumericInput.h"
#include "services/MsgBoxLog.h"
#include "services/WindowServices.h"

namespace {

// Help IDs set as the HelpContextID property: the labor one on the three operating-labor boxes,
// the button one only on Help, the cost one on the dialog and every other control.
constexpr int HelpContextCost = 2300;
constexpr int HelpContextLabor = 2200;
constexpr int HelpContextHelpButton = 5001;

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmVORNCost::frmVORNCost(AppState& app, ShellServices& shell, ShowResults showResults, QWidget* parent)
    : QDialog(parent), app_(app), shell_(shell), showResults_(std::move(showResults)) {
    using namespace Cost;
    setObjectName(QStringLiteral("frmVORNCost"));
    setWindowTitle(QStringLiteral("Cost Parameters"));
    setProperty("HelpContextID", HelpContextCost);
    // Set before any box exists: filling the boxes below fires textChanged and toggled, and those
    // handlers must not copy half-filled text into controls_ or run the recompute.
    loading_ = true;
    Utilities::SetMessageTitles(shell_.titles, 2);
    // Must come before the boxes are filled, since their text and the two check states are read
    // from this copy.
    controls_ = OpenCostDialog(app_.Doc, shell_.history);

    // Frames in the order of the Tab key: the cost frames on the left, production on the right.
    auto* left = new QVBoxLayout;
    // Frame replaces grid with the new frame's own grid, so every AddBox after a Frame call lands
    // in that frame, one row per call in call order.
    QGridLayout* grid = nullptr;
    left->addWidget(Frame("Consumables", grid));
    for (int box : {txtBoltCost, txtPlateCost, txtResinCost, txtBitCost, txtHeaderCost, txtStrapCost}) AddBox(grid, box);
    left->addWidget(Frame("Maintenance", grid));
    for (int box : {txtMaintainHrs, txtMaintainCost}) AddBox(grid, box);
    left->addWidget(Frame("Transportation", grid));
    AddBox(grid, txtTranspCost);
    left->addWidget(Frame("Machine Ownership", grid));
    for (int box : {txtCapitalCost, txtYearsDepr}) AddBox(grid, box);
    left->addWidget(Frame("Operating Labor", grid));
    for (int box : {txtnOperShift, txtTotalLabor, txtHoursShift}) AddBox(grid, box);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(Frame("Production", grid));
    // Read once here; the labels of the calculated boxes are worded for this unit system, as
    // AddBox does for each box label.
    const int16_t units = app_.Doc.UnitSystem;
    for (int box : {txtnboltsShift, txtnBoltsRow, txtRowSpacing, txtAdvanceRate}) AddBox(grid, box);
    // Each calculated read-out comes just before the box it can stand in for, followed by its "Use
    // calculated value" check.
    txtAdvanceShiftCalc_ = AddCalculated(grid, "txtAdvanceShiftCalc", AdvanceCalcLabel(units));
    AddBox(grid, txtAdvanceShift);
    chkAdvance_ = AddCheck(grid, "chkAdvance");
    txtCleanProductionCalc_ = AddCalculated(grid, "txtCleanProductionCalc", ProductionCalcLabel(units));
    AddBox(grid, txtCleanProduction);
    chkProduction_ = AddCheck(grid, "chkProduction");
    for (int box : {txtShiftsWeek, txtWeeksYear}) AddBox(grid, box);
    right->addStretch();

    auto* results = new QPushButton(QStringLiteral("Results"), this);
    results->setObjectName(QStringLiteral("cmdresults"));
    auto* copy = new QPushButton(QStringLiteral("&Copy Clip"), this);
    copy->setObjectName(QStringLiteral("Command5"));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Command3"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command1"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command2"));
    ok->setDefault(true);
    for (QPushButton* b : {results, copy, cancel, ok}) b->setProperty("HelpContextID", HelpContextCost);
    help->setProperty("HelpContextID", HelpContextHelpButton);
    connect(results, &QPushButton::clicked, this, &frmVORNCost::cmdresults_Click);
    connect(copy, &QPushButton::clicked, this, [this] { Utilities::CaptureWindowToClipboard(shell_, this); });
    connect(help, &QPushButton::clicked, this, [this] { Utilities::ShowHelpHint(shell_); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);  // Esc as well
    connect(ok, &QPushButton::clicked, this, &frmVORNCost::Command2_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(results);
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns);
    page->addLayout(buttons);

    // boxes_ starts all null; this loop needs each index below BoxCount to have been given a box
    // by an AddBox call above.
    for (int box = 0; box < BoxCount; ++box) boxes_[box]->setText(FromStd(controls_.Text[box]));
    // Checked only when the stored value is exactly 1; any other value shows unchecked.
    chkProduction_->setChecked(controls_.chkProduction == 1);
    chkAdvance_->setChecked(controls_.chkAdvance == 1);
    ShowCalculated();
    // From here on, every edit and toggle updates controls_.
    loading_ = false;

    adjustSize();
    Utilities::CenterForm(this);
    boxes_[txtBoltCost]->setFocus();
}

// The grid belongs to the new group box and is handed back through grid; stretching column 0 gives
// spare width to the labels while the edit column keeps its fixed width.
QGroupBox* frmVORNCost::Frame(const char* caption, QGridLayout*& grid) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), this);
    grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 1);
    return frame;
}

// Box is an index into Cost::Boxes and boxes_; the lambda keeps that index, so each edit reports
// which box changed.
void frmVORNCost::AddBox(QGridLayout* grid, int box) {
    const Cost::BoxInfo& info = Cost::Boxes()[box];
    auto* edit = new QLineEdit(grid->parentWidget());
    edit->setObjectName(QString::fromLatin1(info.Name));
    const bool labor = box == Cost::txtnOperShift || box == Cost::txtTotalLabor || box == Cost::txtHoursShift;
    edit->setProperty("HelpContextID", labor ? HelpContextLabor : HelpContextCost);
    // Wide enough for twelve digits in the box's font.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000000000")));
    Utilities::InstallNumericInput(edit);
    connect(edit, &QLineEdit::textChanged, this, [this, box] { BoxEdited(box); });
    auto* label = new QLabel(FromStd(Cost::BoxLabel(box, app_.Doc.UnitSystem)), grid->parentWidget());
    label->setBuddy(edit);
    // The new label and box go in the row after the last one used.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    boxes_[box] = edit;
}

// Read-only and tied to no handler, so it never feeds controls_; ShowCalculated is the only thing
// that sets its text.
QLineEdit* frmVORNCost::AddCalculated(QGridLayout* grid, const char* name, const std::string& label) {
    auto* edit = new QLineEdit(grid->parentWidget());
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);  // shown, bound to no field
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000000000")));
    edit->setProperty("HelpContextID", HelpContextCost);
    // A locked box looks like a read-out, not an input.
    edit->setBackgroundRole(QPalette::Window);
    edit->setFrame(false);
    const int row = grid->rowCount();
    auto* caption = new QLabel(FromStd(label), grid->parentWidget());
    caption->setBuddy(edit);  // a screen reader names the box by its caption
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

// One handler serves both checks and tells them apart by pointer; chkAdvance_ is assigned when the
// first AddCheck returns, before any toggle outside loading can reach here.
QCheckBox* frmVORNCost::AddCheck(QGridLayout* grid, const char* name) {
    auto* check = new QCheckBox(QStringLiteral("Use calculated value"), grid->parentWidget());
    check->setObjectName(QString::fromLatin1(name));
    check->setProperty("HelpContextID", HelpContextCost);
    connect(check, &QCheckBox::toggled, this, [this, check](bool on) {
        if (loading_) return;
        if (check == chkAdvance_) {
            controls_.chkAdvance = on ? 1 : 0;
            // Only the advance check changes what is calculated, so only it is followed by a
            // recompute and a refresh; the production check just records its state.
            Cost::AdvanceCheckChanged(controls_);
            ShowCalculated();
        } else {
            controls_.chkProduction = on ? 1 : 0;
        }
    });
    // Spans both columns and sits at the right, under the box it belongs to.
    grid->addWidget(check, grid->rowCount(), 0, 1, 2, Qt::AlignRight);
    return check;
}

void frmVORNCost::BoxEdited(int box) {
    // During construction the text already matches controls_, so nothing is copied back.
    if (loading_) return;
    controls_.Text[box] = boxes_[box]->text().toStdString();
    Cost::BoxChanged(controls_, box);
    ShowCalculated();
}

// Needs both read-out boxes to exist, which is why the constructor calls it only after building
// them.
void frmVORNCost::ShowCalculated() {
    txtAdvanceShiftCalc_->setText(FromStd(controls_.txtAdvanceShiftCalc));
    txtCleanProductionCalc_->setText(FromStd(controls_.txtCleanProductionCalc));
}

void frmVORNCost::ShowFailure(const Cost::CostFailure& failure) {
    Utilities::MsgBoxLog(shell_, failure.Message, MsgBox::OKOnly);
    // Failure.Box indexes boxes_; selecting its text lets the next keystroke replace the refused
    // value.
    boxes_[failure.Box]->setFocus();
    boxes_[failure.Box]->selectAll();
}

// PressResults checks and prices the copy; on a refused box the dialog stays as it is and no
// results are shown.
void frmVORNCost::cmdresults_Click() {
    if (const auto failure = Cost::PressResults(controls_, app_.Doc)) {
        ShowFailure(*failure);
        return;
    }
    // An empty callback is skipped; either way the dialog stays open for more edits.
    if (showResults_) showResults_();
}

void frmVORNCost::Command2_Click() {
    // On success accept ends the dialog through done, where the copy is handed to CloseCostDialog.
    if (const auto failure = Cost::PressOK(controls_)) {
        ShowFailure(*failure);
        return;
    }
    accept();
}

void frmVORNCost::done(int result) {
    // Done can run more than once (OK, Cancel, Esc, closing); the flag keeps CloseCostDialog and
    // Closed to the first, and Cancel reaches here too.
    if (!unloaded_) {
        unloaded_ = true;
        Cost::CloseCostDialog(controls_, app_.Doc, shell_.history);
        emit Closed();
    }
    QDialog::done(result);
}
