#include "options/frmVORNOpts.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

#include "controls/NumericInput.h"
#include "controls/OneLineLabel.h"
#include "controls/OptionButtonArray.h"
#include "controls/TabControl.h"
#include "messages/MessageStyles.h"
#include "options/BoltListEditing.h"
#include "options/CatalogueGrids.h"
#include "options/CatalogueGridView.h"
#include "options/DefaultParmsBoxes.h"
#include "options/OptionsDialog.h"
#include "services/AccessibleNames.h"
#include "services/File_Assoc.h"
#include "services/MsgBoxLog.h"
#include "services/SettingsNotSaved.h"
#include "services/WindowServices.h"

using namespace Options;

namespace {

QString FromStd(const std::string& s) { return QString::fromStdString(s); }
QString Named(const char* base, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index); }

// Auto-default is off, so a focused button does not become the dialog's default and take Enter
// away from OK.
QPushButton* Button(QWidget* parent, const QString& name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* Frame(QWidget* parent, const char* caption) {
    auto* frame = new QGroupBox(QString::fromLatin1(caption), parent);
    return frame;
}

constexpr const char* PageCaptions[] = {"Edit / Print Options", "Default Parameters (English)",
                                        "Default Parameters (Metric)", "Default Parameters (Standing Supports)"};
// Rows are the three bolt editors. The Australian row has no grade caption, and BuildBoltEditor
// starts that editor at KindUTS, so the empty entry is never used.
constexpr const char* KindCaptions[EditorCount][KindCount] = {
    {"Bolt Grade", "Bolt UTS", "Bolt Diameter"},
    {"Bolt Grade", "Bolt UTS", "Bolt Diameter"},
    {nullptr, "Bolt UTS", "Bolt Dia"},
};
constexpr const char* EditorCaptions[EditorCount] = {"Bolt grade and UTS (ksi) and diameter (in) specifications",
                                                     "Bolt grade and UTS (MPa) and diameter (mm) specifications",
                                                     "Bolt UTS and Diameter (AUS)"};

// Enter in a new-value box adds the value; without this the dialog's default button would take
// the key and close the dialog with the value not added.
class EnterRuns final : public QObject {
public:
    EnterRuns(QObject* parent, std::function<void()> run) : QObject(parent), run_(std::move(run)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Returning true consumes the key, so the dialog never sees it.
                run_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> run_;
};

}  // namespace

frmVORNOpts::frmVORNOpts(AppState& app, ShellServices& shell, QWidget* parent)
    : QDialog(parent), app_(app), shell_(shell) {
    setObjectName(QStringLiteral("frmVORNOpts"));
    setWindowTitle(QStringLiteral("Options"));
    setProperty("HelpContextID", HelpContext);
    // The four pages are added in the order the page indices use; tabs_ wraps the tab widget and
    // reports page changes through its Click signal.
    setModal(true);

    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    SSTab1_->addTab(BuildProgramPage(), QString::fromLatin1(PageCaptions[0]));
    SSTab1_->addTab(BuildDefaultsPage(0), QString::fromLatin1(PageCaptions[1]));
    SSTab1_->addTab(BuildDefaultsPage(1), QString::fromLatin1(PageCaptions[2]));
    SSTab1_->addTab(BuildSupportsPage(), QString::fromLatin1(PageCaptions[3]));
    tabs_ = new TabControl(SSTab1_);
    connect(tabs_, &TabControl::Click, this, &frmVORNOpts::SSTab1_Click);

    auto* ok = Button(this, QStringLiteral("Command2"), "OK");
    auto* cancel = Button(this, QStringLiteral("Command1"), "Cancel");
    auto* help = Button(this, QStringLiteral("Command3"), "Help");
    ok->setDefault(true);
    help->setProperty("HelpContextID", 5001);
    connect(ok, &QPushButton::clicked, this, &frmVORNOpts::Command2_Click);
    connect(cancel, &QPushButton::clicked, this, &frmVORNOpts::Command1_Click);
    connect(help, &QPushButton::clicked, this, &frmVORNOpts::Command3_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {ok, cancel, help}) buttons->addWidget(b);
    auto* column = new QVBoxLayout(this);
    column->addWidget(SSTab1_);
    column->addLayout(buttons);
    // Every new push button has a polish request waiting in the event queue, and taking it asks
    // for its layout to be done again. Taken after the first paint, that request climbed from a
    // page to the tab widget, which then painted itself and every page widget a second time;
    // taken now, before any layout is done, it costs nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
}

frmVORNOpts::~frmVORNOpts() = default;

// ---------------------------------------------------------------------------------------------
// Pages

QWidget* frmVORNOpts::BuildProgramPage() {
    auto* page = new QWidget;
    const char* names[] = {"Check1", "Check2", "Check3", "chkOffice"};
    const char* captions[] = {"Load the input form on file open / file new", "View project file in child window",
                              "Print module version information", "Do not ask if a spreadsheet application is installed"};
    for (int i = 0; i < 4; ++i) {
        checks_[static_cast<std::size_t>(i)] = new QCheckBox(QString::fromLatin1(captions[i]), page);
        checks_[static_cast<std::size_t>(i)]->setObjectName(QString::fromLatin1(names[i]));
    }
    // Each check box writes 1 or 0 into its own field of c_ when toggled, so c_ always holds the
    // shown state.
    CheckValue* values[] = {&c_.Check1, &c_.Check2, &c_.Check3, &c_.chkOffice};
    for (int i = 0; i < 4; ++i)
        connect(checks_[static_cast<std::size_t>(i)], &QCheckBox::toggled, this,
                [value = values[i]](bool on) { *value = on ? 1 : 0; });

    auto* edit = Frame(page, "Edit menu options");
    auto* editColumn = new QVBoxLayout(edit);
    editColumn->addWidget(checks_[0]);
    editColumn->addWidget(checks_[1]);
    auto* print = Frame(page, "Print options");
    (new QVBoxLayout(print))->addWidget(checks_[2]);
    auto* graph = Frame(page, "Graph export options");
    (new QVBoxLayout(graph))->addWidget(checks_[3]);

    auto* strength = Frame(page, "Default Setting for Steel Strength");
    auto* strengthColumn = new QVBoxLayout(strength);
    QList<QRadioButton*> strengthButtons;
    for (const char* caption : {"Yield Strength (US)", "Ultimate Strength (AUS)"}) {
        auto* b = new QRadioButton(QString::fromLatin1(caption), strength);
        b->setObjectName(Named("optStrength", static_cast<int>(strengthButtons.size())));
        strengthColumn->addWidget(b);
        strengthButtons << b;
    }
    optStrength_ = new OptionButtonArray(strengthButtons, 0, this);
    // The strength choice is stored as an index into c_.optStrength when a button is clicked.
    optStrength_->SetClickHandler([this](int index) { c_.optStrength = static_cast<OptionIndex>(index); });

    auto* association = Frame(page, "Create a file association");
    auto* cmdFileAssoc = Button(association, QStringLiteral("cmdFileAssoc"), "Create File Association");
    // The file association is made at once with the button, not on OK.
    connect(cmdFileAssoc, &QPushButton::clicked, this, [this] { File_Assoc::AssociateFileExtension(shell_, app_); });
    (new QVBoxLayout(association))->addWidget(cmdFileAssoc);

    auto* grid = new QGridLayout(page);
    grid->addWidget(edit, 0, 0);
    grid->addWidget(print, 1, 0);
    grid->addWidget(graph, 2, 0);
    grid->addWidget(strength, 0, 1);
    grid->addWidget(association, 1, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* frmVORNOpts::BuildDefaultBoxes(int unit) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    std::array<QFormLayout*, 3> forms{};
    for (int frame = 0; frame < 3; ++frame) {
        auto* box = Frame(column, FrameCaptions[frame]);
        forms[static_cast<std::size_t>(frame)] = new QFormLayout(box);
        layout->addWidget(box);
    }
    layout->addStretch();
    // One label and box per quantity for this unit. The label's text is filled later by
    // ShowCaptions, and info.Frame decides which of the three frames holds the row.
    for (int q = 0; q < QuantityCount; ++q) {
        const QuantityInfo& info = InfoOf(static_cast<Quantity>(q));
        auto* label = new OneLineLabel(QString(), column);
        // The label's name uses the box name with its first three characters skipped, plus the
        // unit index.
        label->setObjectName(QStringLiteral("lbl%1_%2").arg(QLatin1String(info.Box + 3)).arg(unit));
        labels_[static_cast<std::size_t>(q)][static_cast<std::size_t>(unit)] = label;
        auto* box = new QLineEdit(column);
        box->setObjectName(FromStd(BoxName(static_cast<Quantity>(q), unit)));
        // Every box is as wide as ten zero digits in its own font.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        if (info.Numeric) Utilities::InstallNumericInput(box);
        label->setBuddy(box);
        forms[static_cast<std::size_t>(info.Frame)]->addRow(label, box);
        boxes_[static_cast<std::size_t>(q)][static_cast<std::size_t>(unit)] = box;
        // Each edit is written into c_.Defaults for this quantity and unit. When LinkPair reports
        // a linked pair, the text is copied into the other unit's box, index 1 - unit, which
        // writes that box's slot in turn.
        connect(box, &QLineEdit::textChanged, this, [this, q, unit](const QString& text) {
            c_.Defaults.Text[static_cast<std::size_t>(q)][static_cast<std::size_t>(unit)] = text.toStdString();
            if (LinkPair(c_.Defaults, static_cast<Quantity>(q), unit)) {
                const int other = 1 - unit;
                boxes_[static_cast<std::size_t>(q)][static_cast<std::size_t>(other)]->setText(text);
            }
        });
    }
    return column;
}

QWidget* frmVORNOpts::BuildBoltEditor(int editor) {
    auto* frame = Frame(nullptr, EditorCaptions[editor]);
    auto* layout = new QGridLayout(frame);
    QList<QRadioButton*> kindButtons;
    // The Australian editor has no grade list, so its buttons and columns start at KindUTS; kind -
    // firstKind keeps its first column at 0.
    const int firstKind = editor == EditorAustralian ? KindUTS : KindGrade;
    for (int kind = firstKind; kind < KindCount; ++kind) {
        auto* option = new QRadioButton(QString::fromLatin1(KindCaptions[editor][kind]), frame);
        option->setObjectName(Named(editor == EditorEnglish ? "optBoltEng" : editor == EditorMetric ? "optBoltMet" : "optBoltMetAUS", kind));
        kindButtons << option;
        // The list is made when its page is first chosen (MakeViews); a stand-in of its hints holds its place.
        QWidget* standIn = StandIn(frame);
        standIn->setFixedHeight(BoltListHeight(*standIn, editor));
        standIn->setMinimumWidth(standIn->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        boltListStandIns_[static_cast<std::size_t>(editor)][static_cast<std::size_t>(kind)] = standIn;
        layout->addWidget(option, 0, kind - firstKind);
        layout->addWidget(standIn, 1, kind - firstKind);
    }
    // The editor's kind buttons start at firstKind; clicking one lets ChooseBoltKind in c_ decide
    // what the lists show and which are enabled.
    boltKinds_[static_cast<std::size_t>(editor)] = new OptionButtonArray(kindButtons, firstKind, this);
    boltKinds_[static_cast<std::size_t>(editor)]->SetClickHandler([this, editor](int kind) { BoltKindClicked(editor, kind); });

    auto* item = new QLineEdit(frame);
    item->setObjectName(Named("txtItem", editor));
    Utilities::InstallNumericInput(item);
    txtItem_[static_cast<std::size_t>(editor)] = item;
    // The new value's text is kept in c_, and AddBolt reads it from there.
    connect(item, &QLineEdit::textChanged, this,
            [this, editor](const QString& text) { c_.Bolts[static_cast<std::size_t>(editor)].txtItem = text.toStdString(); });
    auto* add = Button(frame, Named("cmdAddBolt", editor), "Add");
    auto* remove = Button(frame, Named("cmdDeleteBolt", editor), "Delete");
    auto* reset = Button(frame, Named("cmdSetDefaultBolt", editor), editor == EditorAustralian ? "Reset Default (AUS)" : "Reset Default (US)");
    connect(add, &QPushButton::clicked, this, [this, editor] { AddBolt(editor); });
    item->installEventFilter(new EnterRuns(item, [this, editor] { AddBolt(editor); }));
    connect(remove, &QPushButton::clicked, this, [this, editor] { DeleteBolt(editor); });
    connect(reset, &QPushButton::clicked, this, [this, editor] { ResetDefaultBolt(editor); });
    auto* row = new QHBoxLayout;
    row->addWidget(item);
    row->addWidget(add);
    row->addWidget(remove);
    row->addWidget(reset);
    row->addStretch();
    layout->addLayout(row, 2, 0, 1, KindCount);
    // The empty column after the last kind takes the extra width, so the lists keep their own
    // widths.
    layout->setColumnStretch(KindCount, 1);
    return frame;
}

int frmVORNOpts::BoltListHeight(const QWidget& list, int editor) {
    // Room for every entry the catalogue can hold, or six of them.
    const int rows = std::min(BoltListCapacity(editor), 6);
    const auto* frame = qobject_cast<const QFrame*>(&list);
    return list.fontMetrics().lineSpacing() * rows + 2 * (frame ? frame->frameWidth() : 0) + 4;
}

QListWidget* frmVORNOpts::MakeBoltList(int editor, int kind, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(FromStd(BoltListName(editor, kind)));
    Utilities::NameAfterCaption(*list, QString::fromLatin1(KindCaptions[editor][kind]));  // its option button's
    list->setFixedHeight(BoltListHeight(*list, editor));
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    // A selection is recorded as the selected row only when exactly one item is selected; any
    // other selection stores -1. While loading_ is set, nothing is recorded.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, editor, kind, list] {
        if (loading_) return;
        const auto selected = list->selectedItems();
        c_.Bolts[static_cast<std::size_t>(editor)].Lists[static_cast<std::size_t>(kind)].ListIndex =
            selected.size() == 1 ? list->row(selected.front()) : -1;
    });
    return list;
}

QWidget* frmVORNOpts::BuildGridFrame(int grid, const char* caption) {
    auto* frame = Frame(nullptr, caption);
    // The grid is made when its page is first chosen (MakeViews); a stand-in of its hints holds its place.
    QWidget* table = gridStandIns_[static_cast<std::size_t>(grid)] = StandIn(frame);

    // The standing-support grid has its own button names and stretches across its frame; the cable
    // grids keep their fitted width with a stretch after them.
    const bool stand = grid == GridStand;
    auto* add = Button(frame, stand ? QStringLiteral("cmdAddStandSupport") : Named("cmdAddCable", grid), "Add Row");
    auto* remove = Button(frame, stand ? QStringLiteral("cmdDeleteRow") : Named("cmdDeleteCable", grid), "Delete Row");
    auto* reset = Button(frame, stand ? QStringLiteral("cmdSetDefaultStandSupport") : Named("cmdSetDefaultCable", grid),
                         "Reset Default");
    connect(add, &QPushButton::clicked, this, [this, grid] { AddGridRow(grid); });
    connect(remove, &QPushButton::clicked, this, [this, grid] { DeleteGridRows(grid); });
    connect(reset, &QPushButton::clicked, this, [this, grid] { ResetDefaultGrid(grid); });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add, remove, reset}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(table, stand ? 1 : 0);
    layout->addLayout(buttons);
    if (!stand) layout->addStretch();
    return frame;
}

QWidget* frmVORNOpts::BuildDefaultsPage(int unit) {
    auto* page = new QWidget;
    QWidget* boxes = BuildDefaultBoxes(unit);  // first, so that Tab starts with them
    auto* right = new QVBoxLayout;
    right->addWidget(BuildBoltEditor(unit));
    // The metric page also holds the Australian bolt editor, under the metric one.
    if (unit == 1) right->addWidget(BuildBoltEditor(EditorAustralian));
    right->addWidget(unit == 0 ? BuildGridFrame(GridCableEng, "Cable bolt capacity (tons) and diameter (in) specifications")
                               : BuildGridFrame(GridCableMet, "Cable bolt capacity (kN) and diameter (mm) specifications"));
    right->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(boxes);
    layout->addLayout(right, 1);
    return page;
}

QWidget* frmVORNOpts::BuildSupportsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(BuildGridFrame(GridStand, "Standing Support Specifications"));
    return page;
}

// ---------------------------------------------------------------------------------------------
// Load, tab stops, close

void frmVORNOpts::Form_Load() {
    loading_ = true;
    c_ = LoadOptions(app_.Set, app_.Defaults, app_.Cat, app_.Titles, app_.HistoryText);
    const CheckValue values[] = {c_.Check1, c_.Check2, c_.Check3, c_.chkOffice};
    // Only a stored value of exactly 1 shows checked.
    for (int i = 0; i < 4; ++i) checks_[static_cast<std::size_t>(i)]->setChecked(values[i] == 1);
    for (int q = 0; q < QuantityCount; ++q)
        for (int unit = 0; unit < 2; ++unit)
            boxes_[static_cast<std::size_t>(q)][static_cast<std::size_t>(unit)]->setText(
                FromStd(c_.Defaults.Text[static_cast<std::size_t>(q)][static_cast<std::size_t>(unit)]));
    ShowCaptions();
    // The new-value boxes start empty each time the dialog is loaded.
    for (QLineEdit* item : txtItem_) item->clear();
    Utilities::SetArrayIndex(shell_, *optStrength_, c_.optStrength);
    // Each editor starts on its first kind: grade for the English and metric editors, UTS for the
    // Australian one.
    const int kinds[] = {KindGrade, KindGrade, KindUTS};
    for (int editor = 0; editor < EditorCount; ++editor)
        Utilities::SetArrayIndex(shell_, *boltKinds_[static_cast<std::size_t>(editor)], kinds[editor]);
    // The grids are sized before the dialog is sized, so adjustSize in FitDialog takes the cable
    // grid sizes into account.
    FitGrids();
    loading_ = false;
    // loading_ is cleared before the page is chosen, so handlers that fire from then on write into
    // c_ normally.
    tabs_->SetTab(PageProgram);
    SetTabStops();
    FitDialog();
}

void frmVORNOpts::ShowCaptions() {
    for (int q = 0; q < QuantityCount; ++q)
        for (int unit = 0; unit < 2; ++unit)
            labels_[static_cast<std::size_t>(q)][static_cast<std::size_t>(unit)]->setText(
                FromStd(c_.Defaults.Caption[static_cast<std::size_t>(q)][static_cast<std::size_t>(unit)]));
}

void frmVORNOpts::FitGrids() {
    for (int grid = 0; grid < GridCount; ++grid) {
        if (grids_[static_cast<std::size_t>(grid)]) {
            FitGrid(grid);
        } else if (grid != GridStand) {
            // The cable grids keep to the size of their columns: their stand-ins take it now.
            const CatalogueGrid& model = c_.Grids[static_cast<std::size_t>(grid)];
            QStringList headers;
            // The header texts come from row 0 of the model; an empty model gives no headers.
            for (int col = 0; model.Rows() > 0 && col < static_cast<int>(model.Cells[0].size()); ++col)
                headers << FromStd(model.Cell(0, col));
            auto* standIn = static_cast<QAbstractScrollArea*>(gridStandIns_[static_cast<std::size_t>(grid)]);
            standIn->setFixedSize(CatalogueGridView::FittedSize(*standIn, headers, GridColumnWidths(grid), CableGridRows(grid)));
        }
    }
}

void frmVORNOpts::FitDialog() {
    // Every page's tab shows whole: the dialog grows to the tab row instead of scrolling it.
    tabs_->Widget()->setUsesScrollButtons(false);
    tabs_->Widget()->setElideMode(Qt::ElideNone);
    // The dialog is sized to its contents and then centred.
    adjustSize();
    Utilities::CenterForm(this);
}

void frmVORNOpts::FitGrid(int grid) {
    CatalogueGridView* view = grids_[static_cast<std::size_t>(grid)];
    view->Render();
    view->SetColumnWidths(GridColumnWidths(grid));
    if (grid == GridStand) {
        // The standing grid lets column 1 take the spare width; the cable grids are fitted to a
        // fixed number of rows.
        view->StretchColumn(1);
    } else {
        view->FitToColumns(CableGridRows(grid));
    }
}

// The English cable grid shows 8 rows and the metric one shows 4.
int frmVORNOpts::CableGridRows(int grid) { return grid == GridCableEng ? 8 : 4; }

QWidget* frmVORNOpts::StandIn(QWidget* parent) {
    // A scroll area like the view: the same frame, scroll bars and size policy, so the same
    // size hints; it takes no focus and is never on screen.
    auto* standIn = new QAbstractScrollArea(parent);
    standIn->setFocusPolicy(Qt::NoFocus);
    return standIn;
}

void frmVORNOpts::PutInPlace(QWidget* standIn, QWidget* view) {
    // In the stand-in's place in its layout and in the Tab order, laid out at once.
    QWidget* before = standIn->previousInFocusChain();
    while (before != this && before->focusPolicy() == Qt::NoFocus) before = before->previousInFocusChain();
    QLayout* layout = standIn->parentWidget()->layout();
    delete layout->replaceWidget(standIn, view);
    delete standIn;
    setTabOrder(before, view);
    view->show();
    // Activating the layout now sets the view's size at once, without waiting for a queued layout
    // pass.
    layout->activate();
}

void frmVORNOpts::MakeViews() {
    if (viewsMade_) return;
    viewsMade_ = true;
    for (int editor = 0; editor < EditorCount; ++editor) {
        for (int kind = 0; kind < KindCount; ++kind) {
            QWidget*& standIn = boltListStandIns_[static_cast<std::size_t>(editor)][static_cast<std::size_t>(kind)];
            if (!standIn) continue;
            QListWidget* list = MakeBoltList(editor, kind, standIn->parentWidget());
            boltLists_[static_cast<std::size_t>(editor)][static_cast<std::size_t>(kind)] = list;
            PutInPlace(standIn, list);
            standIn = nullptr;
        }
        // The new lists are filled from c_ as soon as they exist.
        ShowBoltEditor(editor);
    }
    for (int grid = 0; grid < GridCount; ++grid) {
        QWidget*& standIn = gridStandIns_[static_cast<std::size_t>(grid)];
        QWidget* frame = standIn->parentWidget();
        auto* table = new QTableWidget(frame);
        table->setObjectName(FromStd(GridName(grid)));
        Utilities::NameAfterCaption(*table, static_cast<QGroupBox*>(frame)->title());
        auto* editBox = new QLineEdit(frame);
        editBox->setObjectName(FromStd(EditBoxName(grid)));
        grids_[static_cast<std::size_t>(grid)] = new CatalogueGridView(table, editBox, c_.Grids[static_cast<std::size_t>(grid)], this);
        FitGrid(grid);
        PutInPlace(standIn, table);
        // Each grid is followed in Tab order by its edit box, which PutInPlace does not place.
        setTabOrder(table, editBox);  // the grid's edit box follows it
        standIn = nullptr;
    }
    // The new controls need the focus-bit rules applied for the current page.
    SetTabStops();
}

void frmVORNOpts::SSTab1_Click(int) {
    // The first page change builds every deferred view before the chosen page is shown; c_.Tab
    // records the page for CloseOptions.
    MakeViews();
    c_.Tab = static_cast<int16_t>(tabs_->Tab());
    SetTabStops();
}

void frmVORNOpts::SetTabStops() {
    for (int page = 0; page < tabs_->Count(); ++page) {
        const bool shown = page == tabs_->Tab();
        for (QWidget* w : tabs_->Page(page)->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w);
            if (!control || w->focusPolicy() == Qt::NoFocus) continue;
            // Only the Tab-focus bit is turned on or off, so controls on hidden pages are left out
            // of Tab without losing click focus.
            const int policy = shown ? (w->focusPolicy() | Qt::TabFocus) : (w->focusPolicy() & ~Qt::TabFocus);
            w->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
        }
    }
}

void frmVORNOpts::done(int result) {
    // unloaded_ makes Form_Unload run once, whichever of OK, Cancel, Esc or the close box ends the
    // dialog.
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    QDialog::done(result);
}

void frmVORNOpts::Form_Unload() {
    // CloseOptions receives c_ together with its OKPressed flag, which only OK sets.
    TellIfNotSaved(shell_, app_, "The options",
                   CloseOptions(c_, app_.Set, app_.Defaults, app_.Cat, app_.IniFile, app_.HistoryText));
}

// ---------------------------------------------------------------------------------------------
// OK, Cancel, Help

void frmVORNOpts::Command2_Click() {
    // Each grid's pending value is committed and redrawn before CheckOptions reads the grid
    // models.
    for (int grid : {GridStand, GridCableEng, GridCableMet}) DoSetGridValue(grid);
    if (!CheckOptions()) return;
    c_.OKPressed = true;
    accept();
}

bool frmVORNOpts::CheckOptions() {
    const OptionsCheck check = Options::CheckOptions(c_);
    if (check.Failure) {
        // The message is shown over the page and field it speaks of.
        ShowFailure(check.Failure->Page, check.Failure->Focus, check.Failure->Row, check.Failure->Col);
        // The message appears only after the failing page and field have been brought forward.
        Utilities::MsgBoxLog(shell_, check.Failure->Message, MsgBox::Critical, app_.Titles.RangeErrorTitle);
        return false;
    }
    for (const OptionsWarning& warning : check.Warnings)
        if (Utilities::MsgBoxLog(shell_, warning.Message, MsgBox::YesNo, app_.Titles.RangeErrorTitle) == MsgBox::ResultNo) {
            ShowFailure(warning.Page, warning.Focus);
            return false;
        }
    return true;
}

void frmVORNOpts::ShowFailure(int16_t page, const std::string& focus, int row, int col) {
    // The views are built first so a failure in a grid or list has a widget to focus.
    MakeViews();
    tabs_->SetTab(page);
    for (int grid = 0; grid < GridCount; ++grid)
        if (row >= 0 && GridName(grid) == focus) {
            grids_[static_cast<std::size_t>(grid)]->FocusCell(row, col);
            return;
        }
    // A bolt list takes the focus once its kind is chosen, which enables it.
    for (int editor = 0; editor < EditorCount; ++editor)
        for (int kind = 0; kind < KindCount; ++kind)
            if (boltLists_[static_cast<std::size_t>(editor)][static_cast<std::size_t>(kind)] && BoltListName(editor, kind) == focus)
                boltKinds_[static_cast<std::size_t>(editor)]->SetIndex(kind);
    // Anything else, including a bolt list whose kind was just chosen, is found by its object
    // name; a name that matches no widget leaves the focus where it is.
    if (auto* w = findChild<QWidget*>(FromStd(focus))) w->setFocus();
}

void frmVORNOpts::Command1_Click() { reject(); }

void frmVORNOpts::Command3_Click() { Utilities::ShowHelpHint(shell_); }

void frmVORNOpts::DoSetGridValue(int grid) {
    Options::DoSetGridValue(c_.Grids[static_cast<std::size_t>(grid)]);
    // A grid not built yet shows the committed values when MakeViews renders it.
    if (CatalogueGridView* view = grids_[static_cast<std::size_t>(grid)]) view->Render();  // else shown when made
}

// ---------------------------------------------------------------------------------------------
// Bolt lists

void frmVORNOpts::ShowBoltEditor(int editor) {
    // loading_ is restored rather than cleared, so a call made during loading leaves it on.
    const bool wasLoading = loading_;
    // Clearing and refilling a list emits selection changes; with loading_ set, the list handler
    // ignores them, so the stored ListIndex is kept.
    loading_ = true;
    const BoltListEditor& e = c_.Bolts[static_cast<std::size_t>(editor)];
    for (int kind = 0; kind < KindCount; ++kind) {
        QListWidget* list = boltLists_[static_cast<std::size_t>(editor)][static_cast<std::size_t>(kind)];
        // The Australian grade kind has no list and is skipped.
        if (!list) continue;
        const ListBox& model = e.Lists[static_cast<std::size_t>(kind)];
        list->clear();
        for (const std::string& item : model.Items) list->addItem(FromStd(item));
        // A negative ListIndex leaves the list with no current row.
        if (model.ListIndex >= 0) list->setCurrentRow(model.ListIndex);
        list->setEnabled(model.Enabled);
    }
    loading_ = wasLoading;
}

void frmVORNOpts::BoltKindClicked(int editor, int kind) {
    ChooseBoltKind(c_.Bolts[static_cast<std::size_t>(editor)], editor, kind);
    ShowBoltEditor(editor);
}

void frmVORNOpts::AddBolt(int editor) {
    // On failure the message is shown and the lists are left as they were; on success they are
    // refilled from c_.
    if (auto message = Options::AddBolt(c_.Bolts[static_cast<std::size_t>(editor)], editor)) {
        Utilities::MsgBoxLog(shell_, *message, MsgBox::OKOnly);
        return;
    }
    ShowBoltEditor(editor);
}

void frmVORNOpts::DeleteBolt(int editor) {
    if (auto message = Options::DeleteBolt(c_.Bolts[static_cast<std::size_t>(editor)], editor)) {
        Utilities::MsgBoxLog(shell_, *message, MsgBox::OKOnly);
        return;
    }
    ShowBoltEditor(editor);
}

void frmVORNOpts::ResetDefaultBolt(int editor) {
    Options::ResetDefaultBolt(c_, editor);
    ShowBoltEditor(editor);
}

// ---------------------------------------------------------------------------------------------
// Catalogue grids

void frmVORNOpts::AddGridRow(int grid) {
    MakeViews();  // a press before its page was chosen finds the grid made
    CatalogueGridView* view = grids_[static_cast<std::size_t>(grid)];
    // The view's selection is copied into the model first, so the model works on the rows the user
    // selected.
    view->PullSelection();
    const auto message = Options::AddGridRow(c_.Grids[static_cast<std::size_t>(grid)], grid);
    // The grid is redrawn before any message, so the message appears over the updated rows.
    view->Render();
    if (message) Utilities::MsgBoxLog(shell_, *message, MsgBox::OKOnly);
}

void frmVORNOpts::DeleteGridRows(int grid) {
    MakeViews();  // a press before its page was chosen finds the grid made
    CatalogueGridView* view = grids_[static_cast<std::size_t>(grid)];
    view->PullSelection();
    Options::DeleteGridRows(c_.Grids[static_cast<std::size_t>(grid)]);
    view->Render();
}

void frmVORNOpts::ResetDefaultGrid(int grid) {
    MakeViews();  // a press before its page was chosen finds the grid made
    // The reset works on all of c_, not only the grid's model, and the view is redrawn afterwards.
    Options::ResetDefaultGrid(c_, grid);
    grids_[static_cast<std::size_t>(grid)]->Render();
}
