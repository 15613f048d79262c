/*
 * Builds a project's report pages by opening the parameters dialog on a copy of the document, with
 * a history that records nothing, and pressing its Results. Page 0, page 1 and the values they
 * came from then go to printing and to the cost results window. When the checks refuse, page 0 is
 * rebuilt straight from the project instead.
 */
#include "parms/ProjectPages.h"

#include <utility>

#include "design/InputEcho.h"
#include "messages/History.h"
#include "parms/ParmsCommands.h"
#include "parms/ParmsLoad.h"

namespace Parms {
namespace {

void CopyDesignParts(const ProjectRecord& from, ProjectRecord& to) {
    to.General = from.General;
    to.Primary = from.Primary;
    to.SecEntry = from.SecEntry;
    to.SecInter = from.SecInter;
}

}  // namespace

ProjectPages MakeProjectPages(Document doc, Catalogues cat, int16_t printModuleHeader) {
    ProjectPages pages;
    NullHistory quiet;
    ParmsOpening dialog = OpenParms(doc, cat, quiet);
    pages.LoadMessages = std::move(dialog.Messages);
    ResultsOutcome results = PressResults(dialog.Controls, doc, cat, printModuleHeader);
    pages.Refusals = std::move(results.Failures);
    // When Results wrote no pages but no check refused, its message becomes RunFailure, so Made()
    // is false for that reason too.
    if (pages.Refusals.empty() && !results.PagesWritten) pages.RunFailure = results.Message;
    if (pages.Made()) {
        pages.InputEcho = std::move(doc.OutBuf[0]);
        pages.Design = std::move(doc.OutBuf[1]);
        pages.Work = std::move(doc.WorkParms);
        return pages;
    }
    // Without page 1, page 0 is rebuilt from the document's own values and Work takes the project
    // record, so the echo and graphs still describe the project. Design stays empty.
    DELK::LoadOutBuf0(doc, cat, printModuleHeader, 0);
    pages.InputEcho = std::move(doc.OutBuf[0]);
    pages.Work = std::move(doc.ProjectParms);
    return pages;
}

namespace {

std::string WithReasons(std::string message, const ProjectPages& pages) {
    for (const ParmsFailure& refusal : pages.Refusals) message += "\r\n" + refusal.Message;
    if (!pages.RunFailure.empty()) message += "\r\n" + pages.RunFailure;
    return message;
}

}  // namespace

std::string DesignNotMadeMessage(const ProjectPages& pages) {
    return WithReasons("Page 1, the design calculations, is left out: the project's values fail their checks.", pages);
}

void TakeProjectInputs(Document& doc, const ProjectPages& pages) {
    doc.OutBuf[0] = pages.InputEcho;
    CopyDesignParts(pages.Work, doc.WorkParms);
}

PrintedReport ReportToPrint(Document& doc, const Catalogues& cat, int16_t printModuleHeader) {
    DELK::LoadOutBuf0(doc, cat, printModuleHeader, 0);
    if (doc.OutBuf[1].empty()) return {{doc.OutBuf[0]}, {}};  // no run: the input echo alone
    // This works on a copy of doc. Its page 0 then replaces the one just loaded, so both printed
    // pages come from one run.
    ProjectPages pages = MakeProjectPages(doc, cat, printModuleHeader);
    doc.OutBuf[0] = pages.InputEcho;
    if (!pages.Made()) return {{pages.InputEcho}, DesignNotMadeMessage(pages)};
    return {{std::move(pages.InputEcho), std::move(pages.Design)}, {}};
}

}  // namespace Parms
