#pragma once
// The rules of the update check that need no network: reading the version file, comparing its
// version with the running one, naming the installer package, judging a finished transfer and
// deciding whether a downloaded package may be handed over.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace UpdateCheck {

// The file the download location publishes; its first line holds the newest version and the
// SHA-256 of that version's package: 1035,<64 hexadecimal digits>
inline constexpr const char* VersionFileName = "delk_version.txt";
// The installer on this platform is a Debian package.
inline constexpr const char* PackageSuffix = ".deb";

// The most a transfer writes: the version file's first line is all that counts, and the
// package of this program is a few megabytes.
inline constexpr std::int64_t MaxVersionFileBytes = 8 * 1024;
inline constexpr std::int64_t MaxPackageBytes = 256 * 1024 * 1024;

// Whether the program fetches from this address: https only, or plain http to this computer
// itself (127.0.0.1, ::1, localhost), where the tests' server runs. An address with blanks,
// control characters or no host is refused.
bool AddressAllowed(std::string_view url);

// Whether a redirect from one address to another is followed: only to an allowed address of
// the same scheme, host and port, so the package and its checksum stay with the location the
// program was built with.
bool RedirectAllowed(std::string_view from, std::string_view to);

// Where the program looks for updates: set when the program is built, replaced at start by
// tests. An empty base address means this build has no update location.
struct UpdateLocation {
    std::string UpdateBaseURL;  // a folder address; file names are appended to it
    std::string WebPageURL;     // the program's web page
    int TimeoutMs = 30000;      // the longest pause of a transfer without data
};

struct VersionFile {
    std::string versionText;  // first field, quotes and line end removed
    std::string checksum;     // second field, lower case; empty when there is none
};

// Reads the first line of the file's text. Blanks around a field and a leading byte-order mark
// are dropped; a field in double quotes is taken without them.
VersionFile ReadVersionFile(std::string_view content);

// The most digits a version text may have: the compact form of this program's versions has
// four, and a text far longer (a hostile or broken server's) is no version of it.
inline constexpr std::size_t MaxVersionDigits = 9;

// Reads the downloaded version file at Path (ReadVersionFile) and removes it: the temporary
// folder keeps nothing of the check. A missing or unreadable file reads as an empty one.
VersionFile TakeVersionFile(const std::string& path);

// True for a text of 1 to MaxVersionDigits digits only: the compact form of a version (1034).
bool IsVersionText(std::string_view text);

enum class Verdict {
    Invalid,   // not a version (empty, an error page, letters), or a newer one without a checksum
    NotNewer,  // equal or older
    Newer,
};

// Compares two version texts as whole numbers (999 is older than 1034; leading zeros do not
// count). A server text that is not a version text (IsVersionText) is Invalid.
Verdict CompareVersions(std::string_view server, std::string_view current);

// The whole judgement of a version file: a newer version must carry a well-formed checksum,
// or its package could never be verified.
Verdict Assess(const VersionFile& file, std::string_view current);

// ProgramName & version & the package suffix ("DELK1035.deb").
std::string SetupFileName(std::string_view programName, std::string_view versionText);

// Where the installer is stored: the program's download folder (in its cache) and the name.
std::string InstallerPath(std::string_view downloadFolder, std::string_view setupFileName);

// True for 64 hexadecimal digits.
bool IsSha256Text(std::string_view text);

enum class ChecksumVerdict { Matches, Differs, Missing };
// Compares the expected checksum from the version file with the one computed from the file,
// without regard to letter case. A missing or malformed expected checksum is Missing.
ChecksumVerdict CheckChecksum(std::string_view expected, std::string_view actual);

// What the network layer saw of one transfer.
struct Transfer {
    bool networkError = false;   // any error the network layer reported, time-outs included
    bool timedOut = false;
    std::string errorText;       // the network layer's own description
    int httpStatus = 0;          // 0 when no status arrived
    int64_t declaredLength = -1; // Content-Length, -1 when not announced
    int64_t received = 0;        // bytes written to the file
    bool writeFailed = false;    // the file could not be written completely
    int64_t limit = -1;          // the most the file may hold; -1 for no limit
    bool overLimit = false;      // ended because the body would pass the limit or the announced length
    bool cancelled = false;      // ended by the user
    bool addressRefused = false; // not started, or a redirect not followed: the address is not allowed
};

// True when a body that has announced DeclaredLength (-1: not announced) and would reach
// Received bytes with the next block must be cut off: above the transfer's limit, or longer
// than the server said it would be.
bool OverLimit(const Transfer& transfer, int64_t declaredLength, int64_t received);

// Empty when the transfer delivered the whole body; otherwise why it failed. Only status 200
// with every announced byte written, within the limit, counts as success.
std::string TransferFailure(const Transfer& transfer);

}  // namespace UpdateCheck
