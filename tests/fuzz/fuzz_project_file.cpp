// The project file reader: any bytes open or fail cleanly, and a file that opens saves and
// opens again to the same values.
#include <cstdint>
#include <unistd.h>

#include "FuzzInput.h"
#include "messages/History.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "project/ProjectFile.h"

namespace {

DELK::ProjectFileResult Open(Document& doc, const std::string& path, const Catalogues& catalogues) {
    NullHistory history;
    return DELK::FileOpen(doc, path, DesignDefaults{}, catalogues, 0, 0, history);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Catalogues catalogues = [] {
        Catalogues c;
        DELK::InitCatalogues(c);
        return c;
    }();
    const std::string input = Fuzz::WriteInput("project.qil", data, size);
    const std::string saved = Fuzz::ScratchPath("saved.qil");

    Document first;
    if (Open(first, input, catalogues).ok) {
        // Floats are written with at most 7 significant digits, so what must survive is the
        // file text: the values as written, the header, the title and the re-flowed description.
        const std::string written = DELK::ProjectFileText(first);
        NullHistory history;
        Fuzz::Require(DELK::FileSave(first, saved, history).ok, "an opened project saves");
        Document second;
        Fuzz::Require(Open(second, saved, catalogues).ok, "a saved project opens");
        Fuzz::Require(DELK::ProjectFileText(second) == written, "the values as written survive a save and an open");
        Fuzz::Require(second.ProjTitle == first.ProjTitle, "the title survives a save");
    }
    ::unlink(input.c_str());
    ::unlink(saved.c_str());
    return 0;
}
