#include "ModuleLoader.h"

#include <QCoreApplication>
#include <QLibrary>

#include <map>
#include <memory>
#include <string>

namespace ModuleLoader {

void* Function(const char* name, const char* function, QString& error) {
    // Loaded modules stay for the whole run: windows made by them may live until the end.
    static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
    std::unique_ptr<QLibrary>& library = loaded[name];
    if (!library) {
        library = std::make_unique<QLibrary>(QCoreApplication::applicationDirPath() + QStringLiteral("/libdelk_") +
                                             QString::fromLatin1(name) + QStringLiteral(".so"));
        // Every symbol at once: a module that does not fit the program fails here, not later
        // in the middle of a call.
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    }
    if (!library->isLoaded() && !library->load()) {
        error = library->errorString();
        return nullptr;
    }
    void* found = reinterpret_cast<void*>(library->resolve(function));
    if (!found) error = library->errorString();
    return found;
}

std::string FailureText(const QString& part, const QString& error) {
    return (part + QStringLiteral(" cannot be used: a part of the program could not be loaded (") + error +
            QStringLiteral("). Reinstalling the program may mend this."))
        .toStdString();
}

}  // namespace ModuleLoader
