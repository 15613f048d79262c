// Writes the desktop entry and the MIME package of the installed program into a folder, for
// the package build: the same texts the per-user file association writes.
// Usage: delk-desktop-files OUTPUT-FOLDER
#include <fstream>
#include <iostream>
#include <string>

#include "desktop/DesktopFiles.h"
#include "settings/Settings.h"

namespace {
bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) std::cerr << "cannot write " << path << "\n";
    return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: delk-desktop-files OUTPUT-FOLDER\n";
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const std::string name = "DELK";
    const bool ok =
        Write(folder + DesktopFiles::DesktopFileName(name), DesktopFiles::DesktopEntry(name, "delk")) &&
        Write(folder + DesktopFiles::MimePackageFileName(name),
              DesktopFiles::MimePackageXml(name, std::string(DefaultFileExtension)));
    return ok ? 0 : 1;
}
