/*
 * Holds the eight reference documents in one static table, and joins a document's file name to the
 * folder that its shipped flag selects.
 */
#include "help/ReferenceDocuments.h"

namespace HelpModule {

const std::array<ReferenceDocument, RefDocCount>& ReferenceDocuments() {
    // A function-local static, so the reference returned stays valid for the program's whole run.
    static constexpr std::array<ReferenceDocument, RefDocCount> Docs{{
        {MethodFileName, "Ostravine", true},
        {"RoofBoltingPractice.pdf", "Roof Bolting in Coal Mine Entries", false},
        {"RoofScreening.pdf", "Roof Screening for Underground Coal Mines", false},
        {"IntersectionSupport.pdf", "Support of Intersections", false},
        {"CableBoltsAndTrusses.pdf", "Cable Bolts and Roof Trusses", false},
        {"StandingSupports.pdf", "Standing Supports", false},
        {"RoofRating.pdf", "The Coal Mine Roof Rating", false},
        {ManualFileName, "Brindlecap", true},
    }};
    return Docs;
}

std::string ReferenceDocumentPath(int index, const std::string& appFolder, const std::string& dataFolder) {
    if (index < 0 || index >= RefDocCount) return {};
    const ReferenceDocument& doc = ReferenceDocuments()[index];
    // Plain concatenation, so both folders must end with "/". Index 2 with the data folder "docs/"
    // gives "docs/RoofScreening.pdf", and index 0 gives the app folder plus "DELK-Method.pdf".
    return (doc.shipped ? appFolder : dataFolder) + doc.file;
}

std::string ResourceNotAvailableMessage(const std::string& path) {
    return "Resource file (" + path + ") not available";
}

std::string NotOpenedNote(std::string_view path) { return "Not opened: " + std::string(path); }

std::string ManualNotAvailableMessage() {
    return std::string("Help file (") + ManualFileName + ") not available";
}

}  // namespace HelpModule
