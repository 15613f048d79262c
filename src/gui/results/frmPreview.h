#pragma once
// The print preview of report page 0, the input echo: a read-only page in a fixed-pitch font
// that can be copied to the clipboard and printed. Modal; it changes no shared state.
#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "services/ShellServices.h"

class QPlainTextEdit;
struct PrintResult;

class frmPreview final : public QDialog {
    Q_OBJECT
public:
    // The error tail of the print command: reports a failure, returns the action.
    using ErrorTail = std::function<int16_t(int errorNumber)>;
    // Prints one page text on the current printer; nothing when printing cannot be used (the
    // user was told why).
    using PagePrinter = std::function<std::optional<PrintResult>(const std::string& page)>;

    frmPreview(std::string page, ShellServices& shell, ErrorTail errorTail, PagePrinter printPage,
               QWidget* parent = nullptr);
    ~frmPreview() override;

    // "&Print": the text the box holds, on the current printer, without a printer dialog.
    void PrintPreviewText();
    // "&Copy to Clipboard": page 0 as plain text.
    void CopyToClipboard();

private:
    std::string page_;
    ShellServices& shell_;
    ErrorTail errorTail_;
    PagePrinter printPage_;
    QPlainTextEdit* richTextBox1_ = nullptr;
};
