/*
 * Finds the program an installed desktop entry launches. ExecProgram walks the text line by line
 * and tracks whether it is inside the [Desktop Entry] group. It takes the value of the first key
 * named exactly Exec there and passes it through three steps in turn. Unescaped undoes the key's
 * string escapes, FirstArgument takes the first word or quoted argument, and WithoutPercentEscapes
 * turns "%%" back into "%".
 */
#include "desktop/DesktopEntryExec.h"

namespace DesktopFiles {

namespace {

// The key's value with the string escapes of the format undone (\\ \s \t \n \r).
std::string Unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash that ends the value is kept as it stands. An unknown escape keeps only the
        // character after the backslash, so "\\\\" gives one backslash and "\\x" gives "x".
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        switch (next) {
        case 's': out += ' '; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: out += next; break;
        }
    }
    return out;
}

// "%%" stands for "%" (a single "%" starts a field code).
std::string WithoutPercentEscapes(std::string text) {
    // After an erase the kept "%" sits at the same position, so the next search starts one past
    // it. "%%%%" therefore gives "%%", not "%".
    for (std::size_t at = text.find("%%"); at != std::string::npos; at = text.find("%%", at + 1)) text.erase(at, 1);
    return text;
}

std::string FirstArgument(std::string_view command) {
    const std::size_t start = command.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    command.remove_prefix(start);
    std::string program;
    // An unquoted program runs to the first blank, with no backslash handling.
    if (command.front() != '"') return WithoutPercentEscapes(std::string(command.substr(0, command.find(' '))));
    for (std::size_t i = 1; i < command.size(); ++i) {
        if (command[i] == '"') break;
        // Inside quotes, a backslash takes the next character literally. An unclosed quote takes
        // the rest of the value.
        if (command[i] == '\\' && i + 1 < command.size()) ++i;
        program += command[i];
    }
    return WithoutPercentEscapes(program);
}

}  // namespace

std::string ExecProgram(std::string_view entryText) {
    bool inGroup = false;
    std::size_t start = 0;
    while (start < entryText.size()) {
        std::size_t end = entryText.find('\n', start);
        if (end == std::string_view::npos) end = entryText.size();
        std::string_view line = entryText.substr(start, end - start);
        start = end + 1;
        // Lines may end in CRLF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with("[")) {
            // Every group header switches the state, so a later group ends the search for keys.
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inGroup || !line.starts_with("Exec")) continue;
        std::string_view rest = line.substr(4);
        const std::size_t eq = rest.find('=');
        if (eq == std::string_view::npos || rest.substr(0, eq).find_first_not_of(' ') != std::string_view::npos)
            continue;  // another key (ExecSomething) or a localised one
        return FirstArgument(Unescaped(rest.substr(eq + 1)));
    }
    return {};
}

}  // namespace DesktopFiles
