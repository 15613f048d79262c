#pragma once
// What the graph window draws from the graph settings, and what it copies back into them: the
// header, axis titles, grid lines, line and symbol style, symbol size, colour and legend of a
// parameter-study chart.
#include <cstdint>
#include <string>
#include <vector>

#include "settings/GraphSettings.h"

namespace VORNgraf {

// The curve's name in the point read-out, the options dialog's legend and the export:
// "Sug.PSUP" for the support graphs 0 to 3, "RockLoad" for the rock-load graphs.
std::string CurveName(int16_t graphType);

// The Y-axis title of a graph type: element 0 for types 0 to 3, 1 for 4 to 6, 2 from 7.
int16_t YTitleGroup(int16_t graphType);

// Setting a chart up for a graph type: the settings go back to their defaults when the type's
// X-axis title is empty or the titles were built for another unit system; one curve.
void GraphInit(GraphSettings& g, int16_t graphType, int16_t unitSystem);

struct ChartLook {
    std::string Header;
    std::string XTitle;
    std::string YTitle;
    bool HorizontalGrid = false;  // the Y axis's major grid
    bool VerticalGrid = false;    // the X axis's major grid
    bool Lines = false;           // a solid line 3 wide in the curve colour
    bool Symbols = false;         // a point symbol of SymbolSize
    int16_t SymbolSize = 5;
    uint32_t Color = 0;           // red in the low byte, then green, then blue
};

// The look of curve 1 of a graph type under the current settings.
ChartLook ChartLookFor(const GraphSettings& g, int16_t graphType);

// The chart's legend: one label per curve, none while CurveLegend is not 1. The graph
// window's drawing names a rock-load curve "Rock Load Straights"; the options dialog names
// it "RockLoad".
enum class LegendSource { GraphWindow, OptionsDialog };
std::vector<std::string> LegendLabels(const GraphSettings& g, int16_t graphType, LegendSource source);

// The chart's state as the graph window reads it back when it stops being the active window.
struct ChartState {
    int16_t SymbolSize = 5;
    bool HasLegend = false;
    std::string Header;
    std::string XTitle;
    std::string YTitle;
    bool HorizontalGrid = false;
    bool VerticalGrid = false;
};
// Copies it into the settings of the graph type on show (the graph style is not read back).
void CopyChartState(GraphSettings& g, int16_t currentGraph, const ChartState& s);

}  // namespace VORNgraf
