// delk-report: the report pages of a project file, without a display.
//
//   delk-report [--page 0|1|all] [--module-header] [--save-as OUT] [--record-results] FILE
//   delk-report --graph N FILE
//   delk-report --help | --version
//
// An option's value follows it as the next argument or after "=" (--page=1). Bad arguments
// give one message on standard error that starts with "delk-report: " and names the argument.
// Opens FILE as File, Open does, with the bolt, cable and standing-support catalogues, design
// defaults and settings the window reads at start from the user's settings file (see --help;
// the built-in ones when there is none), opens the parameters dialog's model on it (which
// shows its live read-outs once) and presses Results, then prints the requested page(s) to
// standard output byte for byte, CR LF kept; "all" prints page 0, a line holding a single form
// feed, then page 1. --record-results instead runs the results run on the record as read,
// with the secondary-support results the record holds. --save-as writes the opened project to
// OUT as File, Save would.
// --graph N (0 to 9) instead prints the points of parameter-study graph N, computed from the
// work copy that Results filled: one line "X,Y" per point, each the plain text of its 32-bit
// float, lines ended by CR LF; a graph without points prints nothing (its reason goes to
// standard error).
// Exit status: 0 done, 1 the file could not be opened or saved, 2 bad arguments, 3 the
// dialog's validation refused the project (each message on standard error).
//
//   delk-report --cost FILE
//   delk-report --convert FILE [--save-as OUT]
//
// --cost opens the cost dialog's model on FILE, presses Results and prints the cost page, per
// foot and ton or per metre and tonne as the project's units are; exit 3 with the dialog's
// message when its checks refuse. --convert converts the project to the other unit system as
// the File Conversion dialog does, its cost inputs included; with --save-as it writes the
// converted project to OUT as File, Save As does and prints the name the conversion gave it,
// else it prints the converted project's pages as --page asks (exit 1 when the conversion
// fails).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/GraphData.h"
#include "design/InputEcho.h"
#include "design/ResultsRun.h"
#include "messages/History.h"
#include "parms/ProjectPages.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "project/Document.h"
#include "project/InterruptedSave.h"
#include "project/ProjectDescription.h"
#include "project/ProjectFile.h"
#include "settings/ReadOnlySettings.h"
#include "settings/Settings.h"
#include "text/NumberText.h"
#include "text/Utilities.h"
#include "tools/ConvertDialog.h"
#include "tools/CostDialog.h"

namespace {

constexpr const char* Usage =
    "usage: delk-report [--page 0|1|all] [--module-header] [--save-as OUT] [--record-results] FILE\n"
    "  (an option's value may also follow it after \"=\": --page=1)\n"
    "  --page 0|1|all    the input echo (0), the design calculations (1) or both (all, the default)\n"
    "  --module-header   start the input echo with the module header (build, file, units)\n"
    "  --save-as OUT     also write the opened project to OUT as File, Save does\n"
    "  --record-results  print the secondary-support results stored in the record instead of\n"
    "                    those the parameters dialog computes\n"
    "       delk-report --cost FILE\n"
    "  --cost            the roof-bolting cost page of the cost dialog's Results, in the\n"
    "                    project's units ($/ft and $/ton, or $/m and $/tn)\n"
    "       delk-report --convert [--page 0|1|all] [--module-header] [--save-as OUT] FILE\n"
    "  --convert         the project converted to the other unit system, its cost inputs too:\n"
    "                    its pages, or with --save-as written to OUT and its new name printed\n"
    "       delk-report --graph N FILE\n"
    "  --graph N         the points of graph N (0 to 9) of the results window's list, X,Y a line\n"
    "       delk-report --help | --version\n"
    "Catalogues: the bolt lists, cable list and standing supports of the settings file the\n"
    "program reads at start, $XDG_CONFIG_HOME/brindlecap/DELK.INI (~/.config/brindlecap/DELK.INI\n"
    "when XDG_CONFIG_HOME is unset), for every page, graph, cost page and conversion; the built-in\n"
    "ones without that file or when it cannot be read. The file is only read, never written.\n";

enum class Pages { Echo, Design, All };

struct Arguments {
    Pages pages = Pages::All;
    bool moduleHeader = false;
    bool recordResults = false;
    bool cost = false;
    bool convert = false;
    std::optional<std::string> saveAs;
    std::optional<int16_t> graph;
    std::string file;
};

// The arguments, or the message that names the one at fault.
struct Parsed {
    std::optional<Arguments> arguments;
    std::string error;
};

Parsed Refused(std::string message)
{
    return {std::nullopt, "delk-report: " + std::move(message)};
}

// An option's value: after "=" in the same argument, or the next argument.
struct Option {
    std::string_view name;
    std::optional<std::string_view> value;  // given with "="
};

Option SplitOption(std::string_view a)
{
    if (!a.starts_with("--")) return {a, std::nullopt};
    const std::size_t eq = a.find('=');
    if (eq == std::string_view::npos) return {a, std::nullopt};
    return {a.substr(0, eq), a.substr(eq + 1)};
}

Parsed Parse(const std::vector<std::string_view>& args)
{
    Arguments parsed;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const Option option = SplitOption(a);
        const std::string name(option.name);
        const bool takesValue = name == "--page" || name == "--graph" || name == "--save-as";
        const bool isFlag = name == "--module-header" || name == "--record-results" || name == "--cost" ||
                            name == "--convert";
        std::string_view value;
        if (takesValue) {
            if (option.value) {
                value = *option.value;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return Refused("option '" + name + "' needs a value");
            }
        } else if (isFlag && option.value) {
            return Refused("option '" + name + "' takes no value");
        }
        if (name == "--page") {
            if (value == "0") parsed.pages = Pages::Echo;
            else if (value == "1") parsed.pages = Pages::Design;
            else if (value == "all") parsed.pages = Pages::All;
            else return Refused("'" + std::string(value) + "' is not a page for --page (0, 1 or all)");
        } else if (name == "--graph") {
            if (value.size() != 1 || value[0] < '0' || value[0] > '9')
                return Refused("'" + std::string(value) + "' is not a graph for --graph (0 to 9)");
            parsed.graph = static_cast<int16_t>(value[0] - '0');
        } else if (name == "--save-as") {
            parsed.saveAs = std::string(value);
        } else if (name == "--module-header") {
            parsed.moduleHeader = true;
        } else if (name == "--record-results") {
            parsed.recordResults = true;
        } else if (name == "--cost") {
            parsed.cost = true;
        } else if (name == "--convert") {
            parsed.convert = true;
        } else if (a == "--" && i + 2 == args.size() && !haveFile) {
            parsed.file = std::string(args[++i]);
            haveFile = true;
        } else if (a.starts_with("-") && a != "-") {
            return Refused("unknown option '" + std::string(a) + "'");
        } else if (!haveFile) {
            parsed.file = std::string(a);
            haveFile = true;
        } else {
            return Refused("one project file only: '" + std::string(a) + "' follows '" + parsed.file + "'");
        }
    }
    if (!haveFile || parsed.file.empty()) return Refused("no project file given");
    if (parsed.cost && parsed.convert) return Refused("--cost and --convert cannot be combined");
    if (parsed.graph && (parsed.cost || parsed.convert))
        return Refused(std::string("--graph cannot be combined with ") + (parsed.cost ? "--cost" : "--convert"));
    return {parsed, {}};
}

void Write(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The cost dialog opened on the project and its Results pressed: page 1 is the cost page.
int PrintCostPage(Document& doc, History& history)
{
    Cost::CostControls dialog = Cost::OpenCostDialog(doc, history);
    if (const auto failure = Cost::PressResults(dialog, doc)) {
        std::cerr << failure->Message << '\n';
        return 3;
    }
    Write(doc.OutBuf[1]);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// The File Conversion dialog's Convert on the opened project; with saveAs then File, Save As.
// The exit status when that is all, nothing when the converted project's pages follow.
std::optional<int> ConvertProject(Document& doc, const Catalogues& catalogues, const std::optional<std::string>& saveAs,
                                  History& history)
{
    const std::string message = Convert::PressConvert(doc, Convert::OfferedTarget(doc.UnitSystem), catalogues);
    if (message != Convert::CompletedMessage) {
        std::cerr << message << '\n';
        return 1;
    }
    if (!saveAs) return std::nullopt;
    const std::string convertedName = doc.ProjFileName;
    const DELK::ProjectFileResult saved = DELK::FileSave(doc, *saveAs, history);
    if (!saved.ok) {
        std::cerr << saved.message << '\n';
        return 1;
    }
    if (!saved.note.empty()) std::cerr << saved.note << '\n';
    Write(convertedName + "\n");
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << Usage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "delk-report " << Utilities::GetVersionString(true) << '\n';
        return 0;
    }
    const Parsed parsedArguments = Parse(args);
    if (!parsedArguments.arguments) {
        std::cerr << parsedArguments.error << "\nTry 'delk-report --help' for more information.\n";
        return 2;
    }
    const std::optional<Arguments>& parsed = parsedArguments.arguments;

    // The user's settings as the window reads them, so that both compute alike.
    const DELK::ReadOnlySettings user = DELK::ReadWindowSettings(std::getenv, "DELK");
    for (const std::string& notice : user.interruptedSaves) std::cerr << notice << '\n';
    if (!user.notice.empty()) std::cerr << user.notice << '\n';
    const Catalogues& catalogues = user.catalogues;
    const DesignDefaults& defaults = user.defaults;
    const Settings& settings = user.settings;
    NullHistory history;
    Document doc;

    // Nothing here saves over the file read (--save-as writes another), so it is not stamped.
    const DELK::ProjectFileResult opened =
        DELK::FileOpen(doc, parsed->file, defaults, catalogues, settings.DefaultUnits, settings.DefaultSteelStrength,
                       history, DELK::OpenedFor::Reporting);
    // Whether it opened or not, what an interrupted save of it left is told.
    for (const std::string& notice : DELK::InterruptedSaveNotices(parsed->file)) std::cerr << notice << '\n';
    if (!opened.ok) {
        std::cerr << opened.message << '\n';
        return 1;
    }

    if (parsed->cost) return PrintCostPage(doc, history);
    if (parsed->convert)
        if (const std::optional<int> done = ConvertProject(doc, catalogues, parsed->saveAs, history)) return *done;

    const int16_t moduleHeader = parsed->moduleHeader ? 1 : 0;
    // The dialog's opening may adjust the record: a copy saves the project as read. Kept only
    // for a save, since a description may be megabytes long.
    std::optional<Document> asOpened;
    if (parsed->saveAs) asOpened = doc;
    // For the same reason page 0 is built without the description, which is written out from
    // the project's own text between the page's parts rather than copied into the page.
    std::string description = std::exchange(doc.ProjDescription, {});
    std::string page0;
    std::string page1;
    ProjectRecord work;
    if (parsed->recordResults) {
        const DELK::ResultsRunOutcome run = DELK::RunResults(doc, doc.ProjectParms, catalogues, moduleHeader);
        if (!run.ok) {
            std::cerr << run.message << '\n';
            return 1;
        }
        page0 = std::move(doc.OutBuf[0]);
        page1 = std::move(doc.OutBuf[1]);
        work = doc.WorkParms;
    } else {
        // The pages of the project as it stands, as Print and the windows make them.
        Parms::ProjectPages pages = Parms::MakeProjectPages(doc, catalogues, moduleHeader);
        for (const std::string& message : pages.LoadMessages) std::cerr << message << '\n';
        for (const Parms::ParmsFailure& failure : pages.Refusals) std::cerr << failure.Message << '\n';
        if (!pages.Refusals.empty()) return 3;
        if (!pages.RunFailure.empty()) {
            std::cerr << pages.RunFailure << '\n';
            return 1;
        }
        page0 = std::move(pages.InputEcho);
        page1 = std::move(pages.Design);
        work = std::move(pages.Work);
    }

    if (parsed->saveAs) {
        const DELK::ProjectFileResult saved = DELK::FileSave(*asOpened, *parsed->saveAs, history);
        if (!saved.ok) {
            std::cerr << saved.message << '\n';
            return 1;
        }
        if (!saved.note.empty()) std::cerr << saved.note << '\n';
    }

    if (parsed->graph) {
        const DELK::GraphPoints points = DELK::CalcGraphData(*parsed->graph, work, doc.UnitSystem);
        if (!points.Message.empty()) std::cerr << points.Message << '\n';
        for (int32_t i = 0; i < points.GraphPointCount; ++i)
            Write(NumberText::FloatText(points.X[i]) + "," + NumberText::FloatText(points.Y[i]) + "\r\n");
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    if (parsed->pages != Pages::Design) {
        // As the run re-flows the project's own: a description read stands re-flowed but for
        // its last line end when its lines are short, which reading it told.
        Utilities::ReformatReadDescription(description, opened.descriptionLongestLine);
        const std::string_view page = page0;
        const std::size_t at = DELK::InputEchoDescriptionAt(doc, catalogues, moduleHeader);
        Write(page.substr(0, at));
        Write(description);
        Write(page.substr(at));
    }
    if (parsed->pages == Pages::All) Write("\f\r\n");
    if (parsed->pages != Pages::Echo) Write(page1);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
