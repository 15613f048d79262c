#include "services/DocumentLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool QtDocumentLauncher::OpenDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDocumentLauncher::StartProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool ScriptedDocumentLauncher::Next() {
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedDocumentLauncher::OpenDocument(const QString& path) {
    requests.push_back({true, path, {}});
    return Next();
}

bool ScriptedDocumentLauncher::StartProgram(const QString& program, const QStringList& arguments) {
    requests.push_back({false, program, arguments});
    return Next();
}
