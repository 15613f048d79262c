/*
 * Fills the graph settings at start-up and when they go back to their defaults. Axis titles are
 * built by appending to each default title the unit suffix that a per-graph table picks, so the
 * title arrays and suffix tables share positions. Start-up sets the defaults and copies them into
 * the current settings, but leaves the axis titles empty until SetDefaultGraphParms builds them.
 */
#include "settings/GraphSettings.h"

#include "text/UnitLabels.h"

namespace {

// Red in the low byte, green shifted 8 and blue 16: Rgb(205, 92, 92) is 205 + 92 * 256 + 92 *
// 65536 = 6053069.
constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) { return red | (green << 8) | (blue << 16); }

// One title per graph type, indexed like XSuffix; the array size ties the count to XTitleMax + 1.
const std::array<std::string, GraphSettings::XTitleMax + 1> BuiltInXAxisTitles = {
    "CMRR",           "Depth of Cover",  "Stability Factor", "Sum of Diagonals", "Rock Load Height",
    "Entry Width",    "Roof Fall Angle", "Rock Load Height", "Sum of Diagonals", "Roof Fall Angle"};
const std::array<std::string, GraphSettings::YTitleMax + 1> BuiltInYAxisTitles = {
    "Suggested PSUP", "Rock Load Entries", "Rock Load Intersections"};

enum class Suffix { None, Length, Degrees, LoadPerLength, Load };

// Suffix for each X title at the same position, e.g. position 6, "Roof Fall Angle", takes the
// degree suffix.
constexpr std::array<Suffix, GraphSettings::XTitleMax + 1> XSuffix = {
    Suffix::None,   Suffix::Length,  Suffix::None,   Suffix::Length, Suffix::Length,
    Suffix::Length, Suffix::Degrees, Suffix::Length, Suffix::Length, Suffix::Degrees};
constexpr std::array<Suffix, GraphSettings::YTitleMax + 1> YSuffix = {Suffix::None, Suffix::LoadPerLength,
                                                                      Suffix::Load};

// Length and load suffixes depend on the unit system; None gives an empty string.
std::string SuffixText(Suffix s, int16_t unitSystem) {
    switch (s) {
        case Suffix::Length: return UnitLabels::UnitLabel(unitSystem, UnitLabels::Length);
        case Suffix::Degrees: return UnitLabels::DegreeSuffix;
        case Suffix::LoadPerLength: return UnitLabels::UnitLabel(unitSystem, UnitLabels::LoadPerLength);
        case Suffix::Load: return UnitLabels::UnitLabel(unitSystem, UnitLabels::Capacity);
        case Suffix::None: break;
    }
    return {};
}

}  // namespace

namespace VORNUtils {

void InitGraphSettings(GraphSettings& g) {
    g.CurveColor = {Rgb(0, 0, 255), Rgb(205, 92, 92), Rgb(0, 0, 0), Rgb(0, 100, 0), Rgb(4, 0, 0), Rgb(5, 0, 0)};
    g.GraphTitle.clear();
    g.XAxisTitle = {};
    g.YAxisTitle = {};
    g.DefaultXAxisTitle = {};
    g.DefaultYAxisTitle = {};
    g.NumCurves = 0;
}

void SetStartupGraphSettings(GraphSettings& g, std::string_view programTitle, int16_t unitSystem) {
    // InitGraphSettings runs first, so titles and the curve count start empty before the defaults
    // are set.
    InitGraphSettings(g);
    g.DefaultGridStyle = 3;
    g.DefaultGraphStyle = 3;
    g.DefaultCurveLegend = 0;
    g.DefaultSymbolSize = 5;
    g.DefaultGraphTitle = std::string(programTitle);
    g.DefaultXAxisTitle = BuiltInXAxisTitles;
    g.DefaultYAxisTitle = BuiltInYAxisTitles;
    // The current settings start as copies of the defaults just set.
    g.GridStyle = g.DefaultGridStyle;
    g.GraphStyle = g.DefaultGraphStyle;
    g.CurveLegend = g.DefaultCurveLegend;
    g.SymbolSize = g.DefaultSymbolSize;
    g.GraphTitle = g.DefaultGraphTitle;
    g.GraphUnits = unitSystem;
}

}  // namespace VORNUtils

namespace VORNgraf {

void SetDefaultGraphParms(GraphSettings& g, int16_t unitSystem) {
    // Title i is the default title plus its suffix, e.g. index 1 "Depth of Cover" followed by the
    // unit system's length label; if the default titles are empty, only the suffixes remain.
    for (std::size_t i = 0; i < g.XAxisTitle.size(); ++i)
        g.XAxisTitle[i] = g.DefaultXAxisTitle[i] + SuffixText(XSuffix[i], unitSystem);
    for (std::size_t j = 0; j < g.YAxisTitle.size(); ++j)
        g.YAxisTitle[j] = g.DefaultYAxisTitle[j] + SuffixText(YSuffix[j], unitSystem);
    g.GraphTitle = g.DefaultGraphTitle;
    g.GraphStyle = g.DefaultGraphStyle;
    g.GridStyle = g.DefaultGridStyle;
    g.CurveLegend = g.DefaultCurveLegend;
    g.SymbolSize = g.DefaultSymbolSize;
    // Records the unit system the titles were built for.
    g.GraphUnits = unitSystem;
}

}  // namespace VORNgraf
