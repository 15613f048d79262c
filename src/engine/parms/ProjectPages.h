#pragma once
// The report pages of the project as it stands: the parameters dialog opened on the project
// and its Results pressed, without changing the project. Print, Print Preview, the toolbar's
// print button, delk-report and every window that keeps pages on show take their pages here,
// so that page 0 and page 1 always describe one and the same design.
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

// Why the results and graph windows on show closed when the project changed under them.
std::string ResultsClosedMessage(const ProjectPages& pages);

// The pages become the open document's report pages, as a results run of the parameters
// dialog leaves them: OutBuf 0 and 1, the work copy's four design parts, MaxOutPage and
// InputKind. The project itself is not changed. Only for pages that were Made().
void TakeProjectPages(Document& doc, const ProjectPages& pages);

// Before the cost dialog's results window opens: page 0 and the work copy's four design parts
// from the project as it stands, so that the window's input echo and graphs are the project's,
// whatever an earlier run of another project left there.
void TakeProjectInputs(Document& doc, const ProjectPages& pages);

}  // namespace Parms
