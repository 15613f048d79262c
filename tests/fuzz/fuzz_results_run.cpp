// The results run on whatever a project file holds: the parameters dialog's opening, its
// checks and, where they pass, both report pages, as delk-report runs them.
#include <cstdint>
#include <unistd.h>

#include "FuzzInput.h"
#include "design/ResultsRun.h"
#include "messages/History.h"
#include "parms/ParmsCommands.h"
#include "parms/ParmsLoad.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "project/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Catalogues builtIn = [] {
        Catalogues c;
        DELK::InitCatalogues(c);
        return c;
    }();
    Catalogues catalogues = builtIn;
    const std::string input = Fuzz::WriteInput("results.qil", data, size);
    NullHistory history;
    Document doc;
    if (DELK::FileOpen(doc, input, DesignDefaults{}, catalogues, 0, 0, history).ok) {
        Document recorded = doc;
        DELK::RunResults(recorded, recorded.ProjectParms, catalogues, 1);
        Parms::ParmsOpening dialog = Parms::OpenParms(doc, catalogues, history);
        Parms::PressResults(dialog.Controls, doc, catalogues, 0);
    }
    ::unlink(input.c_str());
    return 0;
}
