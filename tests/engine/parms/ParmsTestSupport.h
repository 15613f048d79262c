#pragma once
// Shared set-up of the parameters dialog tests: controls holding a typical project, typed as a
// user would, and read-out contexts on the built-in catalogues.
#include "SampleProjects.h"
#include "parms/ParmsControls.h"
#include "parms/ParmsReadouts.h"

namespace ParmsTest {

// English general data and bolts by manual input; no analysis switched on.
inline Parms::ParmsControls EnglishControls() {
    Parms::ParmsControls c;
    c.txtCMRR = "45";
    c.chkCMRRManual = 1;
    c.txtDepthofCover = "400";
    c.txtUnitWeight = "162";
    c.txtActualSpanDiagonals = "60";
    c.txtEntryWidth = "20";
    c.txtStabilityFactor = "1";
    c.txtBoltLengthPrimary = "6";
    c.txtBoltsperRowPrimary = "4";
    c.txtRowSpacingPrimary = "4";
    c.optBoltOptionsPrimary = 1;
    c.optBoltDiameterPrimary = 1;
    c.txtBoltDiameterPrimary = "0.75";
    c.optBoltGradePrimary = 1;
    c.txtBoltGradePrimary = "75";
    c.txtRockLoadHeight = "8";
    c.txtRockFallAngle = "30";
    c.txtRockLoadHeightInter = "8";
    c.txtRockFallAngleEntry = "30";
    c.txtRockFallAngleXcut = "30";
    return c;
}

inline Parms::ReadoutContext English(int16_t gradeBasis = 0) { return {0, gradeBasis, SampleProjects::BuiltInCatalogues()}; }
inline Parms::ReadoutContext Metric(int16_t gradeBasis = 0) { return {1, gradeBasis, SampleProjects::BuiltInCatalogues()}; }

}  // namespace ParmsTest
