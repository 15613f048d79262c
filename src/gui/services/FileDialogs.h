#pragma once
// The common dialogs of the main window (open, save, printer, printer setup) behind one
// small interface, so that tests answer them without a modal window.
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

class PrintParts;
class QWidget;

struct FileDialogRequest {
    enum class Mode { Open = 1, Save = 2 };
    Mode mode = Mode::Open;
    QString initialFolder;   // empty: the dialog's own choice
    QString fileName;        // the name the dialog starts with
    QStringList filters;     // in the dialog's order
    QString selectedFilter;  // one of filters
    QString defaultSuffix;   // added to a name typed without an extension
    QString title;           // empty: "Open" or "Save As"
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen full file name; nothing when the user cancelled.
    virtual std::optional<QString> GetFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    // The printer dialog (setupOnly: printer setup); false when the user cancelled. The
    // choices made go into the printer of Printing.
    virtual bool ChoosePrinter(QWidget* parent, PrintParts& printing, bool setupOnly) = 0;
};

// The real dialogs.
class QtFileDialogService final : public FileDialogService {
public:
    std::optional<QString> GetFileName(QWidget* parent, const FileDialogRequest& request) override;
    bool ChoosePrinter(QWidget* parent, PrintParts& printing, bool setupOnly) override;
};

// Answers in the order given and records every request. A file answer of nothing cancels;
// a printer answer of true accepts and points the printer at printerPdfFile when that is set.
// With no answer left, a dialog is cancelled, so a test never blocks.
class ScriptedFileDialogService final : public FileDialogService {
public:
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<bool> printerAnswers;
    QString printerPdfFile;

    std::vector<FileDialogRequest> fileRequests;
    std::vector<bool> printerRequests;  // setupOnly of each printer dialog shown

    std::optional<QString> GetFileName(QWidget* parent, const FileDialogRequest& request) override;
    bool ChoosePrinter(QWidget* parent, PrintParts& printing, bool setupOnly) override;
};
