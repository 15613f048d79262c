// The module's side of PrintParts: the printer, the printer dialog and the page printer.
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "messages/ErrorActions.h"
#include "printing/PagePrinter.h"
#include "printing/SystemPrinters.h"
#include "services/ModalLoops.h"
#include "services/PrintParts.h"

namespace {

class QtPrintParts final : public PrintParts {
public:
    QPrinter& Printer() override {
        if (!printer_) printer_ = SystemPrinters::MakeDefaultPrinter();
        return *printer_;
    }

    bool ChoosePrinter(QWidget* parent, bool setupOnly) override {
        // Printer setup chooses the printer and its paper; nothing is printed from it.
        QPrintDialog dialog(&Printer(), parent);
        // Every print prints all it was asked for, so no page range or selection is offered.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        if (setupOnly) {
            dialog.setWindowTitle(QObject::tr("Printer Setup"));
            // The choice is only confirmed here: the button must not promise a print.
            for (auto* buttons : dialog.findChildren<QDialogButtonBox*>())
                if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QObject::tr("OK"));
        }
        return Utilities::ExecModal(dialog) == QDialog::Accepted;
    }

    void PrintToPdfFile(const QString& fileName) override {
        Printer().setOutputFormat(QPrinter::PdfFormat);
        Printer().setOutputFileName(fileName);
    }

    PrintResult PrintPages(const std::string& programName, const std::vector<std::string>& pages) override {
        // With nowhere to print, the printers are looked at afresh: one set up since the last
        // try (the user's Retry) is taken.
        if (printer_ && SystemPrinters::HasNoDestination(*printer_)) printer_.reset();
        PagePrinter page(Printer(), programName);
        int32_t failed = page.PrintOut(PagePrinter::Begin);
        for (const auto& text : pages) {
            if (failed == 0) failed = page.PrintOut(PagePrinter::Text, text);
        }
        if (failed == 0) failed = page.PrintOut(PagePrinter::End);
        if (failed == 0) return {};
        return {false, failed, Utilities::RunTimeErrorText(failed)};
    }

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) PrintParts* delk_printing_create() { return new QtPrintParts; }
