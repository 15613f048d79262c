#include "UpdateParts.h"

#include "ModuleLoader.h"

// Defined where the module's code is part of the binary (the tests); null in the program.
extern "C" UpdateParts* delk_updates_create() __attribute__((weak));

std::unique_ptr<UpdateParts> LoadUpdateParts(ShellServices& shell, const std::string& title) {
    using Create = UpdateParts* (*)();
    auto create = reinterpret_cast<Create>(ModuleLoader::Factory(reinterpret_cast<void*>(delk_updates_create), "updates",
                                                                 "delk_updates_create",
                                                                 QStringLiteral("Program updates"), shell, title));
    return std::unique_ptr<UpdateParts>(create ? create() : nullptr);
}
