/*
 * Network-free rules of the update check. Fields and Trim split the version file's first line, and
 * ReadVersionFile or TakeVersionFile turn it into a VersionFile. Assess judges that file through
 * CompareVersions and IsSha256Text. Addresses are parsed into an Origin of lower-case scheme, host
 * and port, so that AddressAllowed and RedirectAllowed compare normalised parts rather than raw
 * text. TransferFailure and CheckChecksum judge a finished download.
 */
#include "desktop/UpdateCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <vector>

#include "files/FileIO.h"
#include "text/Utilities.h"

namespace UpdateCheck {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The comma-separated fields of one line; a field in double quotes may hold commas.
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    for (;;) {
        std::string_view rest = line.substr(pos);
        const std::string_view trimmed = Trim(rest);
        std::string field;
        std::size_t next;
        // A quoted field is the text between its first quote and the next one. Anything between
        // the closing quote and the next comma is dropped. For example, "1,035" , abc gives the
        // fields 1,035 and abc. An unclosed quote takes the rest of the line and ends the list.
        if (!trimmed.empty() && trimmed.front() == '"') {
            const std::size_t open = line.find('"', pos);
            const std::size_t close = line.find('"', open + 1);
            field = std::string(line.substr(open + 1, close == std::string_view::npos ? std::string_view::npos
                                                                                       : close - open - 1));
            next = close == std::string_view::npos ? std::string_view::npos : line.find(',', close);
        } else {
            next = line.find(',', pos);
            field = std::string(Trim(line.substr(pos, next == std::string_view::npos ? std::string_view::npos
                                                                                      : next - pos)));
        }
        // Every call pushes at least one field, so even an empty line yields one empty field.
        fields.push_back(field);
        if (next == std::string_view::npos) return fields;
        pos = next + 1;
    }
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

// The parts of an address that decide where it goes, in lower case; empty when it has none.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;  // the scheme's own when the address names none
};

std::optional<Origin> OriginOf(std::string_view url) {
    // The whole address is refused if any blank, control character or DEL appears anywhere in it.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 127; })) return std::nullopt;
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    Origin origin;
    origin.scheme = Utilities::AsciiLower(url.substr(0, colon));
    std::string_view authority = url.substr(colon + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view port;
    // A bracketed host keeps its brackets, which is why "[::1]" is the form compared in
    // AddressAllowed.
    if (!authority.empty() && authority.front() == '[') {  // [::1]:8080
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        origin.host = Utilities::AsciiLower(authority.substr(0, close + 1));
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
        }
    } else {
        const std::size_t portColon = authority.find(':');
        origin.host = Utilities::AsciiLower(authority.substr(0, portColon));
        if (portColon != std::string_view::npos) port = authority.substr(portColon + 1);
    }
    if (origin.host.empty() || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    origin.port = !port.empty() ? std::string(WithoutLeadingZeros(port))
                  : origin.scheme == "https" ? "443"
                  : origin.scheme == "http"  ? "80"
                                             : "";
    return origin;
}

}  // namespace

bool AddressAllowed(std::string_view url) {
    const std::optional<Origin> origin = OriginOf(url);
    if (!origin) return false;
    // Any host is allowed over https. Plain http is allowed only for the three local host
    // spellings.
    if (origin->scheme == "https") return true;
    const std::string& host = origin->host;
    return origin->scheme == "http" && (host == "127.0.0.1" || host == "[::1]" || host == "localhost");
}

bool RedirectAllowed(std::string_view from, std::string_view to) {
    const std::optional<Origin> a = OriginOf(from);
    const std::optional<Origin> b = OriginOf(to);
    // Both addresses must parse, the target must be allowed, and scheme, host and port must be
    // equal.
    return a && b && AddressAllowed(to) && a->scheme == b->scheme && a->host == b->host && a->port == b->port;
}

bool OverLimit(const Transfer& t, int64_t declaredLength, int64_t received) {
    // A negative limit turns off only the limit test. An announced length above the limit cuts the
    // body off at once, before any byte passes it.
    return (t.limit >= 0 && (received > t.limit || declaredLength > t.limit)) ||
           (declaredLength >= 0 && received > declaredLength);
}

VersionFile ReadVersionFile(std::string_view content) {
    // Skips a UTF-8 byte-order mark.
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    std::string_view line = content.substr(0, content.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string> fields = Fields(line);
    VersionFile file;
    // Fields never returns an empty list, so this index is always valid.
    file.versionText = fields[0];
    if (fields.size() > 1) file.checksum = Utilities::AsciiLower(Trim(fields[1]));
    return file;
}

VersionFile TakeVersionFile(const std::string& path) {
    FileIO::ReadOptions options;
    options.limit = static_cast<std::size_t>(MaxVersionFileBytes);
    const std::string content = FileIO::ReadFile(path, options).bytes;
    std::error_code ignored;
    // The error-code overload reports a failed removal there instead of throwing, and the result
    // is ignored.
    std::filesystem::remove(path, ignored);
    return ReadVersionFile(content);
}

bool IsVersionText(std::string_view text) {
    return !text.empty() && text.size() <= MaxVersionDigits && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

Verdict CompareVersions(std::string_view server, std::string_view current) {
    if (!IsVersionText(server) || !IsVersionText(current)) return Verdict::Invalid;
    const std::string_view a = WithoutLeadingZeros(server);
    const std::string_view b = WithoutLeadingZeros(current);
    // Compares as numbers without converting, so no text can overflow. Once leading zeros are
    // gone, the longer digit string is the larger, and equal lengths compare character by
    // character. For example, 999 against 1034 is NotNewer by length, and 1035 against 1034 is
    // Newer.
    const bool newer = a.size() != b.size() ? a.size() > b.size() : a > b;
    return newer ? Verdict::Newer : Verdict::NotNewer;
}

Verdict Assess(const VersionFile& file, std::string_view current) {
    const Verdict verdict = CompareVersions(file.versionText, current);
    // Only a Newer verdict needs the checksum. NotNewer stands even when the checksum is
    // malformed.
    if (verdict == Verdict::Newer && !IsSha256Text(file.checksum)) return Verdict::Invalid;
    return verdict;
}

std::string SetupFileName(std::string_view programName, std::string_view versionText) {
    // There is no separator: DELK, 1035 and .deb give "DELK1035.deb".
    return std::string(programName) + std::string(versionText) + PackageSuffix;
}

std::string InstallerPath(std::string_view downloadFolder, std::string_view setupFileName) {
    std::string path(downloadFolder);
    // An empty folder leaves the bare file name.
    if (!path.empty() && path.back() != '/') path += '/';
    return path + std::string(setupFileName);
}

bool IsSha256Text(std::string_view text) {
    // Accepts either letter case. CheckChecksum lower-cases both sides before comparing.
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

ChecksumVerdict CheckChecksum(std::string_view expected, std::string_view actual) {
    const std::string want = Utilities::AsciiLower(Trim(expected));
    if (!IsSha256Text(want)) return ChecksumVerdict::Missing;
    return want == Utilities::AsciiLower(Trim(actual)) ? ChecksumVerdict::Matches : ChecksumVerdict::Differs;
}

std::string TransferFailure(const Transfer& t) {
    // The first flag that matches decides the message. timedOut is tested before networkError, so
    // a time-out gets its own text even when the network layer also reported an error.
    if (t.cancelled) return "the transfer was cancelled";
    if (t.addressRefused) return "the address is not an https address of the update location";
    // For example, with a limit of 8192, an announced 9000 gives "larger than 8192 bytes". An
    // announced 100 with a longer body gives "more than the 100 bytes it announced". No
    // announcement, or one equal to the limit, gives "more than 8192 bytes".
    if (t.overLimit)
        return t.declaredLength > t.limit && t.limit >= 0
                   ? "the file is larger than " + std::to_string(t.limit) + " bytes"
                   : "the server sent more than " +
                         (t.declaredLength >= 0 && (t.limit < 0 || t.declaredLength < t.limit)
                              ? "the " + std::to_string(t.declaredLength) + " bytes it announced"
                              : std::to_string(t.limit) + " bytes");
    if (t.timedOut) return "the transfer timed out";
    if (t.networkError) return "network error: " + (t.errorText.empty() ? std::string("unknown") : t.errorText);
    // This also catches status 0, when no answer arrived at all.
    if (t.httpStatus != 200) return "the server answered with status " + std::to_string(t.httpStatus);
    if (t.writeFailed) return "the file could not be written";
    // A short body counts as a failure only when a length was announced.
    if (t.declaredLength >= 0 && t.received != t.declaredLength)
        return "received " + std::to_string(t.received) + " of " + std::to_string(t.declaredLength) + " bytes";
    return {};
}

}  // namespace UpdateCheck
