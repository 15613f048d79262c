/*
 * Builds the fixed texts of the Help menu's About and disclaimer boxes as plain strings with CR LF
 * line ends.
 */
#include "help/ProgramTexts.h"

#include <algorithm>
#include <cctype>

namespace HelpModule {

namespace {
constexpr std::string_view CrLf = "\r\n";
}

std::string AboutTitle(std::string_view programName) {
    return "About the " + std::string(programName) + " Program";
}

std::string AboutText(std::string_view programName, std::string_view dottedVersion, std::string_view revisionDate) {
    const std::string line = std::string(CrLf);
    // An empty line is CR LF followed by a lone LF. So AboutText("P", "V", d) begins with "P", CR
    // LF LF, "Version: V", CR LF LF, and the text ends after its last credit line with a single CR
    // LF.
    const std::string emptyLine = line + "\n";
    // The credit block: two entries, each a heading and lines indented by three blanks.
    return std::string(programName) + emptyLine +                               //
           "Version: " + std::string(dottedVersion) + emptyLine +               //
           "Revision Date: " + std::string(revisionDate) + emptyLine +          //
           "Program and help pages written by:" + line +                        //
           "   The Brindlecap contributors" + line +                            //
           "   Brindlecap project" + emptyLine +                                //
           "Questions, faults and suggestions:" + line +                        //
           "   Brindlecap project, issue tracker" + line;
}

std::string DisclaimerText() {
    // The heading is followed by two CR LF pairs. The paragraph is one line whose pieces are
    // joined by the trailing blank each keeps, and it ends with a blank and two CR LF pairs.
    std::string text = "Disclaimer of Liability Clause";
    text += CrLf;
    text += CrLf;
    text += "This software is provided 'AS IS' without warranty ";
    text += "of any kind including express or implied warranties of merchantability ";
    text += "or fitness for a particular purpose. By acceptance and use of this ";
    text += "software, which is conveyed to the user without consideration by the authors, the ";
    text += "user expressly waives any and all claims for damage and/or suits for personal ";
    text += "injury or property damage resulting from any direct, indirect, incidental, special ";
    text += "or consequential damages, or damages for loss of profits, revenue, data or ";
    text += "property use, incurred by the user or any third party, whether in an action in contract ";
    text += "or tort, arising from access to, or use of, this software in whole or in part. ";
    text += CrLf;
    text += CrLf;
    return text;
}

std::string DisclaimerCaption(std::string_view executableName) {
    std::string upper(executableName);
    // Capitals are made byte by byte with std::toupper, so "delk.exe" gives "Disclaimer for
    // DELK.EXE"; in the default C locale only ASCII letters change.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "Disclaimer for " + upper;
}

}  // namespace HelpModule
