#pragma once
// The printers window tests run with: none at all, unless a test sets up a default printer that
// prints into a file of its own. So nothing a test prints can reach a printer of the machine,
// and the tests give the same results on a machine with printers as on one without.
#include <QPrinter>
#include <QString>

#include <memory>

#include "printing/SystemPrinters.h"

namespace TestPrinters {

// No printer: what every test starts from (the tests' main sets it).
inline void UseNone() { SystemPrinters::Replace(SystemPrinters::MakePrinterWithoutDestination); }

// A default printer that prints into File, for as long as this object lives.
class DefaultPrinterPrintsTo {
public:
    explicit DefaultPrinterPrintsTo(QString file) {
        SystemPrinters::Replace([file = std::move(file)] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return printer;
        });
    }
    ~DefaultPrinterPrintsTo() { UseNone(); }
    DefaultPrinterPrintsTo(const DefaultPrinterPrintsTo&) = delete;
    DefaultPrinterPrintsTo& operator=(const DefaultPrinterPrintsTo&) = delete;
};

}  // namespace TestPrinters
