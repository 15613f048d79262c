#pragma once
// Which printers there are. A print goes to the system's default printer until the user chooses
// another in the printer dialog; with no printer at all it has nowhere to go and is refused. The
// tests put printers of their own in the system's place, so that nothing they print can reach a
// printer of the machine they run on, whatever printers it has.
#include <functional>
#include <memory>

class QPrinter;

namespace SystemPrinters {

// A printer on the default printer, or one with nowhere to print when there is none.
using PrinterMaker = std::function<std::unique_ptr<QPrinter>()>;

// The printer every print starts from: the one the printers in place give.
std::unique_ptr<QPrinter> MakeDefaultPrinter();

// Puts Maker in the system's place, for the rest of the run or until the next call; an empty
// Maker gives the system's printers back.
void Replace(PrinterMaker maker);

// A printer with nowhere to print, as the system gives one when it has no printer.
std::unique_ptr<QPrinter> MakePrinterWithoutDestination();

// True when Printer has nowhere to print: no printer, and no file chosen in the printer dialog.
bool HasNoDestination(const QPrinter& printer);

}  // namespace SystemPrinters
