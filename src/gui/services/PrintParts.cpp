#include "services/PrintParts.h"

#include "services/ModuleLoader.h"

// Defined where the module's code is part of the binary (the tests); null in the program.
extern "C" PrintParts* delk_printing_create() __attribute__((weak));

std::unique_ptr<PrintParts> LoadPrintParts(ShellServices& shell, const std::string& title, bool linkedIn) {
    return ModuleLoader::Load(linkedIn ? delk_printing_create : nullptr, "printing", QStringLiteral("Printing"), shell,
                              title);
}
