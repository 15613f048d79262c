/*
 * Builds the program's starting state and its main window. PrepareProgramState picks the user
 * folders, the screen font and new-file settings, then reads the INI file in the data folder over
 * them. StartProgram runs it before making frmMain, so the window is built on settings already
 * read. After the window's load and a new document, the last input file is reopened when the
 * settings ask for it. A project named on the command line is loaded after that.
 */
#include "StartUp.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>

#include "IniStartup.h"
#include "frmMain.h"

namespace {

// Empty input becomes "/". Callers build paths by appending names, so they rely on the trailing
// slash.
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// Errors are swallowed. Success is judged by the folder existing afterwards, so a folder that was
// already there counts too.
bool MakeFolder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return std::filesystem::is_directory(folder, ignored);
}

// The per-user folders below the documents folder; each one that cannot be made falls back
// to the application folder.
AppFolders UserFolders(const std::string& appFolder, const std::string& programName, std::string documents) {
    AppFolders folders;
    folders.AppFolder = appFolder;
    if (documents.empty()) documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    std::error_code ignored;
    if (documents.empty() || !std::filesystem::is_directory(documents, ignored))
        documents = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
    // Neither documents nor desktop is an existing folder, so all four folders become the
    // application folder and none is created.
    if (documents.empty() || !std::filesystem::is_directory(documents, ignored)) {
        folders.UserFolder = folders.UserTempFolder = folders.DataFolder = folders.DataTempFolder = appFolder;
        return folders;
    }
    const std::string base = WithSlash(documents) + "MyHarrowmere/";
    // Each folder falls back on its own. If base is made but base + "Temp/" cannot be, only
    // UserTempFolder becomes appFolder.
    const auto made = [&](const std::string& folder) { return MakeFolder(folder) ? folder : appFolder; };
    folders.UserFolder = made(base);
    folders.UserTempFolder = made(base + "Temp/");
    const std::string data = base + programName + "/";
    folders.DataFolder = made(data);
    folders.DataTempFolder = made(data + "Temp/");
    return folders;
}

// The first of the usual screen fonts that the system has, else its first font.
std::string ScreenFontName() {
    const QStringList families = QFontDatabase::families();
    // The list order sets the preference. The comparison ignores case, so a family named "arial"
    // also matches.
    for (const char* wanted : {"Arial", "Courier New", "System", "Terminal"}) {
        const auto found = std::find_if(families.begin(), families.end(), [&](const QString& family) {
            return family.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
        });
        if (found != families.end()) return found->toStdString();
    }
    // A system with no fonts at all yields an empty name.
    return families.isEmpty() ? std::string() : families.constFirst().toStdString();
}

}  // namespace

std::string CommandLineProjectPath(const std::string& commandLine) {
    std::string path = commandLine;
    // Every quote is stripped, not only the outer ones, and the whole line is taken as one path:
    // "\"a b.prj\"" becomes a b.prj.
    path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
    if (path.empty()) return {};
    std::filesystem::path p(path);
    if (p.is_relative()) {
        std::error_code ignored;
        // If the working folder cannot be read, current_path gives an empty path and p stays
        // relative.
        p = std::filesystem::current_path(ignored) / p;
    }
    // Folds "." and ".." without touching the disk: /w/x/../a.prj becomes /w/a.prj.
    return p.lexically_normal().string();
}

void PrepareProgramState(AppState& app, const StartUpOptions& options) {
    app.ProgramName = options.programName;
    app.Folders = UserFolders(WithSlash(options.appFolder), app.ProgramName, options.documentsFolder);
    app.ScreenFontName = options.screenFontName.empty() ? ScreenFontName() : options.screenFontName;

    SettingsEnvironment env;
    env.DataFolder = app.Folders.DataFolder;
    env.ScreenFontName = app.ScreenFontName;
    app.Set = NewFileSettings(env);
    app.Set.DisplayHistoryWin = 0;  // the history window starts hidden on a new settings file
    VORNUtils::SetStartupGraphSettings(app.Graph, app.ProgramTitle, app.Doc.UnitSystem);
    app.Defaults = DesignDefaults{};
    DELK::InitCatalogues(app.Cat);

    app.IniFile = app.Folders.DataFolder + app.ProgramName + ".INI";
    // The INI values overwrite the defaults set above. The history window then takes its display
    // flag and size from the result, and any message from opening is recorded.
    const IniStartResult opened =
        DELK::OpenSettingsFile(app.IniFile, env, app.Set, app.Graph, app.Defaults, app.Cat, app.HistoryText);
    app.HistoryText.SetDisplayHistoryWin(app.Set.DisplayHistoryWin);
    app.HistoryText.SetMaxDisplaySize(app.Set.MaxDisplaySize);
    if (!opened.message.empty()) app.HistoryText.AddHistory(opened.message);
}

std::unique_ptr<frmMain> StartProgram(AppState& app, MessageService& messages, FileDialogService& dialogs,
                                      const StartUpOptions& options) {
    PrepareProgramState(app, options);
    auto window = std::make_unique<frmMain>(app, messages, dialogs);
    window->Form_Load();
    window->FileNew(DELK::FileNewAtStartUp);
    if (options.show) window->show();
    window->ApplyTextFont();
    app.Doc.InputFormOpen = 0;
    // Index 1 of the file-menu array is clicked only when LastFileLong[0] holds a name.
    if (app.Set.LoadLastInputFile == 1 && !app.Set.FileMenu.LastFileLong[0].empty()) window->mnuFileArray_Click(1);
    const std::string commandLineFile = CommandLineProjectPath(options.commandLine);
    if (!commandLineFile.empty()) {
        // The open project's name is kept as the previous one before the command-line project
        // replaces it.
        app.Doc.PrevProjFileName = app.Doc.ProjFileName;
        window->LoadProjFile(commandLineFile);
    }
    return window;
}
