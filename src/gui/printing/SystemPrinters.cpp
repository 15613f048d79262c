#include "printing/SystemPrinters.h"

#include <QPrinter>

namespace SystemPrinters {

namespace {

PrinterMaker& InPlace() {
    static PrinterMaker maker;
    return maker;
}

}  // namespace

std::unique_ptr<QPrinter> MakeDefaultPrinter() {
    if (InPlace()) return InPlace()();
    // The print system's default printer; without any printer, a PDF file not yet named.
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

void Replace(PrinterMaker maker) { InPlace() = std::move(maker); }

std::unique_ptr<QPrinter> MakePrinterWithoutDestination() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Only the format: an empty file name given to it would turn it back to the default printer.
    printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

bool HasNoDestination(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
}

}  // namespace SystemPrinters
