#pragma once
// Report page 1, the design calculations: intersection span, primary roof bolts, the design
// verdict, and the secondary support in entries and in intersections, with a warning wherever
// the plan falls short.
#include <cstdint>
#include <string>

#include "project/Catalogues.h"
#include "project/Document.h"
#include "project/ProjectRecord.h"

namespace DELK {

// The page text computed from a work copy held in the project's unit system (unitSystem 0
// English, 1 metric; gradeBasis 0 yield grades, 1 ultimate strengths). Every line ends with
// CR LF. A value that cannot be computed (a zero divisor, an overflow) is printed as "--",
// and a check that needs it is neither reported as failed nor as passed.
std::string DesignReportPage(const ProjectRecord& work, int16_t unitSystem, int16_t gradeBasis,
                             const Catalogues& catalogues);

// Replaces OutBuf(1) of the document by the page of its work copy WorkParms; changes nothing
// else. Returns True (-1).
int16_t CalcSupportDesign(Document& doc, const Catalogues& catalogues);

}  // namespace DELK
