#pragma once
// delk-report, the command-line way to the same pages and conversion, run by a window test on
// that test's own folders: its settings file is the one the test's program reads.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

struct ReportRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs delk-report with Arguments, the home and configuration home given (the cache home below
// the home), and waits for it.
inline ReportRun RunReport(const QStringList& arguments, const std::string& home, const std::string& configHome) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(home));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(configHome));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), QString::fromStdString(home + "/.cache"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DELK_REPORT_PROGRAM), arguments);
    ReportRun run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        run.err = "delk-report did not end: " + process.errorString().toStdString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}
