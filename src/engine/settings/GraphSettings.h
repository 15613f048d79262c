#pragma once
// How the parameter-study charts look: grid, line or symbol style, legend, symbol size, the
// header and the axis titles, kept in the [Graph] section of the settings file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct GraphSettings {
    // Last indexes of the title arrays: ten graph types, three graph groups.
    static constexpr int16_t XTitleMax = 9;
    static constexpr int16_t YTitleMax = 2;

    // Current settings; the [Graph] keys of the same names hold them.
    int16_t GraphSetParams = 0;  // 0 default format, 1 last used
    int16_t GridStyle = 3;       // 0 none, 1 horizontal, 2 vertical, 3 both
    int16_t GraphStyle = 3;      // 1 lines, 2 symbols, 3 both
    int16_t CurveLegend = 0;     // 0..1
    int16_t SymbolSize = 5;      // 3..20 when read
    int16_t GraphUnits = 0;      // unit system the axis titles were built for
    std::string GraphTitle;
    std::array<std::string, XTitleMax + 1> XAxisTitle{};
    std::array<std::string, YTitleMax + 1> YAxisTitle{};
    int16_t NumCurves = 0;
    // Series colours in the window system's form: red in the low byte, then green, then blue.
    std::array<uint32_t, 6> CurveColor{};

    // Defaults that the graph window and the options dialog go back to.
    int16_t DefaultGridStyle = 3;
    int16_t DefaultGraphStyle = 3;
    int16_t DefaultCurveLegend = 0;
    int16_t DefaultSymbolSize = 5;
    std::string DefaultGraphTitle;
    std::array<std::string, XTitleMax + 1> DefaultXAxisTitle{};
    std::array<std::string, YTitleMax + 1> DefaultYAxisTitle{};

    bool operator==(const GraphSettings&) const = default;
};

namespace VORNUtils {

// Sets the six curve colours, empties the header, every axis title and the default titles,
// and sets the curve count to 0.
void InitGraphSettings(GraphSettings& g);

// What start-up gives the graph settings before the settings file is read: InitGraphSettings,
// then the default grid, style, legend, symbol size, header (the program title) and default
// axis titles, copied into the current settings; GraphUnits the unit system. The axis titles
// stay empty.
void SetStartupGraphSettings(GraphSettings& g, std::string_view programTitle, int16_t unitSystem);

}  // namespace VORNUtils

namespace VORNgraf {

// Every setting back to its default and the axis titles built from the default titles with
// the unit suffixes of UnitSystem; GraphSetParams, NumCurves and the colours stay.
void SetDefaultGraphParms(GraphSettings& g, int16_t unitSystem);

}  // namespace VORNgraf
