// The module's side of EstimatorParts: the CMRR estimator with its location maps.
#include "estimator/frmCMRREst.h"
#include "services/EstimatorParts.h"
#include "services/ModalLoops.h"

namespace {

class SvgEstimatorParts final : public EstimatorParts {
public:
    void Run(AppState& app, ShellServices& shell, QWidget* parent) override {
        frmCMRREst estimator(app, shell, parent);
        Utilities::ExecModal(estimator);
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) EstimatorParts* delk_estimator_create() { return new SvgEstimatorParts; }
