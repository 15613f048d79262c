/*
 * Runs the parameters dialog's OK and Results commands on a ParmsControls struct, each starting
 * with CheckParms and stopping at any failure.
 */
#include "parms/ParmsCommands.h"

#include "design/ResultsRun.h"
#include "parms/ParmsStore.h"

namespace Parms {

std::vector<ParmsFailure> PressOK(ParmsControls& c, int16_t unitSystem) {
    std::vector<ParmsFailure> failures = CheckParms(c, unitSystem);
    if (failures.empty()) c.OKPressed = true;
    return failures;
}

ResultsOutcome PressResults(ParmsControls& c, Document& doc, const Catalogues& cat, int16_t printModuleHeader) {
    ResultsOutcome outcome;
    outcome.Failures = CheckParms(c, doc.UnitSystem);
    if (!outcome.Failures.empty()) return outcome;
    SaveWorkParms(c, doc, cat);
    // The work record is copied before the run, so RunResults works from a snapshot of
    // doc.WorkParms.
    const ProjectRecord work = doc.WorkParms;
    const DELK::ResultsRunOutcome run = DELK::RunResults(doc, work, cat, printModuleHeader);
    outcome.PagesWritten = run.ok;
    outcome.Message = run.message;
    return outcome;
}

}  // namespace Parms
