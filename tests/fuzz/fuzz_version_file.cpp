// The update location's version file: any text reads without fault, and only a version of
// digits with a well-formed checksum is ever offered, so the package's name stays one plain
// file name in the downloads folder.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "desktop/UpdateCheck.h"
#include "text/Utilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const UpdateCheck::VersionFile file = UpdateCheck::ReadVersionFile(text);
    Fuzz::Require(file.versionText.find('\n') == std::string::npos, "the version comes from the first line");
    const UpdateCheck::Verdict verdict = UpdateCheck::Assess(file, "1034");
    if (verdict == UpdateCheck::Verdict::Newer) {
        Fuzz::Require(UpdateCheck::IsVersionText(file.versionText), "a newer version is digits only");
        Fuzz::Require(UpdateCheck::IsSha256Text(file.checksum), "a newer version has a checksum");
        const std::string name = UpdateCheck::SetupFileName("DELK", file.versionText);
        const std::string path = UpdateCheck::InstallerPath("/home/u/.cache/brindlecap/Downloads", name);
        Fuzz::Require(path == "/home/u/.cache/brindlecap/Downloads/" + name && name.find('/') == std::string::npos,
                      "the package goes to the downloads folder");
        Fuzz::Require(UpdateCheck::CheckChecksum(file.checksum, file.checksum) ==
                          UpdateCheck::ChecksumVerdict::Matches, "a checksum matches itself");
    }
    // The text as an address and as a redirect from the location: never allowed with a
    // character that could end a header line, never away from the location's host.
    if (UpdateCheck::AddressAllowed(text))
        Fuzz::Require(text.find_first_of("\r\n ") == std::string_view::npos, "an allowed address is one word");
    if (UpdateCheck::RedirectAllowed("https://example.org/delk/delk_version.txt", text)) {
        const std::string_view rest = text.substr(text.find("://") + 3);
        std::string authority = Utilities::AsciiLower(rest.substr(0, rest.find_first_of("/?#")));
        authority = authority.substr(authority.rfind('@') + 1);  // the whole when there is no '@'
        Fuzz::Require(authority.substr(0, authority.find(':')) == "example.org",
                      "a redirect stays with the location's host");
    }
    return 0;
}
