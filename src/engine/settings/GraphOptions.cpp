/*
 * Converts between the graph settings and the plain values of the graph options dialog, in both
 * directions. Values are clamped into the dialog's list ranges on the way in, and the graph-style
 * item is offset by one from GraphStyle. It also works out which title editors are enabled and
 * when the symbol controls show.
 */
#include "settings/GraphOptions.h"

#include <algorithm>

#include "settings/ChartLook.h"

namespace VORNgraf {

GraphOptionsControls GraphOptionsFrom(const GraphSettings& g) {
    GraphOptionsControls c;
    c.SetParams = g.GraphSetParams;
    c.Title = g.GraphTitle;
    c.XTitles = g.XAxisTitle;
    c.YTitles = g.YAxisTitle;
    // Held to the four grid-style items: 7 becomes 3, -1 becomes 0.
    c.GridItem = std::clamp<int16_t>(g.GridStyle, 0, 3);
    // GraphStyle 1..3 maps to item 0..2; 0 becomes item 0 and 9 becomes item 2.
    c.StyleItem = std::clamp<int16_t>(static_cast<int16_t>(g.GraphStyle - 1), 0, 2);
    // Any stored value other than 1 shows the box clear.
    c.Legend = g.CurveLegend == 1 ? 1 : 0;
    c.SymbolSize = std::clamp(g.SymbolSize, MinSymbolSize, MaxSymbolSize);
    return c;
}

void ApplySetParams(GraphSettings& g, int16_t setParams, int16_t unitSystem) {
    // Only the default-format choice (0) resets the settings.
    if (setParams != 0) return;
    g.GraphSetParams = 0;
    SetDefaultGraphParms(g, unitSystem);
}

void StoreGraphOptions(GraphSettings& g, const GraphOptionsControls& c) {
    g.GraphTitle = c.Title;
    g.XAxisTitle = c.XTitles;
    g.YAxisTitle = c.YTitles;
    g.GridStyle = c.GridItem;
    g.GraphStyle = static_cast<int16_t>(c.StyleItem + 1);
    g.CurveLegend = c.Legend;
    g.SymbolSize = c.SymbolSize;
    g.GraphSetParams = c.SetParams;
}

GraphOptionsEnabling EnablingFor(int16_t setParams, int16_t currentGraph) {
    GraphOptionsEnabling e;
    e.Editors = setParams == 1;
    // Only the current graph's X title is enabled; a currentGraph outside 0..XTitleMax enables
    // none.
    for (int16_t i = 0; i <= GraphSettings::XTitleMax; ++i) e.XTitles[i] = i == currentGraph;
    e.YTitles[YTitleGroup(currentGraph)] = true;
    return e;
}

bool SymbolControlsVisible(int16_t styleItem) {
    // Item 1 is symbols only and item 2 is lines and symbols.
    return styleItem == 1 || styleItem == 2;
}

}  // namespace VORNgraf
