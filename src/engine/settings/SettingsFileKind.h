#pragma once
// What a settings file that this build does not take is, in words for the user: a file that
// names another version, or one that names none because it is empty, is not text, is text in
// another encoding, or is text without a version.
#include <string>
#include <string_view>

namespace DELK {

struct SettingsFileKind {
    std::string subject;    // "Settings file of another version", "Empty settings file", ...
    std::string predicate;  // "is of another version", "is empty", ...
};

// Bytes are the whole file, which is not of this build.
SettingsFileKind KindOfSettingsFile(std::string_view bytes);

}  // namespace DELK
