/*
 * Builds the update dialog's strings from fixed sentences, the version string from Utilities and
 * the ReleaseDate constant. Dates are handled through std::chrono calendar types, so day counts
 * follow the real calendar. Messages meant for a message box break lines with CRLF, while the
 * label texts use "\n".
 */
#include "desktop/UpdateTexts.h"

#include <chrono>

#include "text/Utilities.h"

namespace UpdateTexts {

namespace {
constexpr const char* CrLf = "\r\n";
constexpr const char* MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Converting to sys_days makes the subtraction in DaysSince count calendar days. From 7 May 2023
// to 1 June 2023, for example, is 25 days.
std::chrono::sys_days Days(const Date& d) {
    return std::chrono::sys_days(std::chrono::year(d.year) / std::chrono::month(static_cast<unsigned>(d.month)) /
                                 std::chrono::day(static_cast<unsigned>(d.day)));
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

std::string FormatDate(const Date& date) {
    // A month outside 1..12 is shown as Jan instead of indexing past the table, while day and year
    // print as given. For example, {2023, 13, 3} gives "03-Jan-2023".
    const int m = date.month >= 1 && date.month <= 12 ? date.month : 1;
    return TwoDigits(date.day) + "-" + MonthNames[m - 1] + "-" + std::to_string(date.year);
}

long DaysSince(const Date& release, const Date& today) {
    return static_cast<long>((Days(today) - Days(release)).count());
}

std::string AgeAndAdvice(long days) {
    // The day count is printed as given, so a negative number from a clock set before the release
    // date appears unchanged.
    return "This version was released " + std::to_string(days) + " days ago. " +
           "Although major updates may not be scheduled, interim updates may be released with bug fixes. " +
           "Check for an updated version by visiting the program web page below or click on 'Check for updates'.  " +
           "\n\n" + ManualUpdateText;
}

std::string VersionInfo() {
    // VersionInfo passes true to GetVersionString, while ServerAndCurrent and the history line
    // pass false. The current version can therefore read differently here than in those two texts.
    return "Current Program Version: " + Utilities::GetVersionString(true) + "\n" +
           "Current Revision Date: " + FormatDate(ReleaseDate);
}

std::string Caption(std::string_view programName) { return "Program Updates for " + std::string(programName); }

std::string ServerAndCurrent(std::string_view server) {
    return "Server Version: " + std::string(server) + " / Current Version: " + Utilities::GetVersionString(false);
}

std::string StartUpHistoryLine(std::string_view server) {
    return "Server/Current: " + std::string(server) + "/" + Utilities::GetVersionString(false);
}

std::string StartUpOffer() {
    // The leading std::string is needed because the next operand, CrLf, is a plain char pointer,
    // and adding two pointers would not compile.
    return std::string("A new DELK version is available. ") + CrLf + CrLf +
           "Note that in order to install it you may need administrator privileges: the desktop's software "
           "installer may ask for your password. " +
           CrLf + CrLf + "Proceed with Download and Install?";
}

std::string DownloadCompleted(std::string_view path) { return "Download completed. Program at: " + std::string(path); }

std::string UpdateFileNotFound(std::string_view path) { return "Update file: " + std::string(path) + " not found"; }

std::string UpdateFileNotDownloaded(std::string_view what, std::string_view reason) {
    return "Update file: " + std::string(what) + " not downloaded: " + std::string(reason);
}

std::string ClosingToInstall() {
    return "DELK will now close to install the new update. The desktop's software installer may ask for your "
           "password to install the new version. ";
}

std::string ChecksumRefused(std::string_view path) {
    return "The update file " + std::string(path) +
           " does not match the checksum published with the new version. It was deleted and will not be installed.";
}

}  // namespace UpdateTexts
