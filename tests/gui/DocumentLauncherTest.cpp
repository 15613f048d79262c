// The desktop opener is judged by how it ends: one that finds no application for the file
// fails the request, so that the program's own message can say so.
#include <QFile>

#include <gtest/gtest.h>

#include <string>

#include "services/DocumentLauncher.h"
#include "TestFiles.h"

namespace {

QString Opener(const TestFiles::ScratchFolder& folder, const char* name, const char* body) {
    const std::string path = folder.File(name);
    TestFiles::WriteBytes(path, std::string("#!/bin/sh\n") + body + "\n");
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QString::fromStdString(path);
}

}  // namespace

TEST(DocumentLauncher, OpenerIsJudgedByItsExitStatus) {
    TestFiles::ScratchFolder folder("opener");
    const struct {
        const char* name;
        const char* body;
        bool opened;
    } cases[] = {
        {"opens", "exit 0", true},
        {"no-application", "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", false},
        {"fails", "exit 1", false},
        {"crashes", "kill -SEGV $$", false},
    };
    for (const auto& k : cases) {
        QtDocumentLauncher launcher(Opener(folder, k.name, k.body));
        EXPECT_EQ(launcher.OpenDocument(QStringLiteral("/tmp/some file.pdf")), k.opened) << k.name;
    }
    QtDocumentLauncher missing(QString::fromStdString(folder.File("no-such-opener")));
    EXPECT_FALSE(missing.OpenDocument(QStringLiteral("/tmp/a.pdf")));
}
