/*
 * Prepares the help project for the build using plain string search rather than an HTML parser.
 * ReadContents turns the indented list into pages with depths, and ReadPageInfo takes each page's
 * title and keywords. HelpProjectFaults checks both the contents and the context table against the
 * page files. HelpProjectText then writes the Qt help project XML from the pages in contents
 * order.
 */
#include "help/HelpProject.h"

#include <algorithm>
#include <set>

#include "help/HelpContexts.h"
#include "text/Utilities.h"

namespace HelpModule {

namespace {

// Strips blanks, tabs, CR and LF at both ends; a string made only of those becomes empty.
std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The text between Open and Close after From in Html (case-insensitive tags); npos when none.
std::string Between(std::string_view html, std::string_view open, std::string_view close, std::size_t from = 0) {
    // The whole text is lowered so that tags match in any case. Lowering byte by byte keeps every
    // position, so the slice is cut from the original and keeps its case. Open and Close must be
    // given in lower case.
    const std::string lower = Lower(html);
    const auto start = lower.find(open, from);
    if (start == std::string::npos) return {};
    const auto end = lower.find(close, start + open.size());
    if (end == std::string::npos) return {};
    return std::string(html.substr(start + open.size(), end - start - open.size()));
}

}  // namespace

std::vector<ContentsEntry> ReadContents(std::string_view text) {
    std::vector<ContentsEntry> entries;
    std::size_t pos = 0;
    // Using <= reads a last line that has no line end. A final LF yields an empty line, which is
    // then skipped.
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        const std::string page = Trimmed(line);
        if (page.empty() || page.front() == '#') continue;
        // Only spaces count toward depth, two per level: four spaces give 2, three give 1, and a
        // line indented by a tab gives 0.
        const auto indent = line.find_first_not_of(' ');
        entries.push_back({page, static_cast<int>(indent / 2)});
    }
    return entries;
}

PageInfo ReadPageInfo(std::string_view html) {
    PageInfo info;
    info.title = Trimmed(Between(html, "<title>", "</title>"));
    const std::string lower = Lower(html);
    const auto meta = lower.find("name=\"keywords\"");
    if (meta != std::string::npos) {
        // The content attribute is sought from the start of the meta tag holding the keywords, so
        // it is found whether it stands before or after name. With no "<meta" before that tag, the
        // search starts at npos and finds nothing.
        const std::string content = Between(html, "content=\"", "\"", lower.rfind("<meta", meta));
        std::size_t p = 0;
        // "a; b;; c;" gives a, b and c: each piece is trimmed and empty pieces are dropped.
        while (p <= content.size()) {
            auto e = content.find(';', p);
            if (e == std::string::npos) e = content.size();
            const std::string word = Trimmed(std::string_view(content).substr(p, e - p));
            if (!word.empty()) info.keywords.push_back(word);
            p = e + 1;
        }
    }
    return info;
}

std::vector<std::string> HelpProjectFaults(const std::vector<ContentsEntry>& contents,
                                           const std::vector<std::string>& pages) {
    std::vector<std::string> faults;
    const std::set<std::string> present(pages.begin(), pages.end());
    std::set<std::string> listed;
    // Each context is checked on its own, so a missing page named by six contexts (as
    // file-menu.html is) gives six lines.
    for (const HelpTopic& topic : HelpContextTable())
        if (!present.count(topic.page))
            faults.push_back("help page " + std::string(topic.page) + " of context " + std::to_string(topic.context) +
                             " is missing");
    for (const ContentsEntry& entry : contents) {
        listed.insert(entry.page);
        if (!present.count(entry.page)) faults.push_back("help page " + entry.page + " of the contents is missing");
    }
    for (const std::string& page : pages)
        if (!listed.count(page)) faults.push_back("help page " + page + " is not in the contents");
    return faults;
}

std::string HelpProjectText(std::string_view helpNamespace, std::string_view folder,
                            const std::vector<PageWithInfo>& pages, const std::vector<std::string>& files) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QtHelpProject version=\"1.0\">\n";
    out += "  <namespace>" + Utilities::XmlEscaped(helpNamespace) + "</namespace>\n";
    out += "  <virtualFolder>" + Utilities::XmlEscaped(folder) + "</virtualFolder>\n";
    out += "  <filterSection>\n    <toc>\n";
    // Counts the sections still open, so no more closings are written than openings, even when
    // depth leaps by more than one level.
    int open = 0;  // sections still open
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int depth = pages[i].entry.depth;
        // The last page closes everything, as if a page of depth 0 followed it.
        const int nextDepth = i + 1 < pages.size() ? pages[i + 1].entry.depth : 0;
        const std::string indent(static_cast<std::size_t>(6 + 2 * depth), ' ');
        out += indent + "<section title=\"" + Utilities::XmlEscaped(pages[i].info.title) + "\" ref=\"" + Utilities::XmlEscaped(pages[i].entry.page) + "\"";
        // A page followed by a deeper one opens a section holding its children; any other page
        // closes back to the next page's depth. Depths 0, 1, 1, 0 give an open section, two empty
        // ones, one closing, then an empty one.
        if (nextDepth > depth) {
            out += ">\n";
            ++open;
        } else {
            out += "/>\n";
            for (int d = depth; d > nextDepth && open > 0; --d, --open)
                out += std::string(static_cast<std::size_t>(6 + 2 * (d - 1)), ' ') + "</section>\n";
        }
    }
    out += "    </toc>\n    <keywords>\n";
    for (const PageWithInfo& page : pages) {
        out += "      <keyword name=\"" + Utilities::XmlEscaped(page.info.title) + "\" ref=\"" + Utilities::XmlEscaped(page.entry.page) + "\"/>\n";
        for (const std::string& word : page.info.keywords)
            out += "      <keyword name=\"" + Utilities::XmlEscaped(word) + "\" ref=\"" + Utilities::XmlEscaped(page.entry.page) + "\"/>\n";
    }
    out += "    </keywords>\n    <files>\n";
    for (const std::string& file : files) out += "      <file>" + Utilities::XmlEscaped(file) + "</file>\n";
    out += "    </files>\n  </filterSection>\n</QtHelpProject>\n";
    return out;
}

}  // namespace HelpModule
