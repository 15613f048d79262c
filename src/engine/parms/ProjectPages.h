#pragma once
// The report pages of the project as it stands: the parameters dialog opened on the project
// and its Results pressed, without changing the project. Print and the toolbar's print button
// (once the project has had a run), delk-report and the cost dialog's results window take
// their pages here, so that page 0 and page 1 always describe one and the same design.
#include <cstdint>
#include <string>
#include <vector>

#include "parms/ParmsValidation.h"
#include "project/Catalogues.h"
#include "project/Document.h"
#include "project/ProjectRecord.h"

namespace Parms {

struct ProjectPages {
    std::vector<std::string> LoadMessages;  // what opening the dialog on the project told
    std::vector<ParmsFailure> Refusals;     // the checks its values fail: page 1 cannot be made
    std::string RunFailure;                 // why the pages could not be written, else empty
    std::string InputEcho;                  // page 0
    std::string Design;                     // page 1, the design calculations, when Made()
    ProjectRecord Work;                     // the values the pages were made from (the graphs read them)
    bool Made() const { return Refusals.empty() && RunFailure.empty(); }
};

// The pages of doc's project. The document is taken by value: callers that keep theirs pass a
// copy, delk-report hands its own over. Page 0 is made even when page 1 cannot be.
ProjectPages MakeProjectPages(Document doc, Catalogues cat, int16_t printModuleHeader);

// Why page 1 is left out of a print: its checks' messages, one a line.
std::string DesignNotMadeMessage(const ProjectPages& pages);

// Before the cost dialog's results window opens: page 0 and the work copy's four design parts
// from the project as it stands, so that the window's input echo and graphs are the project's,
// whatever an earlier run of another project left there.
void TakeProjectInputs(Document& doc, const ProjectPages& pages);

// What File, Print and the toolbar's print button print: page 0 rebuilt from the project (it
// becomes OutBuf 0, the description re-flowed in place) and, once the project has had a
// results run (page 1 is not empty), page 1 beside it, made afresh from the project as it
// stands, so that a printout never pairs these inputs with another run's results. When the
// project's values fail their checks page 1 is left out and LeftOut says why.
struct PrintedReport {
    std::vector<std::string> Pages;
    std::string LeftOut;
};
PrintedReport ReportToPrint(Document& doc, const Catalogues& cat, int16_t printModuleHeader);

}  // namespace Parms
