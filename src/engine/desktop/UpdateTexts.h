#pragma once
// The update dialog's texts: the age of the running version, its number and release date, the
// caption, and the messages of the check, the download and the installation.
#include <string>
#include <string_view>

namespace UpdateTexts {

struct Date {
    int year;
    int month;  // 1..12
    int day;
};

// The release date of the running version.
inline constexpr Date ReleaseDate{2023, 5, 7};

// "dd-mmm-yyyy" with English month names: 07-May-2023.
std::string FormatDate(const Date& date);
// Whole days from the release date to Today (negative before it).
long DaysSince(const Date& release, const Date& today);

// lblUpdate: the age in days and the advice, with ManualUpdateText after two line breaks.
std::string AgeAndAdvice(long days);
// lblInfo: version and release date on two lines.
std::string VersionInfo();
// The caption: "Program Updates for " & the program's short name in capitals.
std::string Caption(std::string_view programName);
// lblLastVer after a successful read: "Server Version: 1035 / Current Version: 1034".
std::string ServerAndCurrent(std::string_view server);
// The history line of the start-up check.
std::string StartUpHistoryLine(std::string_view server);

inline constexpr const char* ManualUpdateText =
    "You may manually update the program by downloading and installing the new package.";
inline constexpr const char* VersionAvailable = "Version Available: ";
inline constexpr const char* ConnectionFailed = "Internet Connection Failed";
inline constexpr const char* NoUpdateLocation = "This build has no update location";
inline constexpr const char* InvalidVersion = "Invalid information for new version. Check with developer.";
inline constexpr const char* UpToDate = "Program is up to date";
inline constexpr const char* DownloadQuestion = "A new version is available. Download?";
inline constexpr const char* DownloadFailed = "Download failed";
inline constexpr const char* TransferCancelled = "Cancelled";

// The start-up offer, shown with Yes, No and Cancel.
std::string StartUpOffer();
std::string DownloadCompleted(std::string_view path);
std::string UpdateFileNotFound(std::string_view path);
// A transfer of the start-up update that failed, with the reason the network layer gave
// ("the server sent more than 8192 bytes"): "Update file: " & what & " not downloaded: " & reason.
std::string UpdateFileNotDownloaded(std::string_view what, std::string_view reason);
std::string ClosingToInstall();
// A package whose checksum differs from the version file's (or that has none to compare).
std::string ChecksumRefused(std::string_view path);

}  // namespace UpdateTexts
