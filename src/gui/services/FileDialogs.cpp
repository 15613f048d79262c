/*
 * QtFileDialogService shows a QFileDialog through ExecModal and returns the first chosen path, or
 * nullopt when it is cancelled. Its printer choice goes to PrintParts. ScriptedFileDialogService
 * records each request and answers from queues, so tests can drive both without a dialog. An empty
 * file queue, or a queued nullopt, counts as cancel. An empty printer queue counts as declined. An
 * accepted printer answer prints to printerPdfFile when one is set.
 */
#include "services/FileDialogs.h"

#include <QFileDialog>

#include "services/ModalLoops.h"
#include "services/PrintParts.h"

std::optional<QString> QtFileDialogService::GetFileName(QWidget* parent, const FileDialogRequest& request) {
    const bool open = request.mode == FileDialogRequest::Mode::Open;
    // An empty title falls back to "Open" or "Save As" by mode.
    const QString title = !request.title.isEmpty() ? request.title : open ? QObject::tr("Open") : QObject::tr("Save As");
    QFileDialog dialog(parent, title, request.initialFolder);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Open: the file and its folder must exist. Save: the caller asks before overwriting.
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!open) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(request.filters);
    // The filter is selected only when one is named; otherwise the dialog keeps its own default.
    if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
    // The suffix is added to a typed name that lacks one; an empty suffix adds nothing.
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    // A cancelled dialog, or one with no selection, gives nullopt.
    if (Utilities::ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtFileDialogService::ChoosePrinter(QWidget* parent, PrintParts& printing, bool setupOnly) {
    return printing.ChoosePrinter(parent, setupOnly);
}

std::optional<QString> ScriptedFileDialogService::GetFileName(QWidget*, const FileDialogRequest& request) {
    fileRequests.push_back(request);
    // With no answers left, every further request is treated as cancelled.
    if (fileAnswers.empty()) return std::nullopt;
    // A queued entry without a value is consumed like any other and also means cancel.
    const bool given = fileAnswers.front().has_value();
    const QString answer = given ? *fileAnswers.front() : QString();
    fileAnswers.pop_front();
    if (!given) return std::nullopt;
    return answer;
}

bool ScriptedFileDialogService::ChoosePrinter(QWidget*, PrintParts& printing, bool setupOnly) {
    printerRequests.push_back(setupOnly);
    if (printerAnswers.empty()) return false;
    const bool accepted = printerAnswers.front();
    printerAnswers.pop_front();
    // An accepted choice prints to the PDF file when the test has set one, so the printed output
    // can be inspected.
    if (accepted && !printerPdfFile.isEmpty()) printing.PrintToPdfFile(printerPdfFile);
    return accepted;
}
