#pragma once
// The program's way to the printer, the printer dialog and the page printer, which live in the
// module "printing" with the print support library (see ModuleLoader.h): nothing prints before
// the user asks for it, so the start-up does not load that library.
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "services/MainWindowServices.h"
#include "services/ShellServices.h"

class QPrinter;
class QWidget;

class PrintParts {
public:
    virtual ~PrintParts() = default;
    // The printer prints go to, made on the first call and kept while these parts live, so
    // that Printer Setup's choice holds for later prints.
    virtual QPrinter& Printer() = 0;
    // The printer dialog on Printer (setupOnly: printer setup, nothing printed from it); false
    // when the user cancelled.
    virtual bool ChoosePrinter(QWidget* parent, bool setupOnly) = 0;
    // Points Printer at a PDF file, as choosing "print to file" in the dialog does.
    virtual void PrintToPdfFile(const QString& fileName) = 0;
    // Prints the page texts on Printer as one document under ProgramName's running header.
    virtual PrintResult PrintPages(const std::string& programName, const std::vector<std::string>& pages) = 0;
};

// The print parts, the module loaded on the first call; null after the user was told why, when
// the module cannot be loaded. Without LinkedIn the module's code linked into this binary (as
// in the tests) is passed over and only the module beside the program is tried.
std::unique_ptr<PrintParts> LoadPrintParts(ShellServices& shell, const std::string& title, bool linkedIn = true);

// The module's factory.
extern "C" PrintParts* delk_printing_create();
