/*
 * Makes this program the current user's default application for project files.
 * AssociateFileExtension asks the user first, AssociateFile turns folder and executable into one
 * absolute path, runs Associate and shows the outcome, and Associate picks one of two ways. When a
 * system desktop entry already starts this very program, per-user files this code would have
 * written are removed and the default is set through that entry. Otherwise the MIME package, a
 * desktop entry and an icon are written below DataHome, the caches are refreshed and xdg-mime sets
 * the default. Each step runs only after the one before succeeded, and the first failure is
 * returned with its step and reason.
 */
#include "services/File_Assoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "desktop/DesktopEntryExec.h"
#include "desktop/DesktopFiles.h"
#include "files/FileIO.h"
#include "messages/MessageStyles.h"
#include "services/MsgBoxLog.h"

namespace File_Assoc {

namespace {

// Bounds each of the two waits in Run, the start and the finish, so a hung helper fails its step
// instead of freezing the window.
constexpr int CommandTimeoutMs = 60000;

// A default Outcome means success (ok true, empty texts), so this is the only way a failure is
// built.
Outcome Failed(const std::string& step, const std::string& detail) { return {false, step, detail}; }

// mkpath also succeeds for a folder that already exists, so the writability test is what catches
// an existing read-only folder.
Outcome MakeFolder(const QString& folder) {
    if (QDir().mkpath(folder) && QFileInfo(folder).isWritable()) return {};
    return Failed("creating the folder " + folder.toStdString(), "the folder cannot be created or written");
}

// The step names what was written and where, such as "writing the MIME type <path>". The detail is
// FileIO's own message.
Outcome WriteText(const QString& path, const std::string& text, const char* what) {
    if (Outcome made = MakeFolder(QFileInfo(path).absolutePath()); !made.ok) return made;
    const FileIO::Result written = FileIO::WriteFileAtomically(path.toStdString(), text);
    if (written.ok) return {};
    return Failed(std::string("writing the ") + what + " " + path.toStdString(), written.message);
}

// Runs a command without a shell; only a normal end with status 0 counts.
Outcome Run(const QString& program, const QStringList& arguments, bool onlyWhenPresent) {
    // Built before the program is looked up, so even a missing program's failure names the whole
    // command, such as "running xdg-mime default <entry> <type>".
    const std::string step = "running " + (QStringList{program} + arguments).join(QLatin1Char(' ')).toStdString();
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        // The cache refreshers are optional and pass true, so their absence counts as success.
        // xdg-mime passes false and is required.
        if (onlyWhenPresent) return {};
        return Failed(step, program.toStdString() + " is not installed");
    }
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForStarted(CommandTimeoutMs)) return Failed(step, process.errorString().toStdString());
    if (!process.waitForFinished(CommandTimeoutMs)) {
        // On a timeout the process is killed and waited for, so it has ended before the QProcess
        // that owns it goes away.
        process.kill();
        process.waitForFinished();
        return Failed(step, "it did not finish");
    }
    // A crash or a nonzero exit fails. The detail is the trimmed error output, or "exit status N"
    // when that is empty.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return {};
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return Failed(step, errors.isEmpty() ? "exit status " + std::to_string(process.exitCode()) : errors.toStdString());
}

Outcome WriteIcon(const QString& path) {
    if (Outcome made = MakeFolder(QFileInfo(path).absolutePath()); !made.ok) return made;
    // QFile::copy does not overwrite an existing file, so any earlier icon is removed first.
    QFile::remove(path);
    if (QFile::copy(QStringLiteral(":/images/delk.png"), path)) {
        // Sets owner read-write and read for everyone else on the copied icon.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ReadOther);
        return {};
    }
    return Failed("writing the icon " + path.toStdString(), "the file cannot be written");
}

// $XDG_DATA_DIRS, or its default, in order.
QStringList DataDirs() {
    QStringList dirs;
    // Relative entries are dropped: with "data:/usr/share::" only "/usr/share" remains. Nothing
    // left means the two defaults.
    for (const QString& dir : qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir)) dirs << QDir::cleanPath(dir);
    if (dirs.isEmpty()) dirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    return dirs;
}

// The desktop entry a package installed for this very program: the first entry of its name in
// the system's data folders, when the program its Exec key names (a bare name found on the
// PATH) is this one.
bool InstalledEntryStarts(const QString& program, const std::string& programName) {
    const QString entryName = QString::fromStdString(DesktopFiles::DesktopFileName(programName));
    // Canonical paths resolve symbolic links on both sides. A program that does not exist yields
    // an empty path and so never matches.
    const QString self = QFileInfo(program).canonicalFilePath();
    if (self.isEmpty()) return false;
    for (const QString& dir : DataDirs()) {
        const QString entry = dir + QStringLiteral("/applications/") + entryName;
        if (!QFileInfo(entry).isFile()) continue;
        const FileIO::ReadResult text = FileIO::ReadFile(entry.toStdString());
        QString exec = QString::fromStdString(DesktopFiles::ExecProgram(text.bytes));
        // A bare Exec name is looked up on the PATH. A value with a slash is compared as it
        // stands.
        if (!exec.isEmpty() && !exec.contains(QLatin1Char('/'))) exec = QStandardPaths::findExecutable(exec);
        // Returns at the first folder holding the entry, even on a mismatch, so an entry in a
        // later folder is never consulted.
        return !exec.isEmpty() && QFileInfo(exec).canonicalFilePath() == self;  // the first one found counts
    }
    return false;
}

// A per-user file that an earlier association wrote for this program, exactly as it wrote
// it, would hide the installed one: it goes. Anything else the user has there stays.
void RemoveIfOurs(const QString& path, const std::string& ours) {
    const FileIO::ReadResult text = FileIO::ReadFile(path.toStdString());
    // Only a byte-for-byte match with what this code writes is removed. A file the user edited
    // stays.
    if (text.bytes == ours) QFile::remove(path);
}

// With the package's desktop entry installed, only the default is set, through that entry.
Outcome AssociateThroughInstalledEntry(const QString& program, const QString& ext, const std::string& programName) {
    const QString home = DataHome();
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    const QString userEntry =
        home + QStringLiteral("/applications/") + q(DesktopFiles::DesktopFileName(programName));
    const QString userMime = home + QStringLiteral("/mime/packages/") + q(DesktopFiles::MimePackageFileName(programName));
    // Recorded before the removals, so a cache is refreshed only when one of its files really went
    // away.
    const bool hadEntry = QFileInfo::exists(userEntry);
    const bool hadMime = QFileInfo::exists(userMime);
    RemoveIfOurs(userEntry, DesktopFiles::DesktopEntry(programName, program.toStdString()));
    RemoveIfOurs(userMime, DesktopFiles::MimePackageXml(programName, ext.toStdString()));
    // Starts as success so the chain below can begin.
    Outcome step;
    if (hadMime && !QFileInfo::exists(userMime))
        step = Run(QStringLiteral("update-mime-database"), {home + QStringLiteral("/mime")}, true);
    if (step.ok && hadEntry && !QFileInfo::exists(userEntry))
        step = Run(QStringLiteral("update-desktop-database"), {home + QStringLiteral("/applications")}, true);
    if (step.ok)
        step = Run(QStringLiteral("xdg-mime"),
                   {QStringLiteral("default"), q(DesktopFiles::DesktopFileName(programName)),
                    q(DesktopFiles::MimeType(programName))},
                   false);
    return step;
}

Outcome Associate(const QString& program, const QString& ext, const std::string& programName) {
    // On this path no file is written, only removed, and the extension is not checked.
    if (InstalledEntryStarts(program, programName)) return AssociateThroughInstalledEntry(program, ext, programName);

    const QString home = DataHome();
    const QString mimeFolder = home + QStringLiteral("/mime");
    const QString applications = home + QStringLiteral("/applications");
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    const std::string mimeType = DesktopFiles::MimeType(programName);
    // Checked before any write, so a refused extension leaves nothing behind.
    if (!DesktopFiles::IsPlainExtension(ext.toStdString()))
        return Failed("checking the extension", DesktopFiles::ExtensionRefusal(ext.toStdString()));

    // Order: MIME type, desktop entry, icon, both caches, then the default. A failure stops the
    // chain, but files already written stay.
    Outcome step = WriteText(mimeFolder + QStringLiteral("/packages/") + q(DesktopFiles::MimePackageFileName(programName)),
                             DesktopFiles::MimePackageXml(programName, ext.toStdString()), "MIME type");
    if (step.ok)
        step = WriteText(applications + QLatin1Char('/') + q(DesktopFiles::DesktopFileName(programName)),
                         DesktopFiles::DesktopEntry(programName, program.toStdString()), "desktop entry");
    if (step.ok)
        step = WriteIcon(home + QStringLiteral("/icons/hicolor/48x48/apps/") + q(DesktopFiles::IconName(programName)) +
                         QStringLiteral(".png"));
    if (step.ok) step = Run(QStringLiteral("update-mime-database"), {mimeFolder}, true);
    if (step.ok) step = Run(QStringLiteral("update-desktop-database"), {applications}, true);
    if (step.ok)
        step = Run(QStringLiteral("xdg-mime"),
                   {QStringLiteral("default"), q(DesktopFiles::DesktopFileName(programName)), q(mimeType)}, false);
    return step;
}

}  // namespace

QString DataHome() {
    const QString set = qEnvironmentVariable("XDG_DATA_HOME");
    // The desktop standard ignores a relative setting.
    if (!set.isEmpty() && QDir::isAbsolutePath(set)) return QDir::cleanPath(set);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

Outcome AssociateFile(ShellServices& shell, const QString& folder, const QString& exe, const QString& ext,
                      const std::string& programName) {
    // An absolute Exe is kept as it is. Otherwise it is joined to Folder and cleaned: folder
    // "/opt/a", exe "bin/../x" gives "/opt/a/x".
    const QString program = QDir::cleanPath(QDir(folder).absoluteFilePath(exe));
    const Outcome outcome = Associate(program, ext, programName);
    // Upper-cased only for the message.
    const std::string e = ext.toUpper().toStdString();
    if (outcome.ok) {
        Utilities::MsgBoxLog(shell, "The " + e + " file extensions has been associated to " + program.toStdString(),
                             MsgBox::OKOnly, std::string_view{});
    } else {
        // The failure box adds the Critical icon and quotes the failed step and the system's
        // reason.
        Utilities::MsgBoxLog(shell,
                             "The " + e + " file extension could not be associated with " + program.toStdString() +
                                 ". Failed step: " + outcome.failedStep + " (" + outcome.detail + ").",
                             MsgBox::OKOnly + MsgBox::Critical, std::string_view{});
    }
    // Returned after the message, so a caller can still check the result.
    return outcome;
}

void AssociateFileExtension(ShellServices& shell, const AppState& app, const QString& exe) {
    const std::string& ext = app.Set.FileExtension;
    // Any answer but Yes leaves everything untouched and records no history.
    if (Utilities::MsgBoxLog(shell,
                             "This operation may break an existing association of file extension " + ext +
                                 " with other programs on this computer. Proceed?",
                             MsgBox::YesNo, std::string_view{}) != MsgBox::ResultYes)
        return;
    // Only the running program's file name is taken. The folder is still AppFolder, not the
    // running program's own folder.
    const QString exeName =
        exe.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : exe;
    const QString folder = QString::fromStdString(app.Folders.AppFolder);
    AssociateFile(shell, folder, exeName, QString::fromStdString(ext), app.ProgramName);
    // Recorded after every attempt, whether it worked or not. The user has already seen the
    // outcome in the message box.
    shell.history.AddHistory(app.Folders.AppFolder + " " + exeName.toStdString() + " " + ext);
}

}  // namespace File_Assoc
