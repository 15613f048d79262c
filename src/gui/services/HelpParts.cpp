#include "services/HelpParts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "services/ModuleLoader.h"

// Defined where the module's code is part of the binary (the tests); null in the program.
extern "C" HelpParts* delk_helpwindow_create() __attribute__((weak));

std::unique_ptr<HelpParts> LoadHelpParts(ShellServices& shell, const std::string& title) {
    return ModuleLoader::Load(delk_helpwindow_create, "helpwindow", QStringLiteral("The help"), shell, title);
}


QString HelpDatabaseDriverFile() {
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QString driver = folder + QStringLiteral("/sqldrivers/libqsqlite.so");
        if (QFileInfo::exists(driver)) return driver;
    }
    return {};
}
