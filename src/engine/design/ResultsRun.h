#pragma once
// The results run of the parameters dialog: the two report pages computed from the dialog's
// uncommitted values, without changing the open project.
#include <cstdint>
#include <string>

#include "project/Catalogues.h"
#include "project/Document.h"
#include "project/ProjectRecord.h"

namespace DELK {

struct ResultsRunOutcome {
    bool ok = false;
    std::string message;  // why the pages could not be written, when ok is false
};

// work holds the dialog's values (its General, Primary, SecEntry and SecInter parts are
// taken; Cost is not). They become doc.WorkParms' four parts and, for the time of the run,
// stand in the place of the same parts of doc.ProjectParms; MaxOutPage := 1, InputKind := 1;
// page 0 is rebuilt (LoadOutBuf0, Mode 0) and page 1 written (CalcSupportDesign); then the
// four parts of doc.ProjectParms are put back, bit for bit, whatever happened in between.
// printModuleHeader is the setting PrintModuleHeader.
ResultsRunOutcome RunResults(Document& doc, const ProjectRecord& work, const Catalogues& catalogues,
                             int16_t printModuleHeader);

}  // namespace DELK
