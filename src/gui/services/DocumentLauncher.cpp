#include "services/DocumentLauncher.h"

#include <QProcess>

namespace {

// How long the opener may take to find and start the application before it counts as started.
constexpr int OpenerVerdictMs = 5000;

}  // namespace

bool QtDocumentLauncher::OpenDocument(const QString& path) {
    auto* opener = new QProcess;
    opener->setProgram(opener_);
    opener->setArguments({path});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    if (!opener->waitForFinished(OpenerVerdictMs)) {
        // Still running: it started the application and waits for it. Let it go on its own.
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    delete opener;
    return opened;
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
