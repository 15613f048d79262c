#pragma once
// Fixed texts of the Help menu's boxes: the About box and the liability disclaimer.
#include <string>
#include <string_view>

namespace HelpModule {

// The About box's title: "About the DELK Program".
std::string AboutTitle(std::string_view programName);

// The About box's text: the program name, "Version: " with the dotted version, "Revision Date: "
// with the date as the caller formats it, then the credit block; CR LF ends a line and an
// extra LF makes an empty one.
std::string AboutText(std::string_view programName, std::string_view dottedVersion, std::string_view revisionDate);

// The revision date of this release, for the About box: 7 May 2023.
struct RevisionDate {
    int year;
    int month;
    int day;
};
inline constexpr RevisionDate ProgramRevisionDate{2023, 5, 7};

// The disclaimer: its heading, then one paragraph that the window wraps itself.
std::string DisclaimerText();

// The disclaimer window's caption: its tag, " for " and the executable's name in capitals.
std::string DisclaimerCaption(std::string_view executableName);

}  // namespace HelpModule
