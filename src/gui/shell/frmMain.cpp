#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <span>

#include "help/HelpMenu.h"
#include "input/frmQUILParm.h"
#include "input/frmVORNDesc.h"
#include "messages/MessageStyles.h"
#include "options/frmSet.h"
#include "options/frmVORNOpts.h"
#include "parms/ProjectPages.h"
#include "project/ProjectFile.h"
#include "results/frmPreview.h"
#include "results/ResultsWindows.h"
#include "services/ErrorTail.h"
#include "services/MainWindowHolds.h"
#include "services/MainWindowServices.h"
#include "services/ModalLoops.h"
#include "services/MsgBoxLog.h"
#include "services/PrintParts.h"
#include "services/UpdateParts.h"
#include "shell/HistoryWindow.h"
#include "shell/MainMenuItems.h"
#include "style/Artwork.h"
#include "text/FormCaption.h"
#include "text/Utilities.h"
#include "tools/ConvertDialog.h"
#include "tools/frmConvert.h"
#include "tools/frmTextBrow.h"
#include "tools/frmUnits.h"
#include "tools/frmVORNCost.h"

// The logo in the middle of the window, drawn smaller when the window is small.
class LogoView final : public QWidget {
public:
    explicit LogoView(QWidget* parent) : QWidget(parent), logo_(Artwork::Logo()) {
        setObjectName(QStringLiteral("Picture1"));
        setMinimumSize(100, 56);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return logo_.size(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QSize fitted = logo_.size();
        if (fitted.width() > width() || fitted.height() > height()) {
            // Smoothing only when drawn smaller: with it the raster engine draws even an
            // unscaled picture pixel run by pixel run, on a pool of threads it starts for it.
            fitted.scale(size(), Qt::KeepAspectRatio);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        const QRect target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                           fitted.height());
        painter.drawPixmap(target, logo_);
    }

private:
    QPixmap logo_;
};

namespace {

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

using namespace MainMenuItems;

frmMain::frmMain(AppState& app, MessageService& messages, FileDialogService& dialogs, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      dialogs_(dialogs),
      shell_{messages, app.HistoryText, app.Titles, app.ProgramTitle} {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(Tag));
    setWindowIcon(Artwork::ProgramIcon());
    holds_ = new MainWindowHolds(*this);
    Utilities::CloseEndsTheProgram(*this);
    help_ = new HelpMenu(app_, shell_, this);
    BuildMenus();
    BuildToolbar();
    BuildCentralArea();
    // A size that suits the screen: about two thirds of it, never more than it.
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(std::min(screen.width(), std::max(720, screen.width() * 2 / 3)),
           std::min(screen.height(), std::max(540, screen.height() * 2 / 3)));
}

frmMain::~frmMain() = default;

// ---------------------------------------------------------------------------------------------
// Menus, toolbar, central area

QAction* frmMain::AddItem(QMenu* menu, const char* arrayName, int index, const char* caption,
                          const QKeySequence& shortcut, int helpContext) {
    auto* action = new QAction(this);
    action->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(arrayName)).arg(index));
    if (!caption) {
        action->setSeparator(true);
    } else {
        action->setText(QString::fromLatin1(caption));
        action->setShortcut(shortcut);
        action->setProperty("HelpContextID", helpContext);
    }
    menu->addAction(action);
    return action;
}

void frmMain::BuildMenus() {
    struct Item {
        int index;
        const char* caption;  // nullptr: a separator
        QKeySequence shortcut;
        int helpContext;
    };
    const auto makeMenu = [this](const char* name, const char* caption, int helpContext) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setProperty("HelpContextID", helpContext);
        return menu;
    };
    // Adds one menu's items; each then calls the menu's click handler, when it has one, with
    // its index.
    const auto addItems = [this](QMenu* menu, const char* arrayName, std::span<const Item> items,
                                 void (frmMain::*click)(int16_t)) {
        for (const auto& item : items) {
            QAction* action = AddItem(menu, arrayName, item.index, item.caption, item.shortcut, item.helpContext);
            if (!click) continue;
            const auto index = static_cast<int16_t>(item.index);
            connect(action, &QAction::triggered, this, [this, click, index] { (this->*click)(index); });
        }
    };

    fileMenu_ = makeMenu("mnuFile", "&File", 1000);
    const Item fileItems[] = {
        {0, "&New", QKeySequence(Qt::CTRL | Qt::Key_N), 1100},
        {1, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), 1200},
        {2, "&Save ", QKeySequence(Qt::CTRL | Qt::Key_S), 1300},
        {3, "Save &As...", {}, 1400},
        {4, nullptr, {}, 0},
        {5, "Printer Set&up...", {}, 1500},
        {6, "&Print", QKeySequence(Qt::CTRL | Qt::Key_P), 1550},
        {7, "Print Pre&view...", {}, 1600},
        {8, nullptr, {}, 0},
        {9, "&View Source Files...", QKeySequence(Qt::CTRL | Qt::Key_B), 1700},
        {10, nullptr, {}, 0},
        {11, "E&xit", {}, 1800},
    };
    addItems(fileMenu_, "mnuFileItem", fileItems, &frmMain::mnuFileItem_Click);
    BuildRecentFileMenu();

    QMenu* editMenu = makeMenu("mnuEdit", "&Input", 2000);
    const Item editItems[] = {
        {0, "Project &Description...", {}, 2000},
        {1, "Project &Parameters...", QKeySequence(Qt::CTRL | Qt::Key_E), 2000},
        {2, "Roof-Bolting &Cost...", {}, 2300},
    };
    addItems(editMenu, "mnuEditItem", editItems, &frmMain::mnuEditItem_Click);

    QMenu* utilMenu = makeMenu("mnuUtil", "&Utilities", 4000);
    const Item utilItems[] = {
        {0, "&Settings...", {}, 4100},
        {1, "&Options...", {}, 4200},
        {2, "&Unit Conversions...", {}, 4300},
        {3, "&File Conversion...", {}, 4400},
        {4, nullptr, {}, 0},
        {5, "&Clear History Window", {}, 4000},
        {6, "Close History &Window", {}, 4000},
        {7, "Co&py History &Window", {}, 4000},
    };
    addItems(utilMenu, "mnuUtilItem", utilItems, &frmMain::mnuUtilItem_Click);

    QMenu* helpMenu = makeMenu("mnuHelp", "&Help", 5000);
    const Item helpItems[] = {
        {0, "Help &Contents...", QKeySequence(Qt::Key_F1), 5000},
        {1, "Help &Index...", {}, 5000},
        {2, "Help in &PDF format...", {}, 0},
        {3, nullptr, {}, 0},
        {4, "&Resource Files...", {}, 5040},
        {5, nullptr, {}, 0},
        {6, "&Disclaimer...", {}, 5020},
        {7, nullptr, {}, 0},
        {8, "Program Updates...", {}, 5030},
        {9, nullptr, {}, 0},
        {10, "&About the Program...", {}, 5010},
    };
    addItems(helpMenu, "mnuHelpItem", helpItems, &frmMain::mnuHelpItem_Click);

    // The windows behind these items come with later parts of the program.
}

void frmMain::BuildToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    struct Button {
        Artwork::ToolImage image;
        const char* tip;
    };
    const Button buttons[] = {
        {Artwork::ToolImage::Open, "Open Data File"},
        {Artwork::ToolImage::Save, "Save Data File"},
        {Artwork::ToolImage::Print, "Print Data File"},
        {Artwork::ToolImage::Description, "Edit Description"},
        {Artwork::ToolImage::Parameters, "Edit Roof Bolt System Data"},
    };
    for (int i = 0; i < 5; ++i) {
        QAction* action = toolbar_->addAction(Artwork::ToolbarIcon(buttons[i].image), QString::fromLatin1(buttons[i].tip));
        action->setObjectName(QStringLiteral("Toolbar1_%1").arg(i + 1));
        action->setToolTip(QString::fromLatin1(buttons[i].tip));
        const int index = i + 1;
        connect(action, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
    }
}

void frmMain::BuildCentralArea() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->addStretch();
    lblver_ = new QLabel(central);
    lblver_->setObjectName(QStringLiteral("lblver"));
    lblver_->setText(QString::fromStdString(Utilities::GetVersionString(true) + " "));
    top->addWidget(lblver_);
    column->addLayout(top);

    picture1_ = new LogoView(central);
    column->addWidget(picture1_, 1);

    txtMain_ = new HistoryWindow(app_.HistoryText, central);
    column->addWidget(txtMain_);
    setCentralWidget(central);
}

QAction* frmMain::MenuItem(const char* name, int index) const {
    return findChild<QAction*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
}

// ---------------------------------------------------------------------------------------------
// Load, activate, layout

void frmMain::Form_Load() {
    app_.RecentMenu = RecentFiles::BuildRecentFileMenu(app_.Set.FileMenu, app_.Set.KeepFileNames == 1,
                                                        app_.Set.ShortRecentFiles == 1);
    // The separator above the entries shows from the first activation on; the menu cannot
    // be opened before that, so it is set now.
    app_.RecentMenu.separatorVisible = app_.RecentMenu.RecentMenuLoaded;
    RefreshRecentFileMenu();
    ApplyMainFormOptions();
    // Refused at start, the disclaimer ends the program before the window shows: nothing to lose.
    if (app_.Set.ShowDisclaim == 1 && !help_->ShowDisclaimer()) {
        ended_ = true;
        return;
    }
    // The update check starts after the first paint (CheckForUpdatesAfterFirstPaint).
    // A maximized window stays as it is: moving it would make it a normal one again.
    if (!(windowState() & Qt::WindowMaximized)) CenterForm(*this);
}

void frmMain::Form_Activate() {
    if (app_.RecentMenu.RecentMenuLoaded) app_.RecentMenu.separatorVisible = true;
    RefreshRecentFileMenu();
}

void frmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QMainWindow::changeEvent(event);
}

void frmMain::ApplyMainFormOptions() {
    const bool history = app_.Set.DisplayHistoryWin == 1;
    txtMain_->setVisible(history);
    for (int i : {UtilClearHistory, UtilToggleHistory, UtilCopyHistory}) MenuItem("mnuUtilItem", i)->setEnabled(history);
    MenuItem("mnuUtilItem", UtilToggleHistory)->setText(QStringLiteral("Close History &Window"));
    if (app_.Set.MaxMainMenu == 1) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
    toolbar_->setVisible(app_.Set.EnableMainMenuToolbar == 1);
}

void frmMain::ApplyTextFont() {
    // The font system substitutes a font it lacks, so a font name never fails here.
    QFont font(FromStd(app_.Set.DisplayFontName));
    font.setPointSizeF(app_.Set.DisplayFontSize > 0 ? app_.Set.DisplayFontSize : 10);
    font.setBold(app_.Set.DisplayFontBold != 0);
    font.setItalic(app_.Set.DisplayFontItalic != 0);
    txtMain_->SetTextFont(font);
}

void frmMain::SetFormCaption() {
    setWindowTitle(FromStd(Utilities::FormCaptionText(Tag, app_.Doc.ProjFileName, app_.Doc.ProjSaved != FlagFalse)));
}


bool frmMain::TakesCommands() const {
    // A modal window over this one blocks its menus to a screen reader's press too.
    return !closed_ && !holds_->Held() && !Utilities::BlockedByModalWindow(*this);
}

void frmMain::mnuFileItem_Click(int16_t index) {
    if (!TakesCommands()) return;
    cancelled_ = false;
    switch (index) {
        case FileItemNew:
            // Unsaved changes are never dropped without asking.
            if (!AskToSaveBeforeReplacing(ReplacedBy::New)) return;
            ResultsWindows::Of(*this).CloseForNewProject();
            FileNew(DELK::FileNewFromMenu);
            SetFormCaption();
            if (app_.Set.ShowInputScreenOnLoad == 1) mnuEditItem_Click(1);
            break;
        case FileItemOpen: {
            const auto chosen = ShowFileDialog(FileDialogRequest::Mode::Open, openDialogPath_);
            if (!chosen) return;
            openDialogPath_ = FromStd(*chosen);
            LoadProjFile(*chosen);
            break;
        }
        case FileItemSave:
        case FileItemSaveAs:
            if (FileMenuSave(index == FileItemSaveAs)) {
                UpdateRecentFiles();
                SetFormCaption();
            }
            break;
        case FileItemPrinterSetup: {
            PrintParts* printing = Printing();
            if (printing && !dialogs_.ChoosePrinter(this, *printing, true))
                ErrorTail(Utilities::RunTimeError::DialogCancelled);
            break;
        }
        case FileItemPrint: {
            if (!ProjectEmptyGoOn()) return;
            PrintParts* printing = Printing();
            if (!printing) return;
            if (!dialogs_.ChoosePrinter(this, *printing, false)) {
                ErrorTail(Utilities::RunTimeError::DialogCancelled);
                return;
            }
            PrintReport();
            break;
        }
        case FileItemPreview:
            if (!ProjectEmptyGoOn()) return;
            LoadOutBuf0(0);
            ShowPreview(app_.Doc.OutBuf[0]);
            break;
        case FileItemViewSource: {
            frmTextBrow viewer(app_, shell_, help_->Launcher(), {}, this);
            Utilities::ExecModal(viewer);
            break;
        }
        case FileItemExit:
            close();
            break;
        default:
            break;
    }
}

bool frmMain::ProjectEmptyGoOn() {
    if (app_.Doc.ProjEmpty == FlagFalse) return true;
    return Utilities::MsgBoxLog(shell_, "Current file is empty. Continue?",
                                MsgBox::YesNo + MsgBox::Question + MsgBox::DefaultButton2) == MsgBox::ResultYes;
}

PrintParts* frmMain::Printing() {
    if (!printing_) printing_ = loadPrinting_ ? loadPrinting_() : LoadPrintParts(shell_, app_.ProgramTitle);
    return printing_.get();
}

bool frmMain::PrintReport() {
    PrintParts* printing = Printing();
    if (!printing) return false;
    const Parms::PrintedReport report = Parms::ReportToPrint(app_.Doc, app_.Cat, app_.Set.PrintModuleHeader);
    if (!report.LeftOut.empty()) Utilities::MsgBoxLog(shell_, report.LeftOut, MsgBox::OKOnly + MsgBox::Exclamation);
    for (;;) {
        setCursor(Qt::WaitCursor);
        const PrintResult printed = printing->PrintPages(app_.ProgramName, report.Pages);
        unsetCursor();
        if (printed.ok) return true;
        if (ErrorTail(printed.errorNumber) != 0) return false;
    }
}

void frmMain::LoadOutBuf0(int16_t mode) {
    LoadInputEcho(app_, mode);
}

void frmMain::ShowPreview(const std::string& page) {
    frmPreview preview(page, shell_,
                       [this](int errorNumber) { return ErrorTail(errorNumber); },
                       [this](const std::string& page) -> std::optional<PrintResult> {
                           PrintParts* printing = Printing();
                           if (!printing) return std::nullopt;
                           return printing->PrintPages(app_.ProgramName, {page});
                       });
    Utilities::ExecModal(preview);
}

void frmMain::Toolbar1_ButtonClick(int index) {
    if (!TakesCommands()) return;
    switch (index) {
        case 1: mnuFileItem_Click(FileItemOpen); break;
        case 2: mnuFileItem_Click(FileItemSave); break;
        case 3:
            // Prints both pages at once on the current printer, without the printer dialog.
            if (ProjectEmptyGoOn()) PrintReport();
            break;
        case 4: mnuEditItem_Click(0); break;
        case 5: mnuEditItem_Click(1); break;
        default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Input and Utilities menus

void frmMain::mnuEditItem_Click(int16_t index) {
    if (!TakesCommands()) return;
    if (index == EditItemDescription) {
        bool nextForm = false;
        {
            const MainWindowHolds::Hold hold = holds_->Take();
            const int16_t units = app_.Doc.UnitSystem, basis = app_.Doc.GradeBasis;
            frmVORNDesc description(app_, shell_, this);
            Utilities::ExecModal(description);
            // A changed unit system or strength basis starts a new "Untitled" project: a graph
            // of the old one closes, as after File New.
            if (app_.Doc.UnitSystem != units || app_.Doc.GradeBasis != basis)
                ResultsWindows::Of(*this).CloseForNewProject();
            if (description.Stored()) SetFormCaption();
            nextForm = description.NextFormPressed();
        }
        if (nextForm) mnuEditItem_Click(EditItemParameters);
    }
    if (index == EditItemParameters) OpenParametersDialog();
    if (index == EditItemCost) OpenCostDialog();
}

void frmMain::InputDialogUnloaded() {
    SetFormCaption();
    if (TakesCommands()) activateWindow();
}

void frmMain::OpenParametersDialog() {
    if (app_.Doc.InputFormOpen != 0) return;  // one input dialog at a time
    // Loaded without the wait cursor: the load takes a few milliseconds, less than loading the
    // cursor itself; and a box about the project's values that the load shows waits for the
    // user, not the program.
    auto* dialog = new frmQUILParm(app_, shell_);
    holds_->HoldUntil(dialog, &frmQUILParm::unloaded);
    connect(dialog, &frmQUILParm::unloaded, this, &frmMain::InputDialogUnloaded);
    connect(dialog, &frmQUILParm::projectFlagsChanged, this, &frmMain::SetFormCaption);
    // A results run's pages go to the results window, opened on page 1 or refreshed.
    connect(dialog, &frmQUILParm::resultsReady, this, [this] { ShowResults(*this); });
    // The dialog uses this window's services: it never outlives it. It is a window of its own
    // (this one is disabled meanwhile), kept in front of this one.
    connect(this, &QObject::destroyed, dialog, [dialog] { delete dialog; });
    dialog->winId();
    if (dialog->windowHandle() && windowHandle()) dialog->windowHandle()->setTransientParent(windowHandle());
    dialog->show();
}

void frmMain::mnuUtilItem_Click(int16_t index) {
    if (!TakesCommands()) return;
    switch (index) {
        case UtilSettings: {
            frmSet::Hooks hooks;
            hooks.applyMainFormOptions = [this] { ApplyMainFormOptions(); };
            hooks.applyTextFont = [this] { ApplyTextFont(); };
            frmSet dialog(app_, shell_, dialogs_, std::move(hooks), this);
            Utilities::ExecModal(dialog);
            break;
        }
        case UtilOptions: {
            frmVORNOpts options(app_, shell_, this);
            options.Form_Load();
            Utilities::ExecModal(options);
            break;
        }
        case UtilUnitConversions: {
            frmUnits units(shell_, app_.UnitsTab, this);
            Utilities::ExecModal(units);
            break;
        }
        case UtilFileConversion:
            if (const auto refusal = Convert::RefusalMessage(app_.Doc)) {
                Utilities::MsgBoxLog(shell_, *refusal, MsgBox::OKOnly);
            } else {
                const int16_t units = app_.Doc.UnitSystem;
                frmConvert convert(app_, shell_, this);
                Utilities::ExecModal(convert);
                // The converted project replaces the open one.
                if (app_.Doc.UnitSystem != units) ResultsWindows::Of(*this).CloseForNewProject();
                SetFormCaption();
            }
            break;
        case UtilClearHistory:
            app_.HistoryText.Clear();
            break;
        case UtilToggleHistory: {
            const bool show = !txtMain_->isVisible();
            txtMain_->setVisible(show);
            MenuItem("mnuUtilItem", UtilToggleHistory)
                ->setText(show ? QStringLiteral("Close History &Window") : QStringLiteral("Restore History &Window"));
            MenuItem("mnuUtilItem", UtilCopyHistory)->setEnabled(show);
            break;
        }
        case UtilCopyHistory:
            if (txtMain_->isVisible()) {
                QApplication::clipboard()->clear();
                QApplication::clipboard()->setText(FromStd(app_.HistoryText.Text()));
            }
            break;
        default:
            break;
    }
}

void frmMain::mnuHelpItem_Click(int16_t index) {
    if (!TakesCommands()) return;
    if (index == HelpItemProgramUpdates) {
        ShowUpdateDialog();
        return;
    }
    // Refused from the Help menu, the disclaimer ends the program through the normal shut-down,
    // which asks to save unsaved changes first.
    if (help_->DoHelpMenuItem(index) == HelpMenu::Outcome::EndProgram) close();
}

void frmMain::OpenCostDialog() {
    if (app_.Doc.InputFormOpen != 0) return;  // one input dialog at a time
    // Built without the wait cursor: in a few milliseconds, less than loading the cursor itself.
    // Results shows the cost page (report page 1) in the results window, modal.
    auto* cost = new frmVORNCost(app_, shell_, [this] {
        // Beside the cost page, the input echo and the graphs of the project as it stands.
        Parms::TakeProjectInputs(app_.Doc, Parms::MakeProjectPages(app_.Doc, app_.Cat, app_.Set.PrintModuleHeader));
        ResultsWindows::Of(*this).ShowResultsModal();
    }, this);
    cost->setAttribute(Qt::WA_DeleteOnClose);
    holds_->HoldUntil(cost, &frmVORNCost::Closed);
    connect(cost, &frmVORNCost::Closed, this, &frmMain::InputDialogUnloaded);
    cost->setEnabled(true);  // a window of its own stays usable beside its disabled owner
    cost->show();
}

// ---------------------------------------------------------------------------------------------
// Errors and shut-down

int16_t frmMain::ErrorTail(int errorNumber, const std::string& detail) {
    unsetCursor();
    const int16_t action = Utilities::HandleError(shell_, errorNumber, true, detail);
    cancelled_ = action == 2;
    return action;
}

void frmMain::closeEvent(QCloseEvent* event) {
    // While an input dialog is loaded no close request either, so its values are never left
    // behind: the dialog is closed first.
    if (closed_ || app_.Doc.InputFormOpen != 0) {
        event->ignore();
        return;
    }
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    closed_ = true;
    event->accept();
    CloseOtherWindows();
}

void frmMain::CloseOtherWindows() {
    // Modal boxes and dialogs first, innermost first, so each nested loop returns as after Cancel.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == this || !modal->close()) break;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible()) window->close();
    // Hidden windows keep no process alive: the event loop ends with the last visible one.
    QCoreApplication::quit();
}

bool frmMain::Form_QueryUnload() {
    if (app_.Doc.ProjSaved != FlagFalse) return true;
    MessageBoxRequest question;  // shown directly, not logged
    question.text = "Save changes to: " + app_.Doc.ProjFileName + "?";
    question.style = MsgBox::YesNoCancel + MsgBox::Question;
    question.title = app_.ProgramTitle;
    const int32_t answer = shell_.messages.Show(question);
    if (answer == MsgBox::ResultNo) return true;
    if (answer != MsgBox::ResultYes) return false;
    if (!FileMenuSave(false)) return false;  // a cancelled or failed save keeps the program running
    UpdateRecentFiles();
    SetFormCaption();
    return true;
}

void frmMain::Form_Unload() {
    help_->HelpClose();
    SaveRecentFileSection();
    Utilities::RestoreDecimalSeparator(app_.Decimal);
}
