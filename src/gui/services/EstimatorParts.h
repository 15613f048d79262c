#pragma once
// The parameters dialog's way to the CMRR estimator, which lives in the module "estimator" with
// the SVG library its location maps need (see ModuleLoader.h).
#include <memory>
#include <string>

#include "services/AppState.h"
#include "services/ShellServices.h"

class QWidget;

class EstimatorParts {
public:
    virtual ~EstimatorParts() = default;
    // Runs the estimator modal over Parent; its answer is left in the document.
    virtual void Run(AppState& app, ShellServices& shell, QWidget* parent) = 0;
};

// The estimator parts, the module loaded on the first call; null after the user was told why,
// when the module cannot be loaded.
std::unique_ptr<EstimatorParts> LoadEstimatorParts(ShellServices& shell, const std::string& title);

// The module's factory.
extern "C" EstimatorParts* delk_estimator_create();
