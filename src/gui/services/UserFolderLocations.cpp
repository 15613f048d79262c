#include "services/UserFolderLocations.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace Utilities {

UserFolders FindUserFolders(std::string_view programName) {
    UserFolders folders;
    folders.AppFolder = WithFinalSlash(QCoreApplication::applicationDirPath().toStdString());
    const std::vector<std::string> bases{
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString(),
    };
    const std::string fallback = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString();
    SetUserFolders(folders, bases, fallback, programName);
    return folders;
}

}  // namespace Utilities
