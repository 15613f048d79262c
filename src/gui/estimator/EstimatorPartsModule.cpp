// The module's side of EstimatorParts: the CMRR estimator with its location maps.
#include "estimator/frmCMRREst.h"
#include "services/EstimatorParts.h"

namespace {

class SvgEstimatorParts final : public EstimatorParts {
public:
    void Run(AppState& app, ShellServices& shell, QWidget* parent) override {
        frmCMRREst estimator(app, shell, parent, &mapAhead_);
        estimator.exec();
        mapAhead_ = {};  // one the window did not take, drawn with settings that since changed
    }
    void Prepare(const Document& doc) override {
        // The map the window opens on costs more than the rest of its opening.
        if (!mapAhead_.Started()) mapAhead_ = frmCMRREst::DrawMapAhead(doc);
    }

private:
    MapPicture::Drawing mapAhead_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) EstimatorParts* delk_estimator_create() { return new SvgEstimatorParts; }
