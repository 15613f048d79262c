#pragma once
// The ten parameter studies: one design input varied over a range around its project value
// (or over a fixed range), the others held, one formula evaluated at every step.
#include <cstdint>
#include <string>
#include <vector>

#include "project/ProjectRecord.h"

namespace DELK {

inline constexpr int16_t GraphTypeCount = 10;
// A range that would need more points than this gives no curve (its step is far too small
// for its width); no project that passed the dialog's checks comes near it.
inline constexpr int32_t GraphPointLimit = 10000;

// The points of one graph in the project's units: row 0 (X) and row 1 (Y), each point a
// 32-bit float. An empty graph carries the reason in Message.
struct GraphPoints {
    int16_t GraphType = 0;
    int32_t GraphPointCount = 0;
    std::vector<float> X;
    std::vector<float> Y;
    std::string Message;  // why there is no curve; empty when the points were computed

    bool operator==(const GraphPoints&) const = default;
};

// Computes graph GraphType (0 to 9) from the work copy, whose values are held in UnitSystem
// (0 English, 1 metric). Never fails: a range with no room for a point, an input for which a
// bound or a point cannot be computed, or a graph type out of range give no points and a
// message; a range with room whose upper bound lies below its lower one gives no points and
// no message (an empty curve).
GraphPoints CalcGraphData(int16_t graphType, const ProjectRecord& work, int16_t unitSystem);

// The graph list of the results window, in graph-type order.
const std::vector<std::string>& GraphListEntries();

}  // namespace DELK
