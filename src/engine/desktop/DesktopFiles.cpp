#include "desktop/DesktopFiles.h"

#include <algorithm>
#include <cctype>

#include "text/Utilities.h"

namespace DesktopFiles {

std::string MimeType(std::string_view programName) { return "application/x-" + Utilities::AsciiLower(programName) + "-project"; }
std::string DesktopFileName(std::string_view programName) { return Utilities::AsciiLower(programName) + ".desktop"; }
std::string MimePackageFileName(std::string_view programName) { return Utilities::AsciiLower(programName) + ".xml"; }
std::string IconName(std::string_view programName) { return Utilities::AsciiLower(programName); }

bool IsPlainExtension(std::string_view extension) {
    return !extension.empty() && extension.size() <= 16 &&
           std::all_of(extension.begin(), extension.end(), [](unsigned char c) {
               return (c < 0x80 && std::isalnum(c)) || c == '-' || c == '_';
           });
}

std::string ExtensionRefusal(std::string_view extension) {
    return "the extension \"" + std::string(extension) +
           "\" is not a plain one: 1 to 16 letters, digits, \"-\" or \"_\" only";
}

std::string MimePackageXml(std::string_view programName, std::string_view extension) {
    // Globs match without regard to letter case unless they ask for it, so one pattern takes
    // .qil, .QIL and .Qil alike. The magic rule knows a project file by its first line's format
    // tag (DELK_101 to DELK_105) whatever its name.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + MimeType(programName) + "\">\n"
           "    <comment>" + Utilities::XmlEscaped(programName) + " project file</comment>\n"
           "    <sub-class-of type=\"text/plain\"/>\n"
           "    <icon name=\"" + IconName(programName) + "\"/>\n"
           "    <glob pattern=\"*." + Utilities::XmlEscaped(Utilities::AsciiLower(extension)) + "\" case-sensitive=\"false\"/>\n"
           "    <magic priority=\"50\">\n"
           "      <match type=\"string\" offset=\"0\" value=\"" + Utilities::XmlEscaped(programName) + "_1\"/>\n"
           "    </magic>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

std::string ExecArgument(std::string_view path) {
    const bool needsQuotes = path.find_first_of(" \t\n\r\"'\\><~|&;$*?#()`=%") != std::string_view::npos;
    std::string arg;
    for (char c : path) {
        if (c == '%') {
            arg += "%%";  // a field code otherwise
        } else if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            arg += '\\';
            arg += c;
        } else {
            arg += c;
        }
    }
    if (needsQuotes) arg = "\"" + arg + "\"";
    // The key's value is a string, with escapes of its own: a backslash is doubled once more,
    // and a line break or tab is written as its escape, never raw.
    std::string value;
    for (char c : arg) {
        switch (c) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\r': value += "\\r"; break;
        case '\t': value += "\\t"; break;
        default: value += c;
        }
    }
    return value;
}

std::string DesktopEntry(std::string_view programName, std::string_view program) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Brindlecap\n"
           "GenericName=Roof support design\n"
           "Comment=Designs the roof support of development workings in underground coal mines\n"
           "Exec=" + ExecArgument(program) + " %f\n"
           "Icon=" + IconName(programName) + "\n"
           "Terminal=false\n"
           "MimeType=" + MimeType(programName) + ";\n"
           "Categories=Science;Engineering;\n"
           "Keywords=mining;coal;roof;bolt;support;ground control;geotechnical;\n";
}

}  // namespace DesktopFiles
