#pragma once
// The help project that the build compiles: the contents list, each page's title and index
// keywords, the check that every page the program asks for exists, and the project text that
// the help compiler reads.
#include <string>
#include <string_view>
#include <vector>

namespace HelpModule {

struct ContentsEntry {
    std::string page;
    int depth = 0;  // 0 for a top-level page, 1 for its children, ...
};

// The contents list: one page a line, two blanks of indent a level deeper; blank lines and
// lines starting with "#" are skipped.
std::vector<ContentsEntry> ReadContents(std::string_view text);

struct PageInfo {
    std::string title;                  // of <title>
    std::vector<std::string> keywords;  // of <meta name="keywords" content="a; b">
};
PageInfo ReadPageInfo(std::string_view html);

// What stops the build: a page named by the context table or the contents that is not among
// the pages, and a page that the contents leave out (the manual would miss it). One line each.
std::vector<std::string> HelpProjectFaults(const std::vector<ContentsEntry>& contents,
                                           const std::vector<std::string>& pages);

struct PageWithInfo {
    ContentsEntry entry;
    PageInfo info;
};
// The help project: namespace, folder, contents, keywords and files.
std::string HelpProjectText(std::string_view helpNamespace, std::string_view folder,
                            const std::vector<PageWithInfo>& pages, const std::vector<std::string>& files);

}  // namespace HelpModule
