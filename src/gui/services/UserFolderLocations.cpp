/*
 * Works out where this user's folders are on this desktop, and where older settings files may lie.
 * DesktopFolderBases takes the configuration and cache homes from the environment and the
 * documents folder from the user-dirs file in that configuration home. FindUserFolders adds the
 * folder of the running program and hands those bases to SetUserFolders.
 */
#include "services/UserFolderLocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdlib>

#include "settings/SettingsFileMove.h"

namespace Utilities {

namespace {

std::string Writable(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location).toStdString();
}

}  // namespace

FolderBases DesktopFolderBases() {
    FolderBases bases;
    // Read from the environment as the base directory rules say (Qt's test mode would put
    // them elsewhere).
    const std::string home = QDir::homePath().toStdString();
    bases.config = XdgBaseFolder(std::getenv("XDG_CONFIG_HOME"), home, ".config");
    bases.cache = XdgBaseFolder(std::getenv("XDG_CACHE_HOME"), home, ".cache");
    QFile userDirs(QString::fromStdString(bases.config) + QStringLiteral("/user-dirs.dirs"));
    std::string text;
    // At most 64 KiB of the user-dirs file is read; a missing or unreadable file leaves the text
    // empty, and the home then stands in for the documents folder below.
    if (userDirs.open(QIODevice::ReadOnly)) text = userDirs.read(64 * 1024).toStdString();
    bases.documents = DocumentsFolderNamed(text, home);
    if (bases.documents.empty()) bases.documents = home;
    return bases;
}

UserFolders FindUserFolders(std::string_view programName) {
    UserFolders folders;
    folders.AppFolder = WithFinalSlash(QCoreApplication::applicationDirPath().toStdString());
    SetUserFolders(folders, DesktopFolderBases(), programName);
    return folders;
}

std::vector<std::string> OldSettingsFiles(std::string_view programName) {
    std::vector<std::string> files;
    for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::DesktopLocation}) {
        const std::string base = Writable(location);
        // A location Qt cannot name is skipped, so the list holds zero to two paths, the documents
        // one first.
        if (!base.empty()) files.push_back(DELK::OldSettingsFileIn(base, programName));
    }
    return files;
}

}  // namespace Utilities
