// The graph window's way to the workbook writer, which lives in its own module.
#include "services/WorkbookParts.h"

#include "services/ModuleLoader.h"

// Defined where the module's code is part of the binary (the tests); null in the program.
extern "C" WorkbookParts* delk_workbook_create() __attribute__((weak));

std::unique_ptr<WorkbookParts> LoadWorkbookParts(ShellServices& shell, const std::string& title) {
    return ModuleLoader::Load(delk_workbook_create, "workbook", QStringLiteral("The spreadsheet export"), shell, title);
}
