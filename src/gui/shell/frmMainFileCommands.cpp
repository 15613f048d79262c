// The main window's file commands: new, open, save and save as with their dialogs and questions,
// and the recent-file list of the File menu.
#include "shell/frmMain.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <cctype>

#include "messages/MessageStyles.h"
#include "project/InterruptedSave.h"
#include "project/ProjectFile.h"
#include "results/ResultsWindows.h"
#include "services/ErrorTail.h"
#include "services/MsgBoxLog.h"
#include "shell/MainMenuItems.h"
#include "text/Utilities.h"

using namespace MainMenuItems;

namespace {

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Recent files

void frmMain::BuildRecentFileMenu() {
    for (int i = 0; i <= RecentFiles::MaxEntries; ++i) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("mnuFileArray_%1").arg(i));
        if (i == 0) {
            action->setSeparator(true);
        } else {
            const auto index = static_cast<int16_t>(i);
            connect(action, &QAction::triggered, this, [this, index] { mnuFileArray_Click(index); });
        }
        action->setVisible(false);
        fileMenu_->addAction(action);
        recentItems_[i] = action;
    }
}

void frmMain::RefreshRecentFileMenu() {
    recentItems_[0]->setVisible(app_.RecentMenu.separatorVisible);
    for (int i = 1; i <= RecentFiles::MaxEntries; ++i) {
        const std::string& caption = app_.RecentMenu.captions[i - 1];
        // The captions are file names: an "&" in one is shown, not taken as a mnemonic.
        recentItems_[i]->setText(FromStd(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        recentItems_[i]->setVisible(!caption.empty());
    }
}

void frmMain::UpdateRecentFiles() {
    const auto outcome = RecentFiles::UpdateRecentFiles(app_.Set.FileMenu, app_.RecentMenu, app_.Doc.ProjFileName,
                                                         app_.Doc.ProjFileMode, app_.Set.KeepFileNames == 1,
                                                         app_.Set.ShortRecentFiles == 1);
    RefreshRecentFileMenu();
    if (outcome != RecentFiles::UpdateOutcome::Added) return;
    // Told once, when the entry is added; the save at the end tries again without a word.
    const auto saved = DELK::SaveSettings(SettingsSectionFileMenu, app_.IniFile, app_.Set, app_.Graph, app_.HistoryText);
    if (saved.ok) return;
    const std::string notice =
        RecentFiles::EntryNotKeptNotice(app_.Set.FileMenu.LastFileLong[0], saved.errorNumber, saved.message);
    if (!notice.empty()) Utilities::MsgBoxLog(shell_, notice, MsgBox::OKOnly + MsgBox::Exclamation);
}

void frmMain::SaveRecentFileSection() {
    DELK::SaveSettings(SettingsSectionFileMenu, app_.IniFile, app_.Set, app_.Graph, app_.HistoryText);
}

void frmMain::mnuFileArray_Click(int16_t index) {
    if (index < 1 || !TakesCommands()) return;
    const std::string path = RecentFiles::GetRecentFile(app_.Set.FileMenu, index);
    if (path.empty()) return;
    LoadProjFile(path);
}

// ---------------------------------------------------------------------------------------------
// File menu
// ---------------------------------------------------------------------------------------------
// File commands

void frmMain::FileNew(DELK::FileNewArgs args) {
    DELK::FileNew(app_.Doc, app_.Defaults, app_.Cat, app_.Set.DefaultUnits, app_.Set.DefaultSteelStrength, args,
                  app_.HistoryText);
}

bool frmMain::AskToSaveBeforeReplacing(ReplacedBy replacedBy) {
    if (app_.Doc.ProjSaved != FlagFalse) return true;
    const bool beforeOpen = replacedBy == ReplacedBy::Open;
    // Shown directly: the question is not logged.
    MessageBoxRequest question;
    question.text = "Save changes to: " + app_.Doc.ProjFileName + "?";
    question.title = app_.ProgramTitle;
    question.style = beforeOpen ? MsgBox::YesNo + MsgBox::Question + MsgBox::DefaultButton2
                                : MsgBox::YesNoCancel + MsgBox::Question;
    const int32_t answer = shell_.messages.Show(question);
    if (answer == MsgBox::ResultNo) return true;
    if (answer != MsgBox::ResultYes) return false;
    // Nothing is replaced unless the changes reached the file.
    if (!FileMenuSave(false)) return false;
    // The save before an open leaves the recent files to the open that follows; before File New
    // it counts as a File Save.
    if (beforeOpen) return true;
    UpdateRecentFiles();
    SetFormCaption();
    return true;
}

bool frmMain::LoadProjFile(const std::string& path, bool showInputScreen) {
    // An input dialog's values belong to the project it was opened on: nothing replaces it.
    if (!TakesCommands()) return false;
    app_.Doc.PrevProjFileName = app_.Doc.ProjFileName;
    if (!AskToSaveBeforeReplacing(ReplacedBy::Open)) return false;
    // Whether it is read or not, the project on show is gone.
    ResultsWindows::Of(*this).CloseForNewProject();
    // What an interrupted save of the file left is told before it is read, whatever the read finds.
    for (const std::string& notice : DELK::InterruptedSaveNotices(path))
        Utilities::MsgBoxLog(shell_, notice, MsgBox::OKOnly + MsgBox::Exclamation);
    // The wait cursor only where the open may take long enough for it to be seen: loading it
    // the first time (the cursor theme's pictures) takes longer than a real project's open.
    const bool mayTakeLong = DELK::OpenMayTakeLong(path);
    for (;;) {
        if (mayTakeLong) setCursor(Qt::WaitCursor);
        const DELK::ProjectFileResult read = DELK::FileOpen(app_.Doc, path, app_.Defaults, app_.Cat,
                                                            app_.Set.DefaultUnits, app_.Set.DefaultSteelStrength,
                                                            app_.HistoryText);
        unsetCursor();
        if (read.ok) break;
        // The document is a new project now; the caption says so.
        SetFormCaption();
        if (read.formatRefused) {
            Utilities::MsgBoxLog(shell_, read.message, MsgBox::OKOnly);
            return false;
        }
        if (ErrorTail(read.errorNumber, read.message) != 0) return false;
    }
    UpdateRecentFiles();
    SetFormCaption();
    if (showInputScreen && app_.Set.ShowInputScreenOnLoad == 1) mnuEditItem_Click(EditItemParameters);
    return true;
}

bool frmMain::FileMenuSave(bool saveAs) {
    const std::string& name = app_.Doc.ProjFileName;
    std::string path = name;
    if (saveAs || Utilities::TrimBlanks(name).empty() || Upper(name) == "UNTITLED") {
        const auto chosen = ShowFileDialog(FileDialogRequest::Mode::Save, QString());
        if (!chosen) return false;
        path = *chosen;
    }
    return SaveTo(path);
}

bool frmMain::SaveTo(const std::string& path) {
    // Another program's changes to the file are not overwritten without asking.
    if (DELK::ChangedSinceOpened(app_.Doc, path) &&
        Utilities::MsgBoxLog(shell_, DELK::ChangedSinceOpenedQuestion(path),
                             MsgBox::YesNo + MsgBox::Exclamation + MsgBox::DefaultButton2) != MsgBox::ResultYes)
        return false;
    for (;;) {
        setCursor(Qt::WaitCursor);
        const DELK::ProjectFileResult written = DELK::FileSave(app_.Doc, path, app_.HistoryText);
        unsetCursor();
        if (written.ok) {
            app_.Doc.ProjFileName = path;
            return true;
        }
        // Retry writes again; every other answer leaves the project unsaved under its old name.
        if (ErrorTail(written.errorNumber, written.message) != 0) return false;
    }
}

std::optional<std::string> frmMain::ShowFileDialog(FileDialogRequest::Mode mode, const QString& path) {
    cancelled_ = false;
    FileDialogRequest request;
    request.mode = mode;
    const std::string& name = app_.Doc.ProjFileName;
    if (!Utilities::TrimBlanks(name).empty()) request.fileName = FromStd(RecentFiles::FileNamePart(name));
    if (path.isEmpty()) {
        const std::string& dataPath = app_.Set.DataPath;
        if (!dataPath.empty() && dataPath.back() == '/') request.initialFolder = FromStd(dataPath.substr(0, dataPath.size() - 1));
    } else {
        request.initialFolder = QFileInfo(path).absolutePath();
    }
    const QString ext = FromStd(app_.Set.FileExtension);
    // Project files in either letter case: the file system tells them apart.
    QStringList patterns{QStringLiteral("*.") + ext};
    for (const QString& other : {ext.toLower(), ext.toUpper()})
        if (!patterns.contains(QStringLiteral("*.") + other)) patterns << QStringLiteral("*.") + other;
    const QString projectFilter =
        FromStd(app_.ProgramName) + QStringLiteral(" Files (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    request.filters = {QStringLiteral("All Files (*)"), projectFilter};
    request.selectedFilter = projectFilter;
    request.defaultSuffix = ext;

    for (;;) {
        auto chosen = dialogs_.GetFileName(this, request);
        if (!chosen || chosen->isEmpty()) {
            ErrorTail(Utilities::RunTimeError::DialogCancelled);
            return std::nullopt;
        }
        QString file = *chosen;
        // A name typed without an extension gets the project extension.
        if (!ext.isEmpty() && QFileInfo(file).suffix().isEmpty() && !file.endsWith(QLatin1Char('.')))
            file += QLatin1Char('.') + ext;
        if (mode == FileDialogRequest::Mode::Open || ConfirmOverwrite(file)) return file.toStdString();
        request.fileName = QFileInfo(file).fileName();
        request.initialFolder = QFileInfo(file).absolutePath();
    }
}

bool frmMain::ConfirmOverwrite(const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    MessageBoxRequest question;
    question.text = QFileInfo(path).fileName().toStdString() + " already exists.\r\nDo you want to replace it?";
    question.title = "Save As";
    question.style = MsgBox::YesNo + MsgBox::Exclamation + MsgBox::DefaultButton2;
    return shell_.messages.Show(question) == MsgBox::ResultYes;
}
