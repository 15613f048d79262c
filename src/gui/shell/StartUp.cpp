/*
 * Starts the program by filling the shared AppState with folders, update location, font and
 * settings, then building and showing the main window and loading the projects to open.
 * PrepareProgramState must run before the main window is built, because the window reads the state
 * it fills. StartProgram then installs the accessible interfaces, loads the form, starts a new
 * file, shows the window and the settings notices, and loads the recent file and the command-line
 * file, in that order. Each non-empty option in StartUpOptions replaces what the desktop would
 * give.
 */
#include "shell/StartUp.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "messages/MessageStyles.h"
#include "services/AccessibleButtons.h"
#include "services/AccessibleComboBoxes.h"
#include "services/AccessibleGroupBoxes.h"
#include "services/UserFolderLocations.h"
#include "settings/IniStartup.h"
#include "settings/OldExports.h"
#include "settings/SettingsFileMove.h"
#include "shell/BuildLocations.h"
#include "shell/frmMain.h"
#include "style/FontNames.h"

namespace {

// The per-user folders: below the given folders, or the desktop's own folders.
Utilities::UserFolders FindFolders(const StartUpOptions& options) {
    // With no documents folder given, every folder comes from the desktop; otherwise the
    // configuration and cache folders default to .config and .cache below the given documents
    // folder.
    if (options.documentsFolder.empty()) return Utilities::FindUserFolders(options.programName);
    Utilities::UserFolders folders;
    folders.AppFolder = Utilities::WithFinalSlash(options.appFolder);
    const std::string documents = Utilities::WithFinalSlash(options.documentsFolder);
    const Utilities::FolderBases bases{
        options.documentsFolder,
        options.configFolder.empty() ? documents + ".config" : options.configFolder,
        options.cacheFolder.empty() ? documents + ".cache" : options.cacheFolder,
    };
    Utilities::SetUserFolders(folders, bases, options.programName);
    return folders;
}

// Where an earlier version kept the settings file of this start.
std::vector<std::string> OldSettingsFiles(const StartUpOptions& options, const Utilities::UserFolders& folders) {
    if (options.documentsFolder.empty()) return Utilities::OldSettingsFiles(options.programName);
    // With given folders, the one old place checked is the program's INI file in the data folder
    // that SetUserFolders chose.
    return {folders.DataFolder + options.programName + ".INI"};
}

}  // namespace

UpdateCheck::UpdateLocation BuildUpdateLocation() {
    UpdateCheck::UpdateLocation location;
    location.UpdateBaseURL = BuildLocations::UpdateBaseURL;
    location.WebPageURL = BuildLocations::WebPageURL;
    return location;
}

// Every double quote is dropped, wherever it is, then a relative path is made absolute against the
// working directory and normalised: "a/../p.x" run in /home/u gives /home/u/p.x. When the working
// directory cannot be read, the error is ignored and the path stays relative.
std::string CommandLineProjectPath(const std::string& commandLine) {
    std::string path = commandLine;
    path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
    if (path.empty()) return {};
    std::filesystem::path p(path);
    if (p.is_relative()) {
        std::error_code ignored;
        p = std::filesystem::current_path(ignored) / p;
    }
    return p.lexically_normal().string();
}

std::vector<std::string> PrepareProgramState(AppState& app, const StartUpOptions& options) {
    app.ProgramName = options.programName;
    app.Folders = FindFolders(options);
    // A given program folder replaces the one FindFolders took from the running binary, which it
    // does only when no documents folder was given.
    if (!options.appFolder.empty()) app.Folders.AppFolder = Utilities::WithFinalSlash(options.appFolder);
    app.Folders.DocFolder = Utilities::ShippedDocumentsFolder(app.Folders.AppFolder, HelpMenu::HelpFileName);
    app.Update = options.update ? *options.update : BuildUpdateLocation();
    // File names are appended to the download location: it is a folder.
    if (!app.Update.UpdateBaseURL.empty() && app.Update.UpdateBaseURL.back() != '/') app.Update.UpdateBaseURL += '/';
    app.ScreenFontName =
        options.screenFontName.empty() ? Utilities::GetScreenFontName().toStdString() : options.screenFontName;

    SettingsEnvironment env;
    env.DataFolder = app.Folders.DataFolder;
    env.ScreenFontName = app.ScreenFontName;
    app.Set = NewFileSettings(env);
    app.Set.DisplayHistoryWin = 0;  // the history window starts hidden on a new settings file
    VORNUtils::SetStartupGraphSettings(app.Graph, app.ProgramTitle, app.Doc.UnitSystem);
    app.Defaults = DesignDefaults{};
    DELK::InitCatalogues(app.Cat);
    Utilities::ForcePeriodDecimal(app.Decimal);

    app.IniFile = app.Folders.ConfigFolder + app.ProgramName + ".INI";
    // The old file is moved to the INI path before that path is opened, so that its settings are
    // the ones read; a non-empty result is a line for the history, added only once the history is
    // set up below.
    const std::string moved = DELK::MoveOldSettingsFile(OldSettingsFiles(options, app.Folders), app.IniFile);
    DELK::RemoveOldExports(app.Folders.ExportFolder, std::filesystem::file_time_type::clock::now());
    // Until the settings are read the history keeps no lines.
    app.HistoryText.SetDisplayHistoryWin(app.Set.DisplayHistoryWin);
    const IniStartResult opened =
        DELK::OpenSettingsFile(app.IniFile, env, app.Set, app.Graph, app.Defaults, app.Cat, app.HistoryText);
    // Set again from what the settings file gave, together with the size limit, before any line is
    // added, so that the move, interrupted-save and open messages are kept as the file asks.
    app.HistoryText.SetDisplayHistoryWin(app.Set.DisplayHistoryWin);
    app.HistoryText.SetMaxDisplaySize(app.Set.MaxDisplaySize);
    if (!moved.empty()) app.HistoryText.AddHistory(moved);
    // Interrupted saves go both to the history and to the notices; the notice from IniStartNotice
    // goes only to the notices returned, which StartProgram shows in message boxes.
    std::vector<std::string> notices = opened.interruptedSaves;
    for (const std::string& notice : notices) app.HistoryText.AddHistory(notice);
    if (!opened.message.empty()) app.HistoryText.AddHistory(opened.message);
    if (std::string notice = DELK::IniStartNotice(opened); !notice.empty()) notices.push_back(std::move(notice));
    return notices;
}

std::unique_ptr<frmMain> StartProgram(AppState& app, MessageService& messages, FileDialogService& dialogs,
                                      const StartUpOptions& options) {
    const std::vector<std::string> settingsNotices = PrepareProgramState(app, options);
    // Before the first window, whose buttons, list boxes and frames keep the interface they are given.
    Utilities::InstallAccessibleButtons();
    Utilities::InstallAccessibleComboBoxes();
    Utilities::InstallAccessibleGroupBoxes();
    auto window = std::make_unique<frmMain>(app, messages, dialogs);
    if (options.disclaimer) window->Help().SetDisclaimerPresenter(options.disclaimer);
    if (options.launcher) window->Help().SetLauncher(options.launcher);
    window->Form_Load();
    // Form_Load may end the program, which the window reports; no window is returned then.
    if (window->Ended()) return nullptr;
    window->FileNew(DELK::FileNewAtStartUp);
    if (options.show) window->show();
    for (const std::string& settingsNotice : settingsNotices) {
        MessageBoxRequest notice;  // shown directly: the history has its line already
        notice.text = settingsNotice;
        notice.style = MsgBox::OKOnly + MsgBox::Exclamation;
        notice.title = app.ProgramTitle;
        messages.Show(notice);
    }
    window->CheckForUpdatesAfterFirstPaint();
    window->ApplyTextFont();
    app.Doc.InputFormOpen = 0;
    const std::string commandLineFile = CommandLineProjectPath(options.commandLine);
    // Loaded only when the settings ask for it and the recent list's first entry is set.
    if (app.Set.LoadLastInputFile == 1 && !app.Set.FileMenu.LastFileLong[0].empty()) {
        // With a command-line file to follow, the input screen waits for it: a parameters
        // dialog opened on the recent file would be left over a project it does not belong to.
        window->LoadProjFile(RecentFiles::GetRecentFile(app.Set.FileMenu, 1), commandLineFile.empty());
    }
    if (!commandLineFile.empty()) {
        // The project open so far is remembered as the previous one before the command-line file
        // replaces it.
        app.Doc.PrevProjFileName = app.Doc.ProjFileName;
        window->LoadProjFile(commandLineFile);
    }
    return window;
}
