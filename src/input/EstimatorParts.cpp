#include "EstimatorParts.h"

#include "ModuleLoader.h"

// Defined where the module's code is part of the binary (the tests); null in the program.
extern "C" EstimatorParts* delk_estimator_create() __attribute__((weak));

std::unique_ptr<EstimatorParts> LoadEstimatorParts(ShellServices& shell, const std::string& title) {
    using Create = EstimatorParts* (*)();
    auto create = reinterpret_cast<Create>(ModuleLoader::Factory(reinterpret_cast<void*>(delk_estimator_create),
                                                                 "estimator", "delk_estimator_create",
                                                                 QStringLiteral("The CMRR estimator"), shell, title));
    return std::unique_ptr<EstimatorParts>(create ? create() : nullptr);
}
