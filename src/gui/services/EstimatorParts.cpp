#include "services/EstimatorParts.h"

#include "services/ModuleLoader.h"

// Defined where the module's code is part of the binary (the tests); null in the program.
extern "C" EstimatorParts* delk_estimator_create() __attribute__((weak));

std::unique_ptr<EstimatorParts> LoadEstimatorParts(ShellServices& shell, const std::string& title) {
    return ModuleLoader::Load(delk_estimator_create, "estimator", QStringLiteral("The CMRR estimator"), shell, title);
}
