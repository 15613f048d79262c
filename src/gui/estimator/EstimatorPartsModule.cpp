// The module's side of EstimatorParts: the CMRR estimator with its location maps.
#include "estimator/frmCMRREst.h"
#include "services/AfterFirstFrame.h"
#include "services/EstimatorParts.h"

namespace {

class SvgEstimatorParts final : public EstimatorParts {
public:
    void Run(AppState& app, ShellServices& shell, QWidget* parent) override {
        frmCMRREst estimator(app, shell, parent, &ahead_);
        // The caller's repaint (its button let go) after the estimator's first frame.
        if (parent) UpdateAfterFirstFrame(estimator, *parent);
        estimator.exec();
        ahead_ = {};  // a map the window did not take was drawn with settings that since changed
    }
    // The map the window opens on costs more than the rest of its opening; its table most of the rest.
    void Prepare(const AppState& app) override { frmCMRREst::ReadyAhead(ahead_, app); }

private:
    frmCMRREst::Ahead ahead_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) EstimatorParts* delk_estimator_create() { return new SvgEstimatorParts; }
