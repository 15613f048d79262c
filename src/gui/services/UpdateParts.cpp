#include "services/UpdateParts.h"

#include "services/ModuleLoader.h"

// Defined where the module's code is part of the binary (the tests); null in the program.
extern "C" UpdateParts* delk_updates_create() __attribute__((weak));

std::unique_ptr<UpdateParts> LoadUpdateParts(ShellServices& shell, const std::string& title) {
    return ModuleLoader::Load(delk_updates_create, "updates", QStringLiteral("Program updates"), shell, title);
}
