#pragma once
// The parameters dialog's four live read-outs. Each reads the controls' current texts and
// option states and writes result captions (and the warnings box); none touches a record,
// shows a message or fails: an unusable input shows "--" or leaves a caption as it was.
#include <cstdint>

#include "parms/ParmsControls.h"
#include "project/Catalogues.h"

namespace Parms {

// What the read-outs need beside the controls.
struct ReadoutContext {
    int16_t UnitSystem = 0;  // 0 English, 1 metric
    int16_t GradeBasis = 0;  // 0 yield grades, 1 ultimate strengths
    const Catalogues& Catalogs;
};

// Suggested sum of diagonals, suggested minimum bolt length, suggested PSUP and, in an English
// project, the warnings box.
void CalcGeneralSuggestions(ParmsControls& c, const ReadoutContext& ctx);
// Actual PSUP of the primary bolts.
void CalcPrimaryPSUP(ParmsControls& c, const ReadoutContext& ctx);
// Entry rock load and, per ticked system, capacity and stability factor.
void CalcSecSupportEntries(ParmsControls& c, const ReadoutContext& ctx);
// The same for the intersection.
void CalcSecSupportInter(ParmsControls& c, const ReadoutContext& ctx);

// "--" on all twelve result labels of a page.
void ClearEntryOutputs(ParmsControls& c);
void ClearInterOutputs(ParmsControls& c);

// All four, in the order the dialog's opening runs them.
void CalcAllReadouts(ParmsControls& c, const ReadoutContext& ctx);

}  // namespace Parms
