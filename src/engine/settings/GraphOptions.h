#pragma once
// The graph options dialog's model: its controls as plain values, what it shows when it opens,
// which editors are enabled, and what OK stores into the graph settings.
#include <array>
#include <cstdint>
#include <string>

#include "settings/GraphSettings.h"

namespace VORNgraf {

inline const std::array<std::string, 4> GridStyleItems = {"None", "Horizontal", "Vertical", "Horizontal & Vertical"};
inline const std::array<std::string, 3> GraphStyleItems = {"Lines Only", "Symbols Only", "Lines & Symbols"};
inline constexpr int16_t MinSymbolSize = 3;
inline constexpr int16_t MaxSymbolSize = 20;

struct GraphOptionsControls {
    int16_t SetParams = 0;  // 0 "Set default format parameters", 1 "Set format parameters to last used"
    std::string Title;
    std::array<std::string, GraphSettings::XTitleMax + 1> XTitles{};
    std::array<std::string, GraphSettings::YTitleMax + 1> YTitles{};
    int16_t GridItem = 0;   // item of the grid-style list: GridStyle
    int16_t StyleItem = 0;  // item of the graph-style list: GraphStyle - 1
    int16_t Legend = 0;     // 0 clear, 1 ticked
    int16_t SymbolSize = 5;
};

// The controls filled from the settings as they stand.
GraphOptionsControls GraphOptionsFrom(const GraphSettings& g);

// Opening the dialog, and choosing "Set default format parameters": with GraphSetParams 0
// every graph setting goes back to its default (in memory, whatever the user does next).
void ApplySetParams(GraphSettings& g, int16_t setParams, int16_t unitSystem);

// OK: the controls into the settings; the caller then writes [Graph].
void StoreGraphOptions(GraphSettings& g, const GraphOptionsControls& c);

struct GraphOptionsEnabling {
    bool Editors = false;  // title, lists, legend, symbol size: only with "last used"
    std::array<bool, GraphSettings::XTitleMax + 1> XTitles{};  // the graph on show only
    std::array<bool, GraphSettings::YTitleMax + 1> YTitles{};  // its group only
};
GraphOptionsEnabling EnablingFor(int16_t setParams, int16_t currentGraph);

// The symbol-size label and scroll bar show while the graph style draws symbols.
bool SymbolControlsVisible(int16_t styleItem);

}  // namespace VORNgraf
