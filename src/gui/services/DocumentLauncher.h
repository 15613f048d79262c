#pragma once
// Opening a document with the desktop's program for its type, and starting a program on a
// file: behind one small interface, so that tests script the answers and nothing leaves the
// test. Programs are started directly with their arguments, never through a shell.
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class DocumentLauncher {
public:
    virtual ~DocumentLauncher() = default;
    // Opens Path with the desktop's program for it; false when that failed.
    virtual bool OpenDocument(const QString& path) = 0;
    // Starts Program with Arguments, detached; false when it could not be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
};

// Opens documents with the desktop's opener, run as a process: it succeeded only when it
// ended with exit status 0 (an opener that finds no application for the type ends with
// another one), or when it is still running after a few
// seconds, as an opener that waits for the application it started does.
class QtDocumentLauncher final : public DocumentLauncher {
public:
    explicit QtDocumentLauncher(QString opener = QStringLiteral("xdg-open")) : opener_(std::move(opener)) {}
    bool OpenDocument(const QString& path) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
private:
    QString opener_;
};

// Records every request and answers from a script (true when the script is empty).
class ScriptedDocumentLauncher final : public DocumentLauncher {
public:
    struct Request {
        bool document = true;  // OpenDocument; else StartProgram
        QString target;        // the document or the program
        QStringList arguments;
    };
    std::deque<bool> answers;
    std::vector<Request> requests;

    bool OpenDocument(const QString& path) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;

private:
    bool Next();
};
