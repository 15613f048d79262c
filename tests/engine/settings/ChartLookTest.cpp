/*
 * Checks how VORNgraf turns a GraphSettings value into chart looks, legend labels and
 * options-dialog controls, and how edits from the chart and the dialog flow back into it. Each
 * test starts from Started, which applies the startup settings, and most then reset to defaults
 * with SetDefaultGraphParms before calling the function under test. The graph type argument picks
 * per-type entries such as XAxisTitle[type]. The units argument picks the title wording: units 1
 * gives the (m) titles and units 0 the (ft) ones.
 */
#include "settings/ChartLook.h"
#include "settings/GraphOptions.h"

#include <gtest/gtest.h>

namespace {

// The text passed here comes back as the chart header and as GraphTitle after defaults, as later
// tests check; units defaults to 0.
GraphSettings Started(int16_t units = 0) {
    GraphSettings g;
    VORNUtils::SetStartupGraphSettings(g, "Brindlecap", units);
    return g;
}

TEST(ChartLook, FirstGraphResetsToDefaultsWithTheProjectUnits) {
    GraphSettings g = Started();
    g.GridStyle = 1;
    // GridStyle was set to 1 just before this first call, so reading 3 again shows a full reset;
    // with units 1 the type 1 X title is in metres.
    VORNgraf::GraphInit(g, 1, 1);
    EXPECT_EQ(g.XAxisTitle[1], "Depth of Cover (m)");
    EXPECT_EQ(g.GridStyle, 3);
    EXPECT_EQ(g.NumCurves, 1);
    // Titles present and the same units: a changed setting stays.
    g.GridStyle = 1;
    VORNgraf::GraphInit(g, 4, 1);
    EXPECT_EQ(g.GridStyle, 1);
    // Another unit system: every setting back to its default.
    VORNgraf::GraphInit(g, 4, 0);
    EXPECT_EQ(g.GridStyle, 3);
    // With units 0 the titles switch to feet, as the type 4 title shows.
    EXPECT_EQ(g.XAxisTitle[4], "Rock Load Height (ft)");
}

TEST(ChartLook, LookByGraphTypeAndSettings) {
    GraphSettings g = Started();
    VORNgraf::SetDefaultGraphParms(g, 0);
    struct Case {
        int16_t type, grid, style;
        const char* y;
        bool hGrid, vGrid, lines, symbols;
    };
    // GridStyle 0 to 3 gives no grid, horizontal only, vertical only, then both; GraphStyle 1
    // gives lines only, 2 symbols only, 3 both. The Y title follows the type: 0 and 3 share one, 4
    // and 6 another, and 7 has its own.
    const Case cases[] = {
        {0, 0, 1, "Suggested PSUP", false, false, true, false},
        {3, 1, 2, "Suggested PSUP", true, false, false, true},
        {4, 2, 3, "Rock Load Entries (tons/ft)", false, true, true, true},
        {6, 3, 1, "Rock Load Entries (tons/ft)", true, true, true, false},
        {7, 3, 3, "Rock Load Intersections (tons)", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        g.GridStyle = c.grid;
        g.GraphStyle = c.style;
        const VORNgraf::ChartLook look = VORNgraf::ChartLookFor(g, c.type);
        EXPECT_EQ(look.Header, "Brindlecap");
        EXPECT_EQ(look.YTitle, c.y);
        EXPECT_EQ(look.HorizontalGrid, c.hGrid);
        EXPECT_EQ(look.VerticalGrid, c.vGrid);
        EXPECT_EQ(look.Lines, c.lines);
        EXPECT_EQ(look.Symbols, c.symbols);
        EXPECT_EQ(look.Color, 0xFF0000u);  // blue
    }
}

TEST(ChartLook, OneLegendLabelPerCurve) {
    GraphSettings g = Started();
    g.NumCurves = 1;
    using VORNgraf::LegendSource;
    // With CurveLegend still at its startup value there are no labels.
    EXPECT_TRUE(VORNgraf::LegendLabels(g, 0, LegendSource::GraphWindow).empty());
    g.CurveLegend = 1;
    // One label for the one curve; its text depends on the type and on which source asks, as the
    // type 5 pair below shows.
    EXPECT_EQ(VORNgraf::LegendLabels(g, 2, LegendSource::GraphWindow), std::vector<std::string>{"Sug.PSUP"});
    EXPECT_EQ(VORNgraf::LegendLabels(g, 5, LegendSource::GraphWindow),
              std::vector<std::string>{"Rock Load Straights"});
    EXPECT_EQ(VORNgraf::LegendLabels(g, 5, LegendSource::OptionsDialog), std::vector<std::string>{"RockLoad"});
    g.NumCurves = 0;
    // With no curves the list is empty, even with the legend on.
    EXPECT_TRUE(VORNgraf::LegendLabels(g, 5, LegendSource::OptionsDialog).empty());
}

TEST(ChartLook, DeactivationCopiesTheChartIntoTheGraphOnShow) {
    GraphSettings g = Started();
    VORNgraf::SetDefaultGraphParms(g, 0);
    VORNgraf::ChartState s;
    s.SymbolSize = 9;
    s.HasLegend = true;
    s.Header = "North Mains";
    s.XTitle = "Height";
    s.YTitle = "Load";
    s.HorizontalGrid = true;
    // Copying the chart for type 5: HasLegend sets CurveLegend to 1, a horizontal-only grid
    // becomes GridStyle 1, the X title lands only in slot 5 and the Y title in slot 1, so slots 4
    // and 0 keep their defaults.
    VORNgraf::CopyChartState(g, 5, s);
    EXPECT_EQ(g.SymbolSize, 9);
    EXPECT_EQ(g.CurveLegend, 1);
    EXPECT_EQ(g.GraphTitle, "North Mains");
    EXPECT_EQ(g.XAxisTitle[5], "Height");
    EXPECT_EQ(g.XAxisTitle[4], "Rock Load Height (ft)");
    EXPECT_EQ(g.YAxisTitle[1], "Load");
    EXPECT_EQ(g.YAxisTitle[0], "Suggested PSUP");
    EXPECT_EQ(g.GridStyle, 1);
}

TEST(GraphOptions, DefaultOrLastUsed) {
    GraphSettings g = Started();
    VORNgraf::SetDefaultGraphParms(g, 0);
    g.GridStyle = 1;
    g.GraphTitle = "Mine";
    // "Last used" keeps what stands.
    VORNgraf::ApplySetParams(g, 1, 0);
    EXPECT_EQ(g.GridStyle, 1);
    // "Default" resets at once.
    g.GraphSetParams = 1;
    // Choosing 0 with units 1 also stores 0 in GraphSetParams and restores every default, metric
    // titles included, overwriting the edited grid and title.
    VORNgraf::ApplySetParams(g, 0, 1);
    EXPECT_EQ(g.GraphSetParams, 0);
    EXPECT_EQ(g.GridStyle, 3);
    EXPECT_EQ(g.GraphTitle, "Brindlecap");
    EXPECT_EQ(g.XAxisTitle[3], "Sum of Diagonals (m)");
}

TEST(GraphOptions, ControlsRoundTripAndStore) {
    GraphSettings g = Started();
    VORNgraf::SetDefaultGraphParms(g, 0);
    // GridItem takes GridStyle as it stands, while StyleItem is GraphStyle minus one, so the
    // default style 3 shows as 2.
    VORNgraf::GraphOptionsControls c = VORNgraf::GraphOptionsFrom(g);
    EXPECT_EQ(c.GridItem, 3);
    EXPECT_EQ(c.StyleItem, 2);
    EXPECT_EQ(c.SymbolSize, 5);
    c.SetParams = 1;
    c.Title = "";
    c.XTitles[2] = "SF";
    c.GridItem = 0;
    c.StyleItem = 1;
    c.Legend = 1;
    c.SymbolSize = 20;
    // Storing goes back the same way: StyleItem 1 becomes GraphStyle 2, and an empty title is
    // stored empty rather than replaced by the default.
    VORNgraf::StoreGraphOptions(g, c);
    EXPECT_EQ(g.GraphSetParams, 1);
    EXPECT_EQ(g.GraphTitle, "");
    EXPECT_EQ(g.XAxisTitle[2], "SF");
    EXPECT_EQ(g.GridStyle, 0);
    EXPECT_EQ(g.GraphStyle, 2);
    EXPECT_EQ(g.CurveLegend, 1);
    EXPECT_EQ(g.SymbolSize, 20);
}

TEST(GraphOptions, OnlyTheTitlesOfTheGraphOnShowAreEnabled) {
    for (int16_t setParams : {0, 1}) {
        // Title editors are enabled only when the first argument is 1. Of the ten X titles only
        // the one for the type on show, 5, is enabled; type 5 uses Y slot 1 while type 9 uses slot
        // 2.
        const VORNgraf::GraphOptionsEnabling e = VORNgraf::EnablingFor(setParams, 5);
        EXPECT_EQ(e.Editors, setParams == 1);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(e.XTitles[i], i == 5) << i;
        EXPECT_EQ(e.YTitles, (std::array<bool, 3>{false, true, false}));
    }
    EXPECT_EQ(VORNgraf::EnablingFor(0, 9).YTitles, (std::array<bool, 3>{false, false, true}));
    // Of the three values tried, the symbol controls are hidden only for 0.
    EXPECT_FALSE(VORNgraf::SymbolControlsVisible(0));
    EXPECT_TRUE(VORNgraf::SymbolControlsVisible(1));
    EXPECT_TRUE(VORNgraf::SymbolControlsVisible(2));
}

}  // namespace
