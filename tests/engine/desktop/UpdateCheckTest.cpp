// The update check's rules without a network: the version file, the comparison, the
// installer's name and place, the checksum decision and the judgement of a transfer.
#include <gtest/gtest.h>

#include "desktop/UpdateCheck.h"
#include "desktop/UpdateTexts.h"

using namespace UpdateCheck;

namespace {
// A well-formed checksum of 64 lowercase hex digits, shared by the version-file, assessment and
// comparison cases.
const std::string Sum = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
}

// One version-file case: name labels the test instance, content is the raw file text, and version
// and checksum are the expected fields.
struct VersionFileCase {
    const char* name;
    std::string content;
    std::string version;
    std::string checksum;
};

// Makes gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const VersionFileCase& c, std::ostream* os) { *os << c.name; }

class VersionFileTest : public ::testing::TestWithParam<VersionFileCase> {};

// ReadVersionFile reads only the file's first line, split on commas, into versionText and
// checksum.
TEST_P(VersionFileTest, Reads) {
    const VersionFile file = ReadVersionFile(GetParam().content);
    EXPECT_EQ(file.versionText, GetParam().version);
    EXPECT_EQ(file.checksum, GetParam().checksum);
}

// The cases show a first line ending in LF, CR LF or nothing, a leading byte order mark skipped,
// and quotes and blanks stripped. An upper-case checksum is lowercased and a third field is
// ignored. A leading empty line gives an empty version, because the second line is never read. The
// lambda names each instance after its case, so names must stay letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Contents, VersionFileTest,
    ::testing::Values(VersionFileCase{"VersionOnlyLf", "1035\n", "1035", ""},
                      VersionFileCase{"VersionOnlyCrLf", "1035\r\n", "1035", ""},
                      VersionFileCase{"NoLineEnd", "1035", "1035", ""},
                      VersionFileCase{"WithChecksum", "1035," + Sum + "\r\nnotes\r\n", "1035", Sum},
                      VersionFileCase{"UpperCaseChecksum", "1035,9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08\n",
                                      "1035", Sum},
                      VersionFileCase{"QuotedFields", "\"1035\",\"" + Sum + "\"\n", "1035", Sum},
                      VersionFileCase{"BlanksAroundFields", " 1035 , " + Sum + " \n", "1035", Sum},
                      VersionFileCase{"ThirdFieldIgnored", "1035," + Sum + ",2024-01-01\n", "1035", Sum},
                      VersionFileCase{"ByteOrderMark", "\xEF\xBB\xBF" "1035\n", "1035", ""},
                      VersionFileCase{"Empty", "", "", ""},
                      VersionFileCase{"EmptyFirstField", ",abc\n", "", "abc"},
                      VersionFileCase{"SecondLineNotRead", "\n1035\n", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// One comparison: the server's version text, the running version and the expected verdict.
struct CompareCase {
    const char* server;
    const char* current;
    Verdict verdict;
};

// Versions compare as numbers, so "999" is not newer than "1034" even though it sorts after it as
// text. Leading zeros count for nothing: "01035" is newer and "001034" is not. Nine digits
// ("999999999") are accepted; ten or more are Invalid, as is any sign, dot, blank, letter or empty
// text.
TEST(UpdateCompare, NumbersNotTexts) {
    const CompareCase cases[] = {
        {"1034", "1034", Verdict::NotNewer},  {"1035", "1034", Verdict::Newer},
        {"1033", "1034", Verdict::NotNewer},  {"999", "1034", Verdict::NotNewer},
        {"10340", "1034", Verdict::Newer},    {"01035", "1034", Verdict::Newer},
        {"001034", "1034", Verdict::NotNewer}, {"2000", "1034", Verdict::Newer},
        {"999999999", "1034", Verdict::Newer},
        // Not a version of this program: more digits than any could have.
        {"1000000000", "1034", Verdict::Invalid}, {"99999999999999999999999", "1034", Verdict::Invalid},
        {"", "1034", Verdict::Invalid},       {"1.0.35", "1034", Verdict::Invalid},
        {"<!DOCTYPE html>", "1034", Verdict::Invalid}, {"1035a", "1034", Verdict::Invalid},
        {"-1035", "1034", Verdict::Invalid},  {"10 35", "1034", Verdict::Invalid},
    };
    for (const auto& c : cases) EXPECT_EQ(CompareVersions(c.server, c.current), c.verdict) << c.server;
    // Five thousand digits must give Invalid, not an overflowed number that happens to compare.
    EXPECT_EQ(CompareVersions(std::string(5000, '9'), "1034"), Verdict::Invalid);
}

// Assess says Newer only with a checksum of exactly 64 hex digits. 63 digits, or a "g" in place of
// the last digit, gives Invalid.
TEST(UpdateCompare, ANewerVersionNeedsAChecksum) {
    EXPECT_EQ(Assess({"1035", Sum}, "1034"), Verdict::Newer);
    EXPECT_EQ(Assess({"1035", ""}, "1034"), Verdict::Invalid);
    EXPECT_EQ(Assess({"1035", Sum.substr(1)}, "1034"), Verdict::Invalid);
    EXPECT_EQ(Assess({"1035", Sum.substr(0, 63) + "g"}, "1034"), Verdict::Invalid);
    // Nothing is downloaded when the version is not newer, so no checksum is needed.
    EXPECT_EQ(Assess({"1034", ""}, "1034"), Verdict::NotNewer);
    // A version that is not a number stays Invalid even with a good checksum.
    EXPECT_EQ(Assess({"<html>", Sum}, "1034"), Verdict::Invalid);
}

// SetupFileName joins the name, the version and ".deb". InstallerPath adds a slash only when the
// folder lacks one and keeps blanks in it.
TEST(UpdateInstaller, NameAndPlace) {
    EXPECT_EQ(SetupFileName("DELK", "1035"), "DELK1035.deb");
    EXPECT_EQ(InstallerPath("/home/ann/.cache/brindlecap/Downloads/", "DELK1035.deb"),
              "/home/ann/.cache/brindlecap/Downloads/DELK1035.deb");
    EXPECT_EQ(InstallerPath("/home/ann/my cache/Downloads", "DELK1035.deb"), "/home/ann/my cache/Downloads/DELK1035.deb");
}

// CheckChecksum compares case-insensitively. A first argument that is not a 64-digit checksum
// gives Missing before any comparison, so "abc" against "abc" is still Missing. An empty second
// argument gives Differs.
TEST(UpdateInstaller, ChecksumDecision) {
    std::string upper = Sum;
    // The cast to unsigned char keeps toupper defined for bytes above 127.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(CheckChecksum(Sum, Sum), ChecksumVerdict::Matches);
    EXPECT_EQ(CheckChecksum(upper, Sum), ChecksumVerdict::Matches);
    EXPECT_EQ(CheckChecksum(Sum, std::string(64, '0')), ChecksumVerdict::Differs);
    EXPECT_EQ(CheckChecksum(Sum, ""), ChecksumVerdict::Differs);
    EXPECT_EQ(CheckChecksum("", Sum), ChecksumVerdict::Missing);
    EXPECT_EQ(CheckChecksum("abc", "abc"), ChecksumVerdict::Missing);
}

// A named transfer outcome and whether it counts as a success. The case names show the field
// order: network error flag, timeout flag, error text, status, announced length, bytes received,
// and a final flag set for a full disk.
struct TransferCase {
    const char* name;
    Transfer transfer;
    bool ok;
};

TEST(UpdateTransfer, OnlyAWholeBodyWithStatus200Succeeds) {
    const TransferCase cases[] = {
        {"whole", {false, false, "", 200, 10, 10, false}, true},
        {"no length announced", {false, false, "", 200, -1, 7, false}, true},
        {"empty body", {false, false, "", 200, 0, 0, false}, true},
        {"cut off", {false, false, "", 200, 10, 5, false}, false},
        {"longer than announced", {false, false, "", 200, 10, 12, false}, false},
        {"not found", {false, false, "", 404, 9, 9, false}, false},
        {"server error", {false, false, "", 500, -1, 0, false}, false},
        {"no status", {false, false, "", 0, -1, 0, false}, false},
        {"network error", {true, false, "Connection refused", 0, -1, 0, false}, false},
        {"network error after status", {true, false, "closed", 200, 10, 10, false}, false},
        {"timed out", {true, true, "", 200, 10, 3, false}, false},
        {"disk full", {false, false, "", 200, 10, 10, true}, false},
    };
    // An empty failure text means success. That needs status 200, no network error, no full disk,
    // and a received count equal to the announced length, unless -1 says none was announced.
    for (const auto& c : cases) EXPECT_EQ(TransferFailure(c.transfer).empty(), c.ok) << c.name;
    // Failure texts carry the numbers: 5 of 10 bytes for the short body, and the status for a 404.
    EXPECT_EQ(TransferFailure(cases[3].transfer), "received 5 of 10 bytes");
    EXPECT_EQ(TransferFailure(cases[5].transfer), "the server answered with status 404");
}

// The body is cut off before it passes the transfer's limit or the length the server
// announced; a length announced above the limit ends it at once.
TEST(UpdateTransfer, LimitsCutTheBodyOff) {
    // A limit or announced length of -1 means none. With limit 100: 101 bytes announced is over at
    // once with nothing received, and 51 bytes against an announced 50 is over though below the
    // limit. With no limit and no length, 2^40 bytes pass.
    const struct {
        const char* name;
        int64_t limit;
        int64_t declared;
        int64_t received;
        bool over;
    } cases[] = {
        {"within the limit", 100, -1, 100, false},
        {"past the limit, no length", 100, -1, 101, true},
        {"announced above the limit", 100, 101, 0, true},
        {"past the announced length", 100, 50, 51, true},
        {"the announced length", 100, 50, 50, false},
        {"no limit, no length", -1, -1, 1LL << 40, false},
        {"no limit, past the length", -1, 10, 11, true},
    };
    for (const auto& c : cases) {
        // A default Transfer gets only its limit set, since OverLimit reads the limit from it.
        Transfer t;
        t.limit = c.limit;
        EXPECT_EQ(OverLimit(t, c.declared, c.received), c.over) << c.name;
    }
    Transfer cut;
    cut.limit = 8192;
    cut.overLimit = true;
    // The over-limit message must win although the network error and timeout flags are also set.
    cut.networkError = cut.timedOut = true;  // what the network layer reports for the abort
    cut.httpStatus = 200;
    // The message depends on the announced length. With none it is "more than 8192 bytes". With
    // 200000, above the limit, it is "larger than 8192 bytes". With 50, below the limit, the
    // announced length is named.
    EXPECT_EQ(TransferFailure(cut), "the server sent more than 8192 bytes");
    cut.declaredLength = 200000;
    EXPECT_EQ(TransferFailure(cut), "the file is larger than 8192 bytes");
    cut.declaredLength = 50;
    EXPECT_EQ(TransferFailure(cut), "the server sent more than the 50 bytes it announced");
    // Cancellation outranks the over-limit message.
    Transfer cancelled = cut;
    cancelled.cancelled = true;
    EXPECT_EQ(TransferFailure(cancelled), "the transfer was cancelled");
    // A refused address gives its own message, even on an otherwise default Transfer.
    Transfer refused;
    refused.addressRefused = true;
    EXPECT_EQ(TransferFailure(refused), "the address is not an https address of the update location");
}

TEST(UpdateLocation, HttpsOrThisComputerOnly) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.org/delk/", true},
        {"HTTPS://Example.org:8443/delk/", true},
        {"https://user@example.org/delk/", true},
        {"http://127.0.0.1:8080/updates/", true},
        {"http://localhost/updates/", true},
        {"http://[::1]:8080/updates/", true},
        {"http://example.org/delk/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://localhost@example.org/", false},
        {"http://[::ffff:127.0.0.1]:80/", false},
        {"ftp://example.org/delk/", false},
        {"file:///tmp/delk_version.txt", false},
        {"https:///delk/", false},
        {"https://exa mple.org/", false},
        {"https://example.org/\r\nHost: x", false},
        {"https://example.org:80a/", false},
        {"example.org/delk/", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(AddressAllowed(c.url), c.allowed) << c.url;
}

TEST(UpdateLocation, RedirectsStayWithTheLocation) {
    const struct {
        const char* from;
        const char* to;
        bool followed;
    } cases[] = {
        {"https://example.org/delk/DELK1035.deb", "https://example.org/mirror/DELK1035.deb", true},
        {"https://example.org/delk/a", "https://EXAMPLE.org:443/b", true},
        {"https://example.org/delk/a", "https://cdn.example.org/a", false},
        {"https://example.org/delk/a", "https://example.org:8443/a", false},
        {"https://example.org/delk/a", "http://example.org/a", false},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8081/a", false},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8080/b", true},
        {"http://127.0.0.1:8080/a", "http://localhost:8080/a", false},
        {"https://example.org/a", "not an address", false},
    };
    for (const auto& c : cases) EXPECT_EQ(RedirectAllowed(c.from, c.to), c.followed) << c.from << " -> " << c.to;
}

TEST(UpdateTexts, DialogTexts) {
    using namespace UpdateTexts;
    // FormatDate gives day-month-year with the month abbreviated. ReleaseDate prints as
    // 07-May-2023.
    EXPECT_EQ(FormatDate(ReleaseDate), "07-May-2023");
    EXPECT_EQ(FormatDate({2024, 12, 25}), "25-Dec-2024");
    EXPECT_EQ(DaysSince(ReleaseDate, {2023, 5, 7}), 0);
    EXPECT_EQ(DaysSince(ReleaseDate, {2023, 5, 8}), 1);
    // DaysSince counts calendar days, so the year to 7 May 2024 is 366 because it spans 29
    // February.
    EXPECT_EQ(DaysSince(ReleaseDate, {2024, 5, 7}), 366);  // across 29 February 2024
    EXPECT_EQ(Caption("DELK"), "Program Updates for DELK");
    // The version appears dotted, 1.0.34, in the dialog and as the plain number 1034 in the
    // comparisons.
    EXPECT_EQ(VersionInfo(), "Current Program Version: 1.0.34\nCurrent Revision Date: 07-May-2023");
    EXPECT_EQ(ServerAndCurrent("1035"), "Server Version: 1035 / Current Version: 1034");
    EXPECT_EQ(StartUpHistoryLine("999"), "Server/Current: 999/1034");
    EXPECT_EQ(AgeAndAdvice(12),
              "This version was released 12 days ago. Although major updates may not be scheduled, interim updates "
              "may be released with bug fixes. Check for an updated version by visiting the program web page below "
              "or click on 'Check for updates'.  \n\nYou may manually update the program by downloading and "
              "installing the new package.");
    EXPECT_EQ(StartUpOffer(),
              "A new DELK version is available. \r\n\r\nNote that in order to install it you may need "
              "administrator privileges: the desktop's software installer may ask for your password. \r\n\r\n"
              "Proceed with Download and Install?");
    // Each of these texts is checked below for words that must not appear in them.
    EXPECT_EQ(ClosingToInstall(), "DELK will now close to install the new update. The desktop's software installer "
                                  "may ask for your password to install the new version. ");
    // Words of this program on this system only.
    for (const std::string& text : {AgeAndAdvice(1), StartUpOffer(), ClosingToInstall()})
        for (const char* foreign : {"Windows", "setup file", "priviledge"})
            EXPECT_EQ(text.find(foreign), std::string::npos) << foreign;
}
