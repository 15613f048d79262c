// Build tool: checks the help pages against the context table and the contents, copies them
// beside the help project it writes, and lists the pages in reading order for the manual.
// Usage: delk-helpproject PAGES-FOLDER CONTENTS-FILE OUT-FOLDER
// Exit status 1 (and one line per fault) when a page is missing: the build stops there.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "help/HelpProject.h"

namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: delk-helpproject PAGES-FOLDER CONTENTS-FILE OUT-FOLDER\n";
        return 2;
    }
    const fs::path pagesDir = argv[1], contentsFile = argv[2], outDir = argv[3];
    std::error_code ec;
    std::vector<std::string> pages, files;
    for (const auto& entry : fs::directory_iterator(pagesDir, ec)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        files.push_back(name);
        if (entry.path().extension() == ".html") pages.push_back(name);
    }
    if (ec) {
        std::cerr << "cannot read the help pages in " << pagesDir << "\n";
        return 1;
    }
    const auto contents = HelpModule::ReadContents(ReadText(contentsFile));
    const auto faults = HelpModule::HelpProjectFaults(contents, pages);
    for (const std::string& fault : faults) std::cerr << "error: " << fault << " (" << pagesDir.string() << ")\n";
    if (!faults.empty()) return 1;

    fs::create_directories(outDir, ec);
    std::vector<HelpModule::PageWithInfo> withInfo;
    std::ofstream order(outDir / "manual-pages.txt", std::ios::binary | std::ios::trunc);
    for (const auto& entry : contents) {
        withInfo.push_back({entry, HelpModule::ReadPageInfo(ReadText(pagesDir / entry.page))});
        order << entry.page << "\n";
    }
    for (const std::string& file : files)
        fs::copy_file(pagesDir / file, outDir / file, fs::copy_options::overwrite_existing, ec);
    std::ofstream project(outDir / "DELK.qhp", std::ios::binary | std::ios::trunc);
    project << HelpModule::HelpProjectText("org.brindlecap.delk", "doc", withInfo, files);
    if (!project || !order || ec) {
        std::cerr << "cannot write the help project in " << outDir << "\n";
        return 1;
    }
    return 0;
}
