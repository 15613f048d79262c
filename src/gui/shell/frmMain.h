#pragma once
// The main window: menus, toolbar, logo, version label and the history box along the bottom.
// Every command of the program starts here. The window owns no project data: the application
// state is handed in by reference.
#include <QMainWindow>
#include <QString>

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/AppState.h"
#include "services/FileDialogs.h"
#include "services/MainWindowAccess.h"
#include "services/ShellServices.h"

class QAction;
class QDialog;
class UpdateParts;
class frmUpdate;
struct UpdateHandOver;
class QLabel;
class QMenu;
class PrintParts;
class QToolBar;
class HelpMenu;
class HistoryWindow;
class LogoView;
class MainWindowHolds;

class frmMain final : public QMainWindow, public MainWindowAccess {
    Q_OBJECT
public:
    // The window's tag: it starts the caption.
    static constexpr const char* Tag = "DELK";

    frmMain(AppState& app, MessageService& messages, FileDialogService& dialogs, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load handler: recent-file menu, window options, logo and version label, centring.
    void Form_Load();

    // Project commands.
    void FileNew(DELK::FileNewArgs args);
    bool FileMenuSave(bool saveAs);
    // Opens Path after asking about unsaved changes; the recent files, the caption and the
    // parameters dialog follow a successful read (the dialog only when ShowInputScreen and the
    // settings ask for it). False when nothing was read.
    bool LoadProjFile(const std::string& path, bool showInputScreen = true);
    void LoadOutBuf0(int16_t mode);

    // Menu and toolbar handlers, by the items' indexes.
    void mnuFileItem_Click(int16_t index);
    void mnuEditItem_Click(int16_t index);
    void mnuUtilItem_Click(int16_t index);
    void mnuHelpItem_Click(int16_t index);
    void mnuFileArray_Click(int16_t index);
    void Toolbar1_ButtonClick(int index);

    // Layout and caption routines.
    void SetFormCaption();
    void ApplyMainFormOptions();
    void ApplyTextFont();

    // The printing module's parts with the printer that Printer Setup chose and prints go to,
    // loaded when first used and kept for the run; null, after a box saying why, when the
    // module cannot be loaded.
    PrintParts* Printing() override;
    // Replaces where the print parts come from (tests stand in a module that cannot be loaded).
    void SetPrintPartsLoader(std::function<std::unique_ptr<PrintParts>()> load) { loadPrinting_ = std::move(load); }
    ShellServices& Shell() override { return shell_; }
    FileDialogService& Dialogs() override { return dialogs_; }
    AppState& State() override { return app_; }
    HistoryWindow* History() { return txtMain_; }
    // The menu item Name(Index), such as mnuFileItem(1); nullptr when there is none.
    QAction* MenuItem(const char* name, int index) const;
    bool Cancelled() const { return cancelled_; }
    // Who keeps this window from taking input (input dialogs, the results window).
    MainWindowHolds& Holds() override { return *holds_; }
    // The results window's Change Input: the input dialog of Kind, as the Input menu opens it.
    void ReopenInputDialog(int16_t kind) override { mnuEditItem_Click(kind); }
    QWidget& Window() override { return *this; }
    // The window runs commands: no input dialog or results window holds it, no modal window
    // blocks it, and the program is not ending. Commands reached other than through the window's
    // own menus ask this first.
    bool TakesCommands() const;
    // The help, the disclaimer and the other Help menu commands.
    HelpMenu& Help() { return *help_; }
    // The user refused the disclaimer at start: the program ends without showing the window.
    bool Ended() const { return ended_; }

    // Updates. The start-up check runs in the background once the window is painted, so the
    // window never waits for the network; a failure stays silent.
    void CheckForUpdatesAfterFirstPaint();
    void CheckForUpdates();
    void CompareServerVersion();
    bool UpdateCheckRunning() const;
    // Help, Program Updates: the update dialog, modal.
    void ShowUpdateDialog();
    // The dialog the start-up offer opened (modeless), while it is open.
    frmUpdate* StartUpUpdateDialog() const;
    // Replaces how a verified package reaches the desktop's installer (tests record it).
    void SetPackageOpener(std::function<void(const QString&)> open) { packageOpener_ = std::move(open); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildCentralArea();
    void BuildRecentFileMenu();
    void RefreshRecentFileMenu();
    QAction* AddItem(QMenu* menu, const char* arrayName, int index, const char* caption,
                     const QKeySequence& shortcut, int helpContext);

    // Shut-down, in its order: the save question, then the unload steps.
    bool Form_QueryUnload();
    void Form_Unload();
    void Form_Activate();

    // The save question before a project is replaced: Yes, No and Cancel before File New; Yes
    // and No, No the default, before an open. False when the replacement must stop.
    enum class ReplacedBy { New, Open };
    bool AskToSaveBeforeReplacing(ReplacedBy replacedBy);
    std::optional<std::string> ShowFileDialog(FileDialogRequest::Mode mode, const QString& path);
    bool ConfirmOverwrite(const QString& path);
    bool SaveTo(const std::string& path);
    void UpdateRecentFiles();
    void SaveRecentFileSection();
    // Prints the report (Parms::ReportToPrint) on the current printer; when page 1 is left out
    // the user is told why.
    bool PrintReport();
    bool ProjectEmptyGoOn();
    void ShowPreview(const std::string& page);
    // The parameters dialog, modeless, with this window disabled until it closes.
    void OpenParametersDialog();
    // The roof-bolting cost dialog, modeless over the disabled main window.
    void OpenCostDialog();
    // A modeless input dialog closed: the caption shows whether the project is unsaved now.
    void InputDialogUnloaded();
    // The program ends with this window: every other window of it closes too.
    void CloseOtherWindows();
    // The error tail: reports a failure and returns the action (0 retry, 1 go on, 2 cancelled,
    // 3 or 6 give up).
    int16_t ErrorTail(int errorNumber, const std::string& detail = {});

    AppState& app_;
    FileDialogService& dialogs_;
    ShellServices shell_;
    std::unique_ptr<PrintParts> printing_;
    std::function<std::unique_ptr<PrintParts>()> loadPrinting_;

    QToolBar* toolbar_ = nullptr;
    HistoryWindow* txtMain_ = nullptr;
    LogoView* picture1_ = nullptr;
    QLabel* lblver_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    std::array<QAction*, RecentFiles::MaxEntries + 1> recentItems_{};  // mnuFileArray 0 to 4

    UpdateHandOver MakeUpdateHandOver();
    // The update module, loaded when first used; null when it cannot be loaded.
    UpdateParts* Updates();
    std::unique_ptr<UpdateParts> updates_;
    QPointer<QDialog> updateDialog_;
    frmUpdate* updateDialogTyped_ = nullptr;  // the same dialog, valid while updateDialog_ is
    std::function<void(const QString&)> packageOpener_;

    bool cancelled_ = false;
    bool ended_ = false;
    bool closed_ = false;  // the window has closed: the program is ending
    MainWindowHolds* holds_ = nullptr;
    HelpMenu* help_ = nullptr;
    QString openDialogPath_;  // the file last chosen in the Open dialog
};
