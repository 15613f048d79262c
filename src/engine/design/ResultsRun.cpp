#include "design/ResultsRun.h"

#include <exception>
#include <utility>

#include "design/DesignReport.h"
#include "design/InputEcho.h"

namespace DELK {
namespace {

// The four parts of a record that a results run puts in the place of the project's own.
struct InputParts {
    GeneralParms General;
    PrimaryParms Primary;
    SecEntryParms SecEntry;
    SecInterParms SecInter;

    static InputParts Of(const ProjectRecord& r) { return {r.General, r.Primary, r.SecEntry, r.SecInter}; }
    void MoveInto(ProjectRecord& r)
    {
        r.General = std::move(General);
        r.Primary = std::move(Primary);
        r.SecEntry = std::move(SecEntry);
        r.SecInter = std::move(SecInter);
    }
};

// Puts the project's saved parts back when the run leaves, by any path.
class RestoreProject {
public:
    RestoreProject(ProjectRecord& project, InputParts saved) : project_(project), saved_(std::move(saved)) {}
    RestoreProject(const RestoreProject&) = delete;
    RestoreProject& operator=(const RestoreProject&) = delete;
    ~RestoreProject() { saved_.MoveInto(project_); }

private:
    ProjectRecord& project_;
    InputParts saved_;
};

}  // namespace

ResultsRunOutcome RunResults(Document& doc, const ProjectRecord& work, const Catalogues& catalogues,
                             int16_t printModuleHeader)
{
    try {
        InputParts::Of(work).MoveInto(doc.WorkParms);
        RestoreProject restore(doc.ProjectParms, InputParts::Of(doc.ProjectParms));
        InputParts::Of(doc.WorkParms).MoveInto(doc.ProjectParms);
        doc.MaxOutPage = 1;
        doc.InputKind = InputKindParameters;
        LoadOutBuf0(doc, catalogues, printModuleHeader, 0, 0, 0);
        CalcSupportDesign(doc, catalogues);
        return {true, {}};
    } catch (const std::exception& e) {
        return {false, std::string("The report pages could not be written: ") + e.what()};
    }
}

}  // namespace DELK
