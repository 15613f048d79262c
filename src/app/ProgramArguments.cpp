#include "ProgramArguments.h"

#include <array>
#include <string_view>

#include "text/Utilities.h"

namespace ProgramArguments {

namespace {

constexpr const char* Usage =
    "usage: delk [FILE]\n"
    "Designs the roof support of development workings in underground coal mines.\n"
    "  FILE        a project file (.qil) to open at start\n"
    "  --help      show this text and end\n"
    "  --version   show the program's version and end\n"
    "The toolkit's own options (-platform, -style, -display and the like) are taken too.\n";

// The options the Qt toolkit takes out of the command line itself (given with one or two
// dashes); those of the first list take the next argument as their value.
constexpr std::array<std::string_view, 16> ToolkitOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name", "title", "visual",
    "qmljsdebugger"};
constexpr std::array<std::string_view, 5> ToolkitOptions{"reverse", "widgetcount", "nograb", "dograb", "sync"};

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& list, std::string_view name) {
    for (std::string_view known : list)
        if (known == name) return true;
    return false;
}

}  // namespace

Outcome Read(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--") break;  // what follows is the file, whatever it looks like
        if (a == "--help" || a == "-h") return {Outcome::Action::Print, Usage};
        if (a == "--version") return {Outcome::Action::Print, "delk " + Utilities::GetVersionString(true) + "\n"};
        if (a.size() < 2 || a[0] != '-') continue;
        std::string_view name = a.substr(a[1] == '-' ? 2 : 1);
        const bool joinedValue = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        if (Among(ToolkitOptionsWithValue, name)) {
            if (!joinedValue) ++i;
            continue;
        }
        if (Among(ToolkitOptions, name)) continue;
        return {Outcome::Action::Refuse,
                "delk: unknown option '" + std::string(a) + "'\nTry 'delk --help' for more information.\n"};
    }
    return {};
}

}  // namespace ProgramArguments
