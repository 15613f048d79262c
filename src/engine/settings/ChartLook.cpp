/*
 * Maps a graph type number onto the settings slots its chart uses and moves chart appearance
 * between GraphSettings and the graph window. Types 0 to 3 are support graphs and the rest
 * rock-load graphs, which picks the curve name and one of three Y-axis titles. Each type clamps to
 * its own X-axis title. GridStyle and GraphStyle are two-bit codes (1 horizontal grid or lines, 2
 * vertical grid or symbols, 3 both), decoded in ChartLookFor and rebuilt for the grid in
 * CopyChartState.
 */
#include "settings/ChartLook.h"

namespace VORNgraf {

std::string CurveName(int16_t graphType) {
    return graphType <= 3 ? "Sug.PSUP" : "RockLoad";
}

int16_t YTitleGroup(int16_t graphType) {
    if (graphType <= 3) return 0;
    return graphType <= 6 ? 1 : 2;
}

namespace {

// Clamps the type to a valid X-title index: a negative type uses title 0, and a type past
// XTitleMax shares the last title.
int16_t TitleIndex(int16_t graphType) {
    if (graphType < 0) return 0;
    return graphType > GraphSettings::XTitleMax ? GraphSettings::XTitleMax : graphType;
}

}  // namespace

void GraphInit(GraphSettings& g, int16_t graphType, int16_t unitSystem) {
    if (g.XAxisTitle[TitleIndex(graphType)].empty() || g.GraphUnits != unitSystem) SetDefaultGraphParms(g, unitSystem);
    g.NumCurves = 1;
}

ChartLook ChartLookFor(const GraphSettings& g, int16_t graphType) {
    ChartLook look;
    look.Header = g.GraphTitle;
    look.XTitle = g.XAxisTitle[TitleIndex(graphType)];
    look.YTitle = g.YAxisTitle[YTitleGroup(graphType)];
    // Grid bits: with HorizontalGrid and VerticalGrid both on, CopyChartState stores 1 + 2 = 3,
    // and reading it back here sets both again.
    look.HorizontalGrid = g.GridStyle == 1 || g.GridStyle == 3;
    look.VerticalGrid = g.GridStyle == 2 || g.GridStyle == 3;
    look.Lines = g.GraphStyle == 1 || g.GraphStyle == 3;
    look.Symbols = g.GraphStyle == 2 || g.GraphStyle == 3;
    look.SymbolSize = g.SymbolSize;
    look.Color = g.CurveColor[0];
    return look;
}

std::vector<std::string> LegendLabels(const GraphSettings& g, int16_t graphType, LegendSource source) {
    std::vector<std::string> labels;
    if (g.CurveLegend != 1) return labels;
    std::string name = CurveName(graphType);
    if (source == LegendSource::GraphWindow && graphType > 3) name = "Rock Load Straights";
    // A NumCurves of 0 or less yields no labels even with the legend on.
    for (int16_t s = 1; s <= g.NumCurves; ++s) labels.push_back(name);
    return labels;
}

void CopyChartState(GraphSettings& g, int16_t currentGraph, const ChartState& s) {
    g.SymbolSize = s.SymbolSize;
    g.CurveLegend = s.HasLegend ? 1 : 0;
    g.GraphTitle = s.Header;
    g.XAxisTitle[TitleIndex(currentGraph)] = s.XTitle;
    g.YAxisTitle[YTitleGroup(currentGraph)] = s.YTitle;
    g.GridStyle = static_cast<int16_t>((s.HorizontalGrid ? 1 : 0) + (s.VerticalGrid ? 2 : 0));
}

}  // namespace VORNgraf
