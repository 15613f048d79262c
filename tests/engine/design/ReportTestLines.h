#pragma once
// Lines of a report page, for tests that look at a few of them.
#include <string>
#include <vector>

namespace ReportTest {

// Lines of a page without their CR LF, for tests that look at a few lines.
inline std::vector<std::string> Lines(const std::string& page)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < page.size()) {
        const std::size_t end = page.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(page.substr(start));
            break;
        }
        lines.push_back(page.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline bool HasLine(const std::string& page, const std::string& line)
{
    for (const std::string& l : Lines(page))
        if (l == line) return true;
    return false;
}

}  // namespace ReportTest
