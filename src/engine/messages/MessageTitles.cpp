/*
 * Builds a dialog's message titles from its number: a prefix from a fixed table, indexed from 1,
 * in front of three fixed words.
 */
#include "messages/MessageTitles.h"

#include <array>

namespace Utilities {

std::string_view MessageTitlePrefix(int16_t formNo) {
    static constexpr std::array<std::string_view, 13> prefixes{
        "Project Description: ", "Project Parameters: ", "", "", "", "", "Program Options: ",
        "", "", "", "", "", ""};
    // Form 0, negative numbers and 14 upward get the empty prefix, so their titles are the bare
    // words.
    if (formNo < 1 || formNo > static_cast<int16_t>(prefixes.size())) return {};
    return prefixes[static_cast<std::size_t>(formNo - 1)];
}

void SetMessageTitles(MessageTitles& titles, int16_t formNo) {
    const std::string prefix(MessageTitlePrefix(formNo));
    titles.MessageTitle = "Message";
    titles.RangeErrorTitle = prefix + "Range Error";
    titles.InvalidCharTitle = prefix + "Invalid Character";
    titles.ErrorTitle = prefix + "Error";
}

}  // namespace Utilities
