/*
 * Finds module libraries, loads each at most once and resolves its factory symbol, reporting
 * failures as text. Factory adds a logged critical box for its callers, and LoadAll tries every
 * known module and gathers the failures. The library map in Function is static and never emptied,
 * so a module stays loaded for the rest of the run.
 */
#include "services/ModuleLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <map>
#include <memory>
#include <string>

#include "services/MsgBoxLog.h"
#include "messages/MessageStyles.h"

namespace ModuleLoader {

QString ModulePath(const char* name) {
    const QString file = QStringLiteral("libdelk_") + QString::fromLatin1(name) + QStringLiteral(".so");
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/modules/") + file;
    // The modules/ folder wins over the program's own folder: for "graph",
    // <appdir>/modules/libdelk_graph.so is tried before <appdir>/libdelk_graph.so.
    if (QFileInfo::exists(installed)) return installed;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + file;
}

void* Function(const char* name, const char* function, QString& error) {
    // Loaded modules stay for the whole run: windows made by them may live until the end.
    static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
    // operator[] inserts an empty pointer the first time a name is seen, so the QLibrary is made
    // once and later calls reuse it, even after a failed load.
    std::unique_ptr<QLibrary>& library = loaded[name];
    if (!library) {
        library = std::make_unique<QLibrary>(ModulePath(name));
        // Every symbol at once: a module that does not fit the program fails here, not later
        // in the middle of a call.
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    }
    // Checking for the file first gives a short "is missing" reason instead of the loader's own
    // message.
    if (!library->isLoaded() && !QFileInfo::exists(library->fileName())) {
        error = library->fileName() + QStringLiteral(" is missing");
        return nullptr;
    }
    if (!library->isLoaded() && !library->load()) {
        error = library->errorString();
        return nullptr;
    }
    // A missing symbol leaves the library loaded; only the error is set.
    void* found = reinterpret_cast<void*>(library->resolve(function));
    if (!found) error = library->errorString();
    return found;
}

void* Factory(void* linkedIn, const char* name, const char* function, const QString& part, ShellServices& shell,
              const std::string& title) {
    if (linkedIn) return linkedIn;
    QString error;
    if (void* found = Function(name, function, error)) return found;
    // Logged like every other message of the program.
    Utilities::MsgBoxLog(shell, FailureText(part, error), MsgBox::OKOnly + MsgBox::Critical, std::string_view(title));
    return nullptr;
}

bool LoadAll(QString& failures) {
    static constexpr const char* modules[][2] = {{"updates", "delk_updates_create"},
                                                 {"helpwindow", "delk_helpwindow_create"},
                                                 {"graph", "delk_graph_create"},
                                                 {"workbook", "delk_workbook_create"},
                                                 {"estimator", "delk_estimator_create"},
                                                 {"printing", "delk_printing_create"}};
    for (const auto& module : modules) {
        QString error;
        // Each failure adds one "name: reason" line, and the loop goes on so that every failing
        // module is listed.
        if (!Function(module[0], module[1], error))
            failures += QString::fromLatin1(module[0]) + QStringLiteral(": ") + error + QLatin1Char('\n');
    }
    return failures.isEmpty();
}

std::string FailureText(const QString& part, const QString& error) {
    return (part + QStringLiteral(" cannot be used: a part of the program could not be loaded (") + error +
            QStringLiteral("). Reinstalling the program may mend this."))
        .toStdString();
}

}  // namespace ModuleLoader
