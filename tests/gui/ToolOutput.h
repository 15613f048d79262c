#pragma once
// Texts of files read through a command-line tool, when the tool is installed: the text of a
// PDF (pdftotext) and one member of a zip archive such as an .xlsx workbook (unzip).
#include <QProcess>
#include <QStringList>

#include <optional>
#include <string>

// The standard output of Program run with Arguments; nothing when it cannot run or fails.
inline std::optional<std::string> ToolOutput(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(20000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput().toStdString();
}

inline std::optional<std::string> PdfText(const std::string& pdf) {
    return ToolOutput(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
}

inline std::optional<std::string> ZipMember(const std::string& archive, const std::string& member) {
    return ToolOutput(QStringLiteral("unzip"), {QStringLiteral("-p"), QString::fromStdString(archive),
                                                QString::fromStdString(member)});
}
