/*
 * Maps the context numbers that F1 sends to help pages through one fixed table of 29 topics,
 * searched front to back. A topic's anchor is added after "#" when it is not empty.
 */
#include "help/HelpContexts.h"

#include <algorithm>
#include <array>

namespace HelpModule {

namespace {

// Kept in ascending order of context. Several numbers may share a page: 1510 and 1600 both show
// print-preview.html.
constexpr std::array<HelpTopic, 29> Topics{{
    {1000, "file-menu.html", ""},
    {1100, "file-menu.html", "new"},
    {1200, "file-menu.html", "open"},
    {1300, "file-menu.html", "save"},
    {1400, "file-menu.html", "saveas"},
    {1500, "printing.html", "setup"},
    {1510, "print-preview.html", ""},
    {1550, "printing.html", ""},
    {1600, "print-preview.html", ""},
    {1700, "source-viewer.html", ""},
    {1800, "file-menu.html", "exit"},
    {2000, "project-description.html", ""},
    {2200, "project-parameters.html", ""},
    {2300, "roof-bolting-cost.html", ""},
    {3510, "graph-options.html", ""},
    {3600, "results.html", ""},
    {4000, "history-window.html", ""},
    {4100, "settings.html", ""},
    {4200, "options.html", ""},
    {4300, "unit-conversions.html", ""},
    {4400, "file-conversion.html", ""},
    {4500, "unit-conversions.html", ""},
    {4600, "file-conversion.html", ""},
    {5000, "index.html", ""},
    {5001, "getting-help.html", ""},
    {5010, "about.html", ""},
    {5020, "disclaimer.html", ""},
    {5030, "program-updates.html", ""},
    {5040, "reference-documents.html", ""},
}};

}  // namespace

std::span<const HelpTopic> HelpContextTable() { return Topics; }

std::string HelpPageForContext(int context) {
    const auto found = std::find_if(Topics.begin(), Topics.end(), [context](const HelpTopic& t) { return t.context == context; });
    if (found == Topics.end()) return {};
    std::string page = found->page;
    // The anchor is tested by its first character, so every entry needs a string there, with ""
    // for none. 1300 gives "file-menu.html#save", and 1700 gives just "source-viewer.html".
    if (*found->anchor) page += std::string("#") + found->anchor;
    return page;
}

}  // namespace HelpModule
